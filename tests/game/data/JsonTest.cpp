/*
 * Reads and writes single records through Json, without any table being loaded, which is why plain
 * tests are enough here. The first half covers the building blocks: enumerations converted by name
 * or number, and the resolver that picks members by their markers. The second half covers whole
 * records: null handling, number formatting, links, and the path that a read error reports. Most
 * cases are rows of input and expected result run through one loop, so a new case is usually a new
 * row.
 */
#include <optional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "DataEditors/Chapter.h"
#include "DataEditors/Core/Json.h"
#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"

namespace {

using Tanglewick::EnumSets::TrainWeaponType;

// A type whose members carry markers, for the member filter.
struct Marked {
    // All four members hold a value, so one that is absent from the output was dropped by the
    // filter and not skipped for being null.
    std::optional<std::string> Logic = "l";
    std::optional<std::string> Display = "d";
    std::optional<std::string> Both = "b";
    std::optional<std::string> Plain = "p";

    // The serializer learns a type's members from this list, and they are written in the order
    // given here. The last one has no marker.
    static constexpr auto JsonMembers() {
        return std::tuple{member("Logic", &Marked::Logic, JsonCondition::Logic),
                          member("Display", &Marked::Display, JsonCondition::Display),
                          member("Both", &Marked::Both, JsonCondition::All), member("Plain", &Marked::Plain)};
    }
};

// Lists the top-level member names in written order, each followed by a blank, which is why the
// expected strings end in one.
std::string memberNames(const std::string& json) {
    std::string names;
    auto tree = JsonTree::parse(json);
    for (const auto& [name, value] : tree.items()) names += name + " ";
    return names;
}

TEST(StringEnumConverter, ReadsNamesAndIntegersAndNeverFails) {
    struct Case {
        const char* json;
        UnitType expected;
    };
    // Names must match in letter case, so "train" is unknown. An integer is taken as it is, even
    // 3, which has no name. A fraction, a number too large for the enumeration or a value of
    // another kind gives the lowest member.
    const Case cases[] = {
        {R"("Train")", UnitType::Train}, {R"("Nope")", UnitType::Monster}, {R"("train")", UnitType::Monster},
        {"4", UnitType::Train},          {"3", static_cast<UnitType>(3)},  {"2.5", UnitType::Monster},
        {"null", UnitType::Monster},     {"[]", UnitType::Monster},        {"99999999999", UnitType::Monster},
        {"true", UnitType::Monster},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringEnumConverter::Read<UnitType>(JsonTree::parse(c.json)), c.expected) << c.json;
}

TEST(StringEnumConverter, LowestMemberIsByValueNotByDeclaration) {
    // MaxHealth (1024) is declared before MaxExp, but MoveSpeed (0) is the lowest.
    EXPECT_EQ(StringEnumConverter::Read<PropertyType>(JsonTree("Nope")), PropertyType::MoveSpeed);
    EXPECT_EQ(LowestMember<UnitType>(), UnitType::Monster);
}

TEST(StringEnumConverter, WritesNamesOrTheNumberOfAnUnnamedValue) {
    EXPECT_EQ(StringEnumConverter::Write(UnitType::Train), JsonTree("Train"));
    EXPECT_EQ(StringEnumConverter::Write(static_cast<UnitType>(3)), JsonTree(3));
}

TEST(JsonConditionalContractResolver, KeepsMembersWhoseMarkerCoversTheCondition) {
    struct Case {
        JsonCondition condition;
        bool withoutAttribute;
        const char* kept;
    };
    // A member is kept when its marker includes every part of the condition: All keeps only Both,
    // Logic keeps Logic and Both, and None keeps whatever has a marker. The flag alone decides
    // about members without a marker, so Plain appears only in the last row.
    const Case cases[] = {
        {JsonCondition::None, false, "Logic Display Both "}, {JsonCondition::Logic, false, "Logic Both "},
        {JsonCondition::Display, false, "Display Both "},    {JsonCondition::All, false, "Both "},
        {JsonCondition::All, true, "Both Plain "},
    };
    for (const auto& c : cases) {
        JsonSettings settings;
        settings.Resolver.emplace(c.condition, c.withoutAttribute);
        EXPECT_EQ(memberNames(Json::GetJson(Marked{}, settings)), c.kept) << static_cast<int>(c.condition);
    }
}

TEST(Json, ConditionalWriteOfUnmarkedTypeHasNoMembers) {
    // None of this type's members has a marker, so under a condition they all fall away and an
    // empty object is left.
    EXPECT_EQ(Json::GetJson(UnitProperty{}, JsonCondition::Logic), "{}");
}

TEST(Json, SharedSettingsSkipNullsAndWriteNames) {
    // FuncValue is left empty so that the two settings differ visibly: the shared ones omit it,
    // the default ones write null.
    UnitProperty property{PropertyType::MaxHealth, std::nullopt};
    EXPECT_EQ(Json::GetJson(property), "{\n  \"Type\": \"MaxHealth\"\n}");
    // The serializer's defaults: numbers for enumerations, nulls written.
    EXPECT_EQ(Json::GetJson(property, JsonSettings{}), "{\n  \"Type\": 1024,\n  \"FuncValue\": null\n}");
}

TEST(Json, FloatsAreWrittenWithTheirShortestDigits) {
    Upgrade::LevelUpBonus bonus;
    // 0.1f widened to double is about 0.10000000149, so writing it by way of a double would show
    // those extra digits.
    bonus.Value = 0.1f;
    EXPECT_EQ(JsonTree::parse(Json::GetJson(bonus))["Value"].dump(), "0.1");
}

TEST(Json, ReadSkipsMissingNullAndUnknownMembers) {
    // A null counts like a missing member and leaves the default: Units stays empty and
    // SpawnCountValue stays 0. Level is not in the text at all and keeps its default of 1.
    auto chapter = Json::Get<Chapter>(R"({"ID": "C", "Name": null, "SpawnCountValue": null, "Units": null,
                                          "SpawnTimeValue": 2, "Extra": {"deep": [1, 2]}})");
    EXPECT_EQ(chapter.ID, "C");
    EXPECT_FALSE(chapter.Name);
    EXPECT_FLOAT_EQ(chapter.SpawnCountValue, 0);
    EXPECT_FLOAT_EQ(chapter.SpawnTimeValue, 2);
    EXPECT_TRUE(chapter.Units.empty());
    EXPECT_EQ(chapter.Level, 1);
}

