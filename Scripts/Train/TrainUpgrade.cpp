/*
 * Describes a train card's fields and merges one card into another by summing the increments and
 * appending the weapon kinds.
 */
#include "Train/TrainUpgrade.h"

#include <typeinfo>

void TrainUpgrade::describe(platform::DataAssetDescribe<TrainUpgrade>& d) {
    describeCard(d);
    d.field("addType", &TrainUpgrade::addType)
        .field("bulletDmg", &TrainUpgrade::bulletDmg)
        .field("rocketDmg", &TrainUpgrade::rocketDmg)
        .field("electricDmg", &TrainUpgrade::electricDmg);
}

TrainUpgrade& TrainUpgrade::Combine(const LevelUpBonusCardData& cardData) {
    const auto& other = dynamic_cast<const TrainUpgrade&>(cardData); // throws std::bad_cast
    bulletDmg += other.bulletDmg;
    rocketDmg += other.rocketDmg;
    electricDmg += other.electricDmg;
    // A copy first: the other card may be this one.
    auto added = other.addType;
    // Kinds are appended in order and duplicates are kept, so the cut drops the newest: 4 held
    // plus 3 added make 7, and the last one goes.
    addType.insert(addType.end(), added.begin(), added.end());
    if (addType.size() > kMaxWeapons) addType.resize(kMaxWeapons);
    return *this;
}
