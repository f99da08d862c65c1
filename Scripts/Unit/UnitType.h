#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "DataEditors/Core/EnumNames.h"

enum class PropertyType : std::int32_t;

// Kinds of unit, combined as a bit mask (3 is Monster and Player).
enum class UnitType : std::int32_t { Monster = 1, Player = 2, Train = 4 };

inline constexpr EnumName<UnitType> kUnitTypeNames[] = {
    {UnitType::Monster, "Monster"},
    {UnitType::Player, "Player"},
    {UnitType::Train, "Train"},
};
constexpr std::span<const EnumName<UnitType>> EnumNamesOf(UnitType) { return kUnitTypeNames; }

constexpr UnitType operator|(UnitType a, UnitType b) {
    return static_cast<UnitType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// The unit types a property type belongs to; only editing tools look at it.
class UnitTypeAttribute {
public:
    ::UnitType Type;
    constexpr explicit UnitTypeAttribute(::UnitType type) : Type(type) {}

    // The property types of one unit type in declaration order, the same list on every call;
    // nullptr for anything but a single member (0, 3, 8, ...).
    static const std::vector<PropertyType>* Get(::UnitType type);
};
