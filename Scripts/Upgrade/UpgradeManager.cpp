/*
 * Keeps the running battle's record of taken upgrades, offers further ones and applies their
 * bonuses. Callers reach the book through Instance() or Current(), which first drop one that
 * belongs to another battle. Taking a card looks up its record, picks the group of its rarity,
 * resolves the target properties, applies the bonuses and then records the card. CanTake follows
 * the same path up to the resolving step, so both reach their verdict through the same checks.
 */
#include "Upgrade/UpgradeManager.h"

#include <algorithm>
#include <numeric>

#include "DataEditors/Core/DataError.h"
#include "GameManager.h"
#include "Unit/UnitInfo.h"

using Tanglewick::EnumSets::LevelUpDataType;

namespace {
UnitInfo* unitOf(const platform::Ref<platform::SceneObject>& handle) {
    platform::SceneObject* object = handle.get();
    return object ? object->getComponent<UnitInfo>() : nullptr;
}

std::string rarityName(UpgradeRarity rarity) { return std::string(NameOf(rarity).value_or("?")); }
} // namespace

std::unique_ptr<UpgradeManager>& UpgradeManager::book() {
    static std::unique_ptr<UpgradeManager> current;
    return current;
}

UpgradeManager::UpgradeManager() : battle(GameManager::Singleton()) {
    if (GameManager* game = battle.get()) {
        playerUnit = unitOf(game->Player);
        trainUnit = unitOf(game->Train);
    }
}

bool UpgradeManager::BelongsToRunningBattle() const {
    GameManager* running = GameManager::Singleton();
    // A book made in a battle fits only while that same battle is running; one made without a
    // battle fits only while there is none. The extra test of running matters when the battle is
    // gone and no new one exists: both pointers are then null and would compare equal.
    return battle.wasSet() ? battle.get() == running && running : running == nullptr;
}

UpgradeManager* UpgradeManager::Current() {
    auto& current = book();
    // The old book is dropped lazily, at the next access after the battle changed.
    if (current && !current->BelongsToRunningBattle()) current.reset();
    return current.get();
}

UpgradeManager& UpgradeManager::Instance() {
    if (UpgradeManager* current = Current()) return *current;
    book().reset(new UpgradeManager());
    return *book();
}

int UpgradeManager::TakenCount() const {
    // Repeats count: one card taken twice and another once give 3, while existIDs holds at most
    // two IDs.
    return std::accumulate(upgrades.begin(), upgrades.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

std::vector<std::shared_ptr<Upgrade>> UpgradeManager::GetUpgrades() {
    if (!JsonAsset<Upgrade>::Dic) JsonAsset<Upgrade>::Load(true);
    const std::set<std::string>& taken = Instance().existIDs;
    // A link without an ID never counts as taken. As a conflict it blocks nothing; as a condition
    // it keeps the record from being offered.
    auto isTaken = [&](const Upgrade::Link& link) { return link.ID && taken.count(*link.ID) > 0; };
    std::vector<std::shared_ptr<Upgrade>> offers;
    for (const auto& [key, record] : *JsonAsset<Upgrade>::Dic) {
        if (std::any_of(record->Conflicts.begin(), record->Conflicts.end(), isTaken)) continue;
        // Distinct IDs: a condition named twice can never be met.
        std::set<std::string> met;
        for (const auto& condition : record->Conditions)
            if (isTaken(condition)) met.insert(*condition.ID);
        // A record without conditions passes as 0 == 0. Having been taken before does not exclude
        // a record by itself.
        if (met.size() == record->Conditions.size()) offers.push_back(record);
    }
    return offers;
}

UnitInfo* UpgradeManager::Receiver(LevelUpDataType type) const {
    switch (type) {
    case LevelUpDataType::Player: return playerUnit.get();
    case LevelUpDataType::Train: return trainUnit.get();
    }
    // Reached for any other data type.
    return nullptr;
}

namespace {
std::shared_ptr<Upgrade> recordOf(const UpgradeKey& key) {
    std::shared_ptr<Upgrade> record = JsonAsset<Upgrade>::Get(key.ID);
    if (!record) throw DataError("Upgrade [" + key.ID + "] not exist!");
    return record;
}
} // namespace

const Upgrade::BonusGroup& UpgradeManager::GroupOf(const Upgrade& record, const UpgradeKey& key) {
    auto group = std::find_if(record.Groups.begin(), record.Groups.end(),
                              [&](const Upgrade::BonusGroup& g) { return g.Rarity == key.Rarity; });
    if (group == record.Groups.end())
        throw DataError("Upgrade [" + key.ID + "] has no " + rarityName(key.Rarity) + " group");
    // A list that is present but empty passes: such a card is recorded and changes no property.
    if (!group->Bonuses)
        throw DataError("Upgrade [" + key.ID + "] has no Bonuses in its " + rarityName(key.Rarity) + " group");
    return *group;
}

void UpgradeManager::AddUpgrade(const UpgradeKey& key) {
    UpgradeManager& self = Instance();
    std::shared_ptr<Upgrade> record = recordOf(key);
    // Runs before the two records below, so a card whose targets cannot be resolved leaves no
    // trace in the book. The local record also keeps the group alive during the call.
    self.CommitUpgrade(GroupOf(*record, key));
    ++self.upgrades[key];
    self.existIDs.insert(key.ID);
}

bool UpgradeManager::CanTake(const UpgradeKey& key) {
    try {
        std::shared_ptr<Upgrade> record = recordOf(key);
        // Run for its exceptions alone; the result is dropped. It may create missing properties in
        // the unit's set, but adds no bonus to them.
        Instance().Targets(GroupOf(*record, key));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::pair<Property*, const Upgrade::LevelUpBonus*>>
UpgradeManager::Targets(const Upgrade::BonusGroup& group) const {
    // A missing unit or a unit record that cannot make the property fails the take before any
    // bonus is applied.
    std::vector<std::pair<Property*, const Upgrade::LevelUpBonus*>> targets;
    for (const Upgrade::LevelUpBonus& bonus : *group.Bonuses) {
        // Bonuses of other data types are skipped and do not fail the take.
        if (bonus.DataType != LevelUpDataType::Player && bonus.DataType != LevelUpDataType::Train) continue;
        UnitInfo* unit = Receiver(bonus.DataType);
        if (!unit)
            throw DataError("An upgrade bonus is for the " + std::string(NameOf(bonus.DataType).value_or("?")) +
                            ", which this battle does not have");
        // The pointer survives later insertions because the set holds each property through a
        // unique_ptr. Two bonuses on one property give two entries.
        targets.emplace_back(&(*unit)[bonus.Type], &bonus);
    }
    return targets;
}

void UpgradeManager::CommitUpgrade(const Upgrade::BonusGroup& group) {
    for (auto [property, bonus] : Targets(group)) {
        // Bonuses add up and do not compound: two of 0.2 raise the multiplier value by 0.4. The
        // current value is read anew for each entry, so repeated properties accumulate.
        if (bonus->IsMult) property->SetMultValue(property->MultValue() + bonus->Value);
        else property->SetAddValue(property->AddValue() + bonus->Value);
    }
}
