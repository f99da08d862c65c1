/*
 * Checks the constant data attached to the enumerations: default values per property, the
 * properties that belong to each unit type, the maximum that goes with a resource, and the names
 * used in JSON. None of it depends on loaded tables. Other code relies on the order of the lists
 * and on unknown values giving a null, a zero or an empty result instead of a failure, so both are
 * pinned here.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Tanglewick/EnumSets.h"
#include "Unit/Property/PropertyType.h"
#include "Unit/UnitType.h"

namespace {

using P = PropertyType;

TEST(DftAttribute, DefaultsAndZeroForMembersWithoutOne) {
    struct Case {
        PropertyType type;
        float expected;
    };
    // Zero covers two cases: real members without a default, such as TrainBullet_Piercing, and the
    // cast numbers at the end.
    const Case cases[] = {
        {P::MoveSpeed, 3},
        {P::MaxHealth, 100},
        {P::DashSpeed, 20},
        {P::TrainBullet_Piercing, 0},
        {P::TrainBullet_Ricochet, 0},
        {P::TrainBullet_Range, 15},
        {static_cast<P>(1027), 0},
        {static_cast<P>(1029), 0},
        {static_cast<P>(23), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DftAttribute::Get(c.type), c.expected) << static_cast<int>(c.type);
}

TEST(UnitTypeAttribute, ListsFollowTheMasksInDeclarationOrder) {
    // The vectors are compared element by element, so moving a member within the enumeration
    // changes the result even if its masks stay the same.
    EXPECT_EQ(*UnitTypeAttribute::Get(UnitType::Monster),
              (std::vector<P>{P::MoveSpeed, P::DmgCD, P::AtkCD, P::Dmg, P::LootRate, P::MaxHealth}));
    EXPECT_EQ(*UnitTypeAttribute::Get(UnitType::Player),
              (std::vector<P>{P::MoveSpeed, P::AtkCD, P::Dmg, P::MeleeAttackSpeed, P::RangeAttackSpeed, P::MeleeDamage,
                              P::RangeDamage, P::DashSpeed, P::ShardPickupRadius, P::MaxHealth, P::MaxExp,
                              P::BackpackMaxCapacity}));
    EXPECT_EQ(
        *UnitTypeAttribute::Get(UnitType::Train),
        (std::vector<P>{P::MoveSpeed, P::DmgCD, P::Dmg, P::TrainBullet_MaxCount, P::TrainBullet_Piercing,
                        P::TrainBullet_Ricochet, P::TrainBullet_Dmg, P::TrainBullet_Speed, P::TrainBullet_Size,
                        P::TrainBullet_Rate, P::TrainBullet_ReloadTime, P::TrainBullet_Range, P::TrainBullet_Barrel,
                        P::TrainBullet_BarrelAngle, P::TrainBullet_RotateSpeed, P::MaxExp, P::MaxBullet}));
}

TEST(UnitTypeAttribute, OnlySingleMembersHaveAListAndItIsAlwaysTheSameOne) {
    // As bits, 0 has none set, 3 and 5 have two, 8 lies beyond the members and -1 has all. None of
    // them is a single unit type, so there is no list.
    for (int notSingle : {0, 3, 5, 8, -1}) EXPECT_EQ(UnitTypeAttribute::Get(static_cast<UnitType>(notSingle)), nullptr);
    // This compares pointers and not contents: repeated calls hand out the same list.
    EXPECT_EQ(UnitTypeAttribute::Get(UnitType::Train), UnitTypeAttribute::Get(UnitType::Train));
}

TEST(PropertyType, ResourceMaximaAreTheResourceOr1024) {
    EXPECT_EQ(MaxPropertyOf(ResourceType::Health), P::MaxHealth);
    EXPECT_EQ(MaxPropertyOf(ResourceType::Bullet), P::MaxBullet);
    EXPECT_EQ(MaxPropertyOf(ResourceType::BackpackItemCount), P::BackpackMaxCapacity);
    EXPECT_EQ(MaxPropertyOf(ResourceType::Exp), P::MaxExp);
    // This maximum is no property with a default, so the lookup gives 0.
    EXPECT_EQ(DftAttribute::Get(MaxPropertyOf(ResourceType::FillOnInit)), 0);
}

TEST(EnumNames, EveryNameReadsBackToItsValue) {
    auto roundTrips = [](auto names) {
        // Going both ways also catches two names that share one value, since NameOf can return
        // only one of them.
        for (const auto& entry : names) {
            EXPECT_EQ(FromName<decltype(entry.Value)>(entry.Name), entry.Value) << entry.Name;
            EXPECT_EQ(NameOf(entry.Value), entry.Name);
        }
    };
    roundTrips(EnumNames<PropertyType>());
    roundTrips(EnumNames<UnitType>());
    roundTrips(EnumNames<Tanglewick::EnumSets::EntityType>());
    roundTrips(EnumNames<Tanglewick::EnumSets::LevelUpDataType>());
    roundTrips(EnumNames<Tanglewick::EnumSets::TrainWeaponType>());
    roundTrips(EnumNames<Tanglewick::EnumSets::HostilityIdentifier>());
    roundTrips(EnumNames<Tanglewick::EnumSets::EnemyBehaviour>());
    // The loop cannot notice a name that is missing from the list, so the count is checked as
    // well. It has to change when a property is added or removed.
    EXPECT_EQ(EnumNames<PropertyType>().size(), 27u);
    EXPECT_EQ(NameOf(static_cast<P>(1027)), std::nullopt);
}

} // namespace