TEST(Json, EnumerationListsReadBadEntriesAsTheLowestMember) {
    // Bad entries are replaced and not removed, so the list keeps its length of 5 and every
    // position. The 7 stays as a number without a name.
    auto upgrade = Json::Get<Upgrade>(R"({"Weapons": [null, "Missile", 7, 2.5, "missile"]})");
    ASSERT_EQ(upgrade.Weapons.size(), 5u);
    EXPECT_EQ(upgrade.Weapons[0], TrainWeaponType::Turret);
    EXPECT_EQ(upgrade.Weapons[1], TrainWeaponType::Missile);
    EXPECT_EQ(upgrade.Weapons[2], static_cast<TrainWeaponType>(7));
    EXPECT_EQ(upgrade.Weapons[3], TrainWeaponType::Turret);
    EXPECT_EQ(upgrade.Weapons[4], TrainWeaponType::Turret);
}

TEST(Json, NumberGivenForATextKeepsItsDigits) {
    // FuncValue is a text, and formulas such as a plain 10 may be given without quotes. The
    // reverse does not hold: a text given for a number is an error, as the SpawnTimeValue case in
    // the next test shows.
    auto property = Json::Get<UnitProperty>(R"({"Type": "Dmg", "FuncValue": 10})");
    EXPECT_EQ(property.FuncValue, "10");
}

TEST(Json, WrongShapesSayWhere) {
    struct Case {
        const char* json;
        const char* path;
    };
    // A path joins member names with dots and gives list positions from 0 in brackets. In the
    // second row the empty first entry is valid, so the error lies at Units[1], and then at the ID
    // inside its Unit.
    const Case cases[] = {
        {R"({"Units": [{"FuncValue": [1]}]})", "Units[0].FuncValue"},
        {R"({"Units": [{}, {"Unit": {"ID": true}}]})", "Units[1].Unit.ID"},
        {R"({"Units": [null]})", "Units[0]"},
        {R"({"Units": {"a": 1}})", "Units"},
        {R"({"SpawnTimeValue": "2"})", "SpawnTimeValue"},
        {R"([1])", ""},
    };
    for (const auto& c : cases) {
        try {
            Json::Get<Chapter>(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.json;
        }
    }
    // Text that is cut off raises the same exception type as a wrong shape, so callers need only
    // one handler.
    EXPECT_THROW(Json::Get<Chapter>("{"), JsonReadError);
}

TEST(Json, LinkIsWrittenAsItsIdOnly) {
    Upgrade selfConflict;
    selfConflict.ID = "Once";
    // The record excludes itself and no table is loaded, so writing a link must neither follow it
    // nor need it to resolve.
    selfConflict.Conflicts.push_back({"Once"});
    auto tree = JsonTree::parse(Json::GetJson(selfConflict));
    EXPECT_EQ(tree["Conflicts"].dump(), R"([{"ID":"Once"}])");
}

TEST(Json, InvalidUtf8IsReplacedWhenWritten) {
    // The byte ff never occurs in UTF-8. It is written as the replacement character U+FFFD, whose
    // bytes are ef bf bd, and the 1 before it survives.
    UnitProperty property{PropertyType::Dmg, std::string("1\xff")};
    EXPECT_NE(Json::GetJson(property).find("\"1\xef\xbf\xbd\""), std::string::npos);
}

} // namespace
