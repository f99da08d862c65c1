#pragma once
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "DataEditors/Core/EnumNames.h"

// Enumeration values as names. Reading takes a member name or an integer value and never
// fails: anything else (an unknown name, null, a wrong kind of token) reads as the
// lowest-valued member, silently.
class StringEnumConverter {
public:
    template <NamedEnum E>
    static E Read(const nlohmann::ordered_json& token) {
        if (token.is_string()) {
            if (auto named = FromName<E>(token.get_ref<const std::string&>())) return *named;
        } else if (token.is_number_integer()) {
            if (auto value = asInt32(token)) return static_cast<E>(*value);
        }
        return LowestMember<E>();
    }

    // The member's name, or the number when the value has none.
    template <NamedEnum E>
    static nlohmann::ordered_json Write(E value) {
        if (auto name = NameOf(value)) return std::string(*name);
        return static_cast<std::int32_t>(value);
    }

private:
    static std::optional<std::int32_t> asInt32(const nlohmann::ordered_json& token) {
        using Limits = std::numeric_limits<std::int32_t>;
        if (token.is_number_unsigned()) {
            auto value = token.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<std::int32_t>(value);
        }
        auto value = token.get<std::int64_t>();
        if (value < Limits::min() || value > Limits::max()) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
};
