#pragma once
#include <optional>
#include <string_view>

#include "DataEditors/Core/JsonCondition.h"

// One table member of a type: its name in the file and the field behind it. A type lists its
// members once, in declaration order, for both reading and writing:
//   static constexpr auto JsonMembers() { return std::tuple{member("ID", &T::ID), ...}; }
template <class Owner, class Field>
struct JsonMember {
    std::string_view Name;
    Field Owner::*Pointer;
    std::optional<JsonConditionAttribute> Condition;
};

template <class Owner, class Field>
constexpr JsonMember<Owner, Field> member(std::string_view name, Field Owner::*pointer) {
    return {name, pointer, std::nullopt};
}

template <class Owner, class Field>
constexpr JsonMember<Owner, Field> member(std::string_view name, Field Owner::*pointer, JsonCondition condition) {
    return {name, pointer, JsonConditionAttribute(condition)};
}

template <class T>
concept JsonRecord = requires {
    T::JsonMembers();
};
