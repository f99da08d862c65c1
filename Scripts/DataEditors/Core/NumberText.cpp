/*
 * Converts numbers to plain decimal text and back through the charconv functions, which take no
 * notice of the locale. Float and double share the two templates but keep their own type in them,
 * so each gets the shortest digits for its own precision.
 */
#include "DataEditors/Core/NumberText.h"

#include <charconv>
#include <cmath>

namespace {
template <class T>
void append(std::string& text, T value) {
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += value > 0 ? "Infinity" : "-Infinity";
    } else {
        // Room for the longest plain form: the smallest double, 0.(323 zeros)5, with its sign.
        char buffer[400];
        text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
    }
}

template <class T>
std::string shortest(T value) {
    std::string text;
    append(text, value);
    return text;
}
} // namespace

std::string NumberText::Shortest(float value) { return shortest(value); }
std::string NumberText::Shortest(double value) { return shortest(value); }
void NumberText::Append(std::string& text, float value) { append(text, value); }
void NumberText::Append(std::string& text, double value) { append(text, value); }

double NumberText::Widen(float value) {
    if (!std::isfinite(value)) return value;
    double wide = value;
    // Going through the text drops the float's binary tail: a plain cast of 0.1f gives
    // 0.100000001490116..., while reading back "0.1" gives the double 0.1.
    std::string digits = shortest(value);
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

std::optional<float> NumberText::ReadFloat(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "1.5x" parses as 1.5 and is
    // refused only by the check on end.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
