/*
 * Supplies the unit and upgrade records for the tests as JSON text put together from small
 * helpers. bonus() goes into group(), group() into record(), and record() into table(), whose text
 * the constructor loads along with the units. The loaded data is shared by the whole process, so
 * only one UpgradeTables should live at a time: the destructor of any of them unloads the records
 * for all.
 */
#pragma once
#include <string>
#include <vector>

#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "Upgrade/UpgradeManager.h"

// Unit records of a character and a train, and an upgrade table of small cases, loaded for one
// test and unloaded after it.
struct UpgradeTables {
    // Tests rely on these bases: speed 5, bullet damage 10 and the MaxExp values. A change here
    // shifts the sums they expect.
    static constexpr const char* kUnits = R"({
        "Player": {"ID": "Player", "UnitType": "Player", "Properties": [
            {"Type": "MoveSpeed", "FuncValue": "5"}, {"Type": "MaxHealth", "FuncValue": "100"},
            {"Type": "MaxExp", "FuncValue": "10"}]},
        "Train": {"ID": "Train", "UnitType": "Train", "Properties": [
            {"Type": "TrainBullet_Dmg", "FuncValue": "10"}, {"Type": "MaxHealth", "FuncValue": "300"},
            {"Type": "MaxExp", "FuncValue": "3"}]}})";

    // A bonus group of one rarity and weight raising one property.
    static std::string group(const char* rarity, float weight, const char* bonuses) {
        // bonuses is pasted between the list brackets as it is: one object, several joined by
        // commas, or "" for an empty list.
        return std::string(R"({"Rarity": ")") + rarity + R"(", "Weight": )" + std::to_string(weight) +
               R"(, "Bonuses": [)" + bonuses + "]}";
    }
    static std::string bonus(const char* dataType, const char* type, bool mult, float value) {
        // With mult the value is a fraction of the property, so 0.1 on a speed of 5 gives 5.5;
        // without it the value is added as it stands.
        return std::string(R"({"DataType": ")") + dataType + R"(", "Type": ")" + type + R"(", "IsMult": )" +
               (mult ? "true" : "false") + R"(, "Value": )" + std::to_string(value) + "}";
    }
    // A record with its texts ("<id> card", "what <id> does") and more members.
    static std::string record(const char* id, const std::string& more) {
        // Gives one member of the table object, not a whole document. more follows the last text
        // directly, so it must be empty or start with a comma. The id is not escaped and must be
        // free of quotes and backslashes.
        return std::string("\"") + id + R"(": {"ID": ")" + id + R"(", "Name": ")" + id + R"(", "bonusName": ")" + id +
               R"( card", "bonusDescription": "what )" + id + R"( does")" + more + "}";
    }

    // A table of the given records.
    static std::string table(const std::vector<std::string>& records) {
        // An empty list gives "{}", a valid table without records.
        std::string text = "{";
        for (size_t i = 0; i < records.size(); ++i) text += (i ? ", " : "") + records[i];
        return text + "}";
    }

    // The cases of the taken-upgrade book, in this table order.
    static std::string upgrades() {
        std::string speed = bonus("Player", "MoveSpeed", true, 0.1f);
        std::string health = bonus("Player", "MaxHealth", false, 5);
        // Lock needs Key, and KeyTwice names Key twice. Peace conflicts with Rival, Once with
        // itself. Gun has two fractions on one property, 0.2 and 0.1, plus a flat bonus on
        // another. Unweighted has only a group of weight 0, Bare a group without a bonus list and
        // Empty one with an empty list. Twins gives Rare twice, with weights 1 and 3 and flat
        // bonuses of 1 and 100, so the result tells which group was used.
        std::vector<std::string> records = {
            record("Swift", R"(, "Groups": [)" + group("Normal", 1, health.c_str()) + ", " +
                                group("Rare", 1, speed.c_str()) + "]"),
            record("Key", R"(, "Groups": [)" + group("Crude", 1, speed.c_str()) + "]"),
            record("Lock", R"(, "Conditions": [{"ID": "Key"}], "Groups": [)" + group("Crude", 1, speed.c_str()) + "]"),
            record("Rival", R"(, "Groups": [)" + group("Crude", 1, speed.c_str()) + "]"),
            record("Peace",
                   R"(, "Conflicts": [{"ID": "Rival"}], "Groups": [)" + group("Crude", 1, speed.c_str()) + "]"),
            record("Once", R"(, "Conflicts": [{"ID": "Once"}], "Groups": [)" + group("Crude", 1, speed.c_str()) + "]"),
            record("KeyTwice", R"(, "Conditions": [{"ID": "Key"}, {"ID": "Key"}], "Groups": [)" +
                                   group("Crude", 1, speed.c_str()) + "]"),
            record("Gun", R"(, "Groups": [)" +
                              group("Epic", 1,
                                    (bonus("Train", "TrainBullet_Dmg", true, 0.2f) + ", " +
                                     bonus("Train", "TrainBullet_Dmg", true, 0.1f) + ", " +
                                     bonus("Train", "TrainBullet_Piercing", false, 1))
                                        .c_str()) +
                              "]"),
            record("Unweighted", R"(, "Groups": [)" + group("Rare", 0, speed.c_str()) + "]"),
            record("Bare", R"(, "Groups": [{"Rarity": "Crude", "Weight": 1}])"),
            record("Empty", R"(, "Groups": [)" + group("Crude", 1, "") + "]"),
            record("Twins", R"(, "Groups": [)" + group("Rare", 1, bonus("Player", "MoveSpeed", false, 1).c_str()) +
                                ", " + group("Rare", 3, bonus("Player", "MoveSpeed", false, 100).c_str()) + "]"),
        };
        return table(records);
    }

    // Records of their own, or the ones above.
    explicit UpgradeTables(const std::string& upgradeTable = upgrades()) {
        // The loads go through static functions, so code under test finds the records without
        // being handed this object.
        JsonAsset<UnitData>::LoadFromText(kUnits, true);
        JsonAsset<Upgrade>::LoadFromText(upgradeTable, true);
    }
    ~UpgradeTables() {
        JsonAsset<UnitData>::Unload();
        JsonAsset<Upgrade>::Unload();
    }
};

// The IDs of a list of records, in order.
inline std::vector<std::string> idsOf(const std::vector<std::shared_ptr<Upgrade>>& records) {
    // A record without an ID gives "", so the result is as long as the input. The pointers must
    // not be null.
    std::vector<std::string> ids;
    for (const auto& r : records) ids.push_back(r->ID.value_or(""));
    return ids;
}
