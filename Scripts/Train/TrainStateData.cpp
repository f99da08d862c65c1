/*
 * Tests the train's experience against its level-up threshold and folds applied train cards into
 * its stats. CreateInstance makes a partial copy and publishes it through the static instance
 * pointer, while TryLevelUp and ApplyBonus act on the object they are called on. An applied card
 * raises the damage fields directly, whereas the weapon list is taken from an accumulator card
 * that grows with each one.
 */
#include "Train/TrainStateData.h"

#include <typeinfo>

#include "UI/UIManager.h"
#include "platform/core/Log.h"

void TrainStateData::describe(platform::DataAssetDescribe<TrainStateData>& d) {
    d.field("baseMoveSpeed", &TrainStateData::baseMoveSpeed)
        .field("baseHealth", &TrainStateData::baseHealth)
        .field("nextLevelExp", &TrainStateData::nextLevelExp)
        .field("penetration", &TrainStateData::penetration)
        .field("nextLevelExpRequire", &TrainStateData::nextLevelExpRequire)
        .field("weaponInSlots", &TrainStateData::weaponInSlots)
        .field("isWeaponSlotDirty", &TrainStateData::isWeaponSlotDirty)
        .field("bulletDmg", &TrainStateData::bulletDmg)
        .field("bulletPerShot", &TrainStateData::bulletPerShot)
        .field("turretRotateSpeed", &TrainStateData::turretRotateSpeed)
        .field("bulletSpeed", &TrainStateData::bulletSpeed)
        .field("bulletHitForce", &TrainStateData::bulletHitForce)
        .field("turretDetectRange", &TrainStateData::turretDetectRange)
        .field("rocketDmg", &TrainStateData::rocketDmg)
        .field("electricTowerDmg", &TrainStateData::electricTowerDmg);
}

void TrainStateData::ReadInState(const TrainStateData& other) {
    baseMoveSpeed = other.baseMoveSpeed;
    baseHealth = other.baseHealth;
    nextLevelExp = other.nextLevelExp;
    nextLevelExpRequire = other.nextLevelExpRequire;
}

// Only the four values of ReadInState are carried over; the rest of the copy starts at the class
// defaults, for instance bulletDmg 1 and no accumulated card. A later call points instance at a
// newer copy.
std::shared_ptr<TrainStateData> TrainStateData::CreateInstance() const {
    auto copy = std::make_shared<TrainStateData>();
    copy->ReadInState(*this);
    instance = copy;
    return copy;
}

void TrainStateData::TryLevelUp() {
    if (nextLevelExp < nextLevelExpRequire) return;
    // Checked first: resetting the experience and then failing would lose it.
    UIManager* ui = UIManager::Singleton();
    if (!ui) {
        platform::Log::error("TrainStateData: the train can level up, but the scene has no UIManager");
        return;
    }
    platform::Log::message("Train Upgrade");
    // Any surplus is dropped: with 130 gathered and 100 needed, 0 remains, not 30.
    nextLevelExp = 0;
    ui->OpenTrainUpgradeUi();
}

void TrainStateData::ApplyBonus(const LevelUpBonusCardData& cardData) {
    const auto& card = dynamic_cast<const TrainUpgrade&>(cardData); // throws std::bad_cast
    // The accumulator is a copy of the first card: the card assets are shared by every battle
    // and must not grow with each one.
    if (!levelUp) levelUp = std::make_shared<TrainUpgrade>(card);
    else levelUp->Combine(card);
    // Only this card's own increments are added, because the accumulator already contains the
    // earlier ones: cards of 2 and then 3 take bulletDmg from 1 to 3 to 6, while adding the
    // accumulator's 5 would give 8.
    bulletDmg += card.bulletDmg;
    rocketDmg += card.rocketDmg;
    electricTowerDmg += card.electricDmg;
    weaponInSlots = levelUp->addType;
    isWeaponSlotDirty = true;
}
