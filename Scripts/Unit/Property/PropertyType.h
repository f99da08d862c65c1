/*
 * Defines the numbering of properties and resources, and the compile-time table that describes
 * each property. A resource leads to its cap by setting one bit, so the two enums have to stay in
 * step. The table holds name, default and unit types in one row per property; the default lookup,
 * the name list and the per-unit lists are all derived from it. A new property therefore needs
 * both an enum member and a row.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "DataEditors/Core/EnumNames.h"
#include "Unit/UnitType.h"

// The stats a unit's properties are indexed by. 0-22 are plain stats; from 1024 up are the
// maxima of resources (resource | 1024). The declaration order is kept by every list of them.
enum class PropertyType : std::int32_t {
    MoveSpeed = 0,
    DmgCD = 1,
    AtkCD = 2,
    Dmg = 3,
    LootRate = 4,
    MeleeAttackSpeed = 5,
    RangeAttackSpeed = 6,
    MeleeDamage = 7,
    RangeDamage = 8,
    DashSpeed = 9,
    ShardPickupRadius = 10,
    TrainBullet_MaxCount = 11,
    TrainBullet_Piercing = 12,
    TrainBullet_Ricochet = 13,
    TrainBullet_Dmg = 14,
    TrainBullet_Speed = 15,
    TrainBullet_Size = 16,
    TrainBullet_Rate = 17,
    TrainBullet_ReloadTime = 18,
    TrainBullet_Range = 19,
    TrainBullet_Barrel = 20,
    TrainBullet_BarrelAngle = 21,
    TrainBullet_RotateSpeed = 22,
    MaxHealth = 1024,
    // Equals Exp (4) | 1024. It stands before MaxBullet despite its larger number, so lists in
    // declaration order are not sorted by value.
    MaxExp = 1028,
    MaxBullet = 1025,
    // Equals BackpackItemCount (2) | 1024; changing either number alone would break the link
    // between the resource and its cap.
    BackpackMaxCapacity = 1026,
};

// The consumable values of a unit. FillOnInit and Max are markers, not resources.
enum class ResourceType : std::int32_t {
    Health = 0,
    Bullet = 1,
    BackpackItemCount = 2,
    // Resources numbered below this are filled to their maximum when a property set is
    // initialised. Exp lies above it and so starts at 0. Slot 3 still exists in the arrays, though
    // no resource uses it.
    FillOnInit = 3,
    Exp = 4,
    // Serves as the array size for resource slots, so it must stay one above the highest resource
    // number.
    Max = 5
};

// The property that caps a resource: Health -> MaxHealth, Exp -> MaxExp.
constexpr PropertyType MaxPropertyOf(ResourceType resource) {
    // The OR equals adding 1024 as long as resource numbers stay below 1024: Bullet is 1 | 1024 =
    // 1025, MaxBullet. The marker FillOnInit would give 1027, which names no property.
    return static_cast<PropertyType>(static_cast<std::int32_t>(resource) | 1024);
}

// The base value of a property whose unit record has no formula for it.
class DftAttribute {
public:
    float Value;
    constexpr explicit DftAttribute(float value) : Value(value) {}

    // 0 for members without a default and for numbers that name no member.
    static float Get(PropertyType type);
};

// One row of the property table. An empty Default reads as 0 through DftAttribute::Get, while an
// empty Units means no restriction.
struct PropertyTypeInfo {
    EnumName<PropertyType> Member;
    std::optional<DftAttribute> Default;
    std::optional<UnitTypeAttribute> Units; // none: every unit type
};

// Row order decides the order of the names and of the per-unit lists, so rows follow the enum
// declaration. The size is written out: a row too many fails to compile, but a size too large
// leaves default-filled rows at the end. Unit masks combine with |, so Monster | Player is 1 | 2 =
// 3 and matches either type.
inline constexpr std::array<PropertyTypeInfo, 27> kPropertyTypes{{
    {{PropertyType::MoveSpeed, "MoveSpeed"}, DftAttribute(3), std::nullopt},
    {{PropertyType::DmgCD, "DmgCD"}, DftAttribute(1), UnitTypeAttribute(UnitType::Monster | UnitType::Train)},
    {{PropertyType::AtkCD, "AtkCD"}, DftAttribute(1), UnitTypeAttribute(UnitType::Monster | UnitType::Player)},
    {{PropertyType::Dmg, "Dmg"}, DftAttribute(1), std::nullopt},
    {{PropertyType::LootRate, "LootRate"}, DftAttribute(1), UnitTypeAttribute(UnitType::Monster)},
    {{PropertyType::MeleeAttackSpeed, "MeleeAttackSpeed"}, DftAttribute(1), UnitTypeAttribute(UnitType::Player)},
    {{PropertyType::RangeAttackSpeed, "RangeAttackSpeed"}, DftAttribute(1), UnitTypeAttribute(UnitType::Player)},
    {{PropertyType::MeleeDamage, "MeleeDamage"}, DftAttribute(1), UnitTypeAttribute(UnitType::Player)},
    {{PropertyType::RangeDamage, "RangeDamage"}, DftAttribute(1), UnitTypeAttribute(UnitType::Player)},
    {{PropertyType::DashSpeed, "DashSpeed"}, DftAttribute(20), UnitTypeAttribute(UnitType::Player)},
    {{PropertyType::ShardPickupRadius, "ShardPickupRadius"}, DftAttribute(5), UnitTypeAttribute(UnitType::Player)},
    {{PropertyType::TrainBullet_MaxCount, "TrainBullet_MaxCount"},
     DftAttribute(20),
     UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Piercing, "TrainBullet_Piercing"}, std::nullopt, UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Ricochet, "TrainBullet_Ricochet"}, std::nullopt, UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Dmg, "TrainBullet_Dmg"}, DftAttribute(1), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Speed, "TrainBullet_Speed"}, DftAttribute(5), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Size, "TrainBullet_Size"}, DftAttribute(1), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Rate, "TrainBullet_Rate"}, DftAttribute(2), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_ReloadTime, "TrainBullet_ReloadTime"},
     DftAttribute(1),
     UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Range, "TrainBullet_Range"}, DftAttribute(15), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_Barrel, "TrainBullet_Barrel"}, DftAttribute(1), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_BarrelAngle, "TrainBullet_BarrelAngle"},
     DftAttribute(3),
     UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::TrainBullet_RotateSpeed, "TrainBullet_RotateSpeed"},
     DftAttribute(20),
     UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::MaxHealth, "MaxHealth"},
     DftAttribute(100),
     UnitTypeAttribute(UnitType::Monster | UnitType::Player)},
    {{PropertyType::MaxExp, "MaxExp"}, DftAttribute(1), UnitTypeAttribute(UnitType::Player | UnitType::Train)},
    {{PropertyType::MaxBullet, "MaxBullet"}, DftAttribute(1), UnitTypeAttribute(UnitType::Train)},
    {{PropertyType::BackpackMaxCapacity, "BackpackMaxCapacity"}, DftAttribute(1), UnitTypeAttribute(UnitType::Player)},
}};

// Copies the names out of the table at compile time, because EnumNamesOf needs them as one
// contiguous array.
inline constexpr auto kPropertyTypeNames = [] {
    std::array<EnumName<PropertyType>, kPropertyTypes.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kPropertyTypes[i].Member;
    return names;
}();
// The argument's value is ignored; its type selects the overload. The span stays valid because the
// array has static storage.
constexpr std::span<const EnumName<PropertyType>> EnumNamesOf(PropertyType) { return kPropertyTypeNames; }
