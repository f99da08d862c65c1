#pragma once
#include <cstdint>

// Purposes a member can be written for; a flags enumeration.
enum class JsonCondition : std::int32_t { None = 0, Logic = 1, Display = 2, All = 3 };

// Marks a table member with the purposes it is written for.
class JsonConditionAttribute {
public:
    JsonCondition conditon;
    constexpr explicit JsonConditionAttribute(JsonCondition conditon_) : conditon(conditon_) {}
};
