#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DataEditors/Upgrade.h"
#include "Upgrade/UpgradeKey.h"
#include "platform/core/Handle.h"

class GameManager;
class Property;
class UnitInfo;

// The book of the upgrades taken in the running battle: which upgrades may be offered now,
// and the taking of a card, which applies its rarity's bonuses to the character or the train.
// A book belongs to one battle: it is made at its first use there, binds that battle's
// character and train, and is dropped once the battle scene has gone.
class UpgradeManager {
public:
    // The running battle's book, made when it has none yet.
    static UpgradeManager& Instance();
    // The running battle's book, or nullptr before its first use.
    static UpgradeManager* Current();

    // The records that may be offered now, in table order (loading the table when needed):
    // every condition taken and no conflict taken.
    static std::vector<std::shared_ptr<Upgrade>> GetUpgrades();
    // Records a taken card and applies its group's bonuses. A missing record, a missing group
    // of the rarity, a group without its bonus list or a bonus for a unit that is not there
    // raise a DataError, and then nothing is recorded or applied.
    static void AddUpgrade(const UpgradeKey& key);
    // Whether AddUpgrade would take the card, without taking it.
    static bool CanTake(const UpgradeKey& key);

    // How often each (upgrade, rarity) was taken.
    const std::map<UpgradeKey, int>& Upgrades() const { return upgrades; }
    // The upgrades taken at least once, at any rarity.
    const std::set<std::string>& ExistIDs() const { return existIDs; }
    // Cards taken in this battle.
    int TakenCount() const;

private:
    UpgradeManager();
    bool BelongsToRunningBattle() const;
    // The group a card takes; a DataError when there is none to take.
    static const Upgrade::BonusGroup& GroupOf(const Upgrade& record, const UpgradeKey& key);
    // The property each bonus of a group goes to, all found before any is applied.
    std::vector<std::pair<Property*, const Upgrade::LevelUpBonus*>> Targets(const Upgrade::BonusGroup& group) const;
    void CommitUpgrade(const Upgrade::BonusGroup& group);
    UnitInfo* Receiver(Tanglewick::EnumSets::LevelUpDataType type) const;

    static std::unique_ptr<UpgradeManager>& book();

    std::map<UpgradeKey, int> upgrades;
    std::set<std::string> existIDs;
    platform::Ref<GameManager> battle;
    platform::Ref<UnitInfo> playerUnit; // whose property set takes the Player bonuses
    platform::Ref<UnitInfo> trainUnit;  // and the Train bonuses
};
