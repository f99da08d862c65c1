#pragma once
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

// Every enumeration that documents or tables name by text declares its names once, next to
// the enumeration, as a function found by argument-dependent lookup:
//   constexpr std::span<const platform::EnumName<E>> EnumNamesOf(E);
// listing the members in declaration order.
template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNamesOf(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
constexpr std::span<const EnumName<E>> EnumNames() {
    return EnumNamesOf(E{});
}

template <NamedEnum E>
constexpr std::optional<std::string_view> NameOf(E value) {
    for (const auto& entry : EnumNames<E>())
        if (entry.Value == value) return entry.Name;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> FromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>())
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}

// The member with the smallest value, which is not always the first one declared.
template <NamedEnum E>
constexpr E LowestMember() {
    auto names = EnumNames<E>();
    return std::min_element(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.Value < b.Value; })
        ->Value;
}

} // namespace platform
