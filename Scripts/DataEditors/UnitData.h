#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "DataEditors/Core/NameTree.h"
#include "Tanglewick/EnumSets.h"
#include "Unit/Property/PropertyType.h"
#include "Unit/UnitType.h"

// One property formula of a unit record.
struct UnitProperty {
    PropertyType Type = PropertyType::MoveSpeed;
    std::optional<std::string> FuncValue; // over lv

    static constexpr auto JsonMembers() {
        return std::tuple{member("Type", &UnitProperty::Type), member("FuncValue", &UnitProperty::FuncValue)};
    }
};

// A kind of unit: its type and, per property type, a formula of the unit level.
class UnitData : public NameTree<UnitData> {
public:
    static constexpr std::string_view TypeName = "UnitData";

    Tanglewick::EnumSets::EntityType EntityType = Tanglewick::EnumSets::EntityType::PigMan;
    ::UnitType UnitType = ::UnitType::Monster;
    std::vector<UnitProperty> Properties;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(NameTree<UnitData>::JsonMembers(),
                              std::tuple{member("EntityType", &UnitData::EntityType),
                                         member("UnitType", &UnitData::UnitType),
                                         member("Properties", &UnitData::Properties)});
    }

    // The record's entry for type, or nullptr. Two entries of one type are a data error,
    // logged with the record and raised at every lookup.
    const UnitProperty* GetValue_(PropertyType type);
    // The base value of type at level: the entry's formula (an entry always goes through its
    // formula), else the type's default. Raises FormulaError when the formula gives no number.
    float GetValue(PropertyType type, int level);

    // Editing aid: keeps the entries of the property types of UnitType, adds the missing ones
    // without a formula, and sorts them by type.
    void AddProperties();

private:
    std::optional<std::map<PropertyType, UnitProperty>> dic; // built from Properties at first use
};
