/*
 * Pairs each enumeration with a constexpr table of its names and an EnumNamesOf overload that
 * returns the table as a span. The overload's parameter is unnamed because its value is not used:
 * the argument's type alone selects the table. Nothing here checks a table against its enumeration
 * at compile time, so a new enumerator needs its row added by hand.
 */
#pragma once
#include <cstdint>
#include <span>

#include "DataEditors/Core/EnumNames.h"

// Enumerations shared across the game, each with its names for the data tables.
namespace Tanglewick::EnumSets {

// A value-initialised EntityType is 0, which is PigMan; UnDefined is 5 and has to be assigned
// explicitly.
enum class EntityType : std::int32_t {
    PigMan = 0,
    TreeMonster = 1,
    Player = 2,
    DynamicObject = 3,
    StaticObject = 4,
    UnDefined = 5
};

// Being inline, the array is one object shared by all sources that include this header, and its
// static storage keeps the returned spans valid for the whole run.
inline constexpr EnumName<EntityType> kEntityTypeNames[] = {
    {EntityType::PigMan, "PigMan"},
    {EntityType::TreeMonster, "TreeMonster"},
    {EntityType::Player, "Player"},
    {EntityType::DynamicObject, "DynamicObject"},
    {EntityType::StaticObject, "StaticObject"},
    {EntityType::UnDefined, "UnDefined"},
};
constexpr std::span<const EnumName<EntityType>> EnumNamesOf(EntityType) { return kEntityTypeNames; }

// Which unit a level-up bonus goes to.
enum class LevelUpDataType : std::int32_t { Player = 0, Train = 1 };

// The row count is deduced and carried into the span, so an added row needs no size changed.
// Player is 0 here but 2 in EntityType; the scoped enumerations keep the two from being mixed.
inline constexpr EnumName<LevelUpDataType> kLevelUpDataTypeNames[] = {
    {LevelUpDataType::Player, "Player"},
    {LevelUpDataType::Train, "Train"},
};
constexpr std::span<const EnumName<LevelUpDataType>> EnumNamesOf(LevelUpDataType) { return kLevelUpDataTypeNames; }

enum class TrainWeaponType : std::int32_t { Turret = 0, ElectricTower = 1, Missile = 2 };

inline constexpr EnumName<TrainWeaponType> kTrainWeaponTypeNames[] = {
    {TrainWeaponType::Turret, "Turret"},
    {TrainWeaponType::ElectricTower, "ElectricTower"},
    {TrainWeaponType::Missile, "Missile"},
};
constexpr std::span<const EnumName<TrainWeaponType>> EnumNamesOf(TrainWeaponType) { return kTrainWeaponTypeNames; }

// Player-side attacks hit only Hostile targets; enemies hit only Player targets.
enum class HostilityIdentifier : std::int32_t { Hostile = 0, Friendly = 1, Player = 2, Object = 3, UnDefined = 4 };

inline constexpr EnumName<HostilityIdentifier> kHostilityIdentifierNames[] = {
    {HostilityIdentifier::Hostile, "Hostile"},     {HostilityIdentifier::Friendly, "Friendly"},
    {HostilityIdentifier::Player, "Player"},       {HostilityIdentifier::Object, "Object"},
    {HostilityIdentifier::UnDefined, "UnDefined"},
};
constexpr std::span<const EnumName<HostilityIdentifier>> EnumNamesOf(HostilityIdentifier) {
    return kHostilityIdentifierNames;
}

// The numbers are written out, so reordering the enumerators leaves their values unchanged.
enum class EnemyBehaviour : std::int32_t { ChaseTarget = 0, Attack = 1, Dead = 2, AfterDeath = 3 };

inline constexpr EnumName<EnemyBehaviour> kEnemyBehaviourNames[] = {
    {EnemyBehaviour::ChaseTarget, "ChaseTarget"},
    {EnemyBehaviour::Attack, "Attack"},
    {EnemyBehaviour::Dead, "Dead"},
    {EnemyBehaviour::AfterDeath, "AfterDeath"},
};
constexpr std::span<const EnumName<EnemyBehaviour>> EnumNamesOf(EnemyBehaviour) { return kEnemyBehaviourNames; }

} // namespace Tanglewick::EnumSets
