#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers as text independent of the locale: "." as the decimal point, no grouping, plain
// decimal digits (2000000, 0.0000001: never an exponent) with the fewest that read back as the
// same value, and NaN / Infinity spelled as script does.
class NumberText {
public:
    static std::string Shortest(float value);
    static std::string Shortest(double value);
    // The same, added to the end of text (which keeps its storage for the next time).
    static void Append(std::string& text, float value);
    static void Append(std::string& text, double value);
    // The double with the float's shortest digits, so 0.1f is written as 0.1.
    static double Widen(float value);
    // The whole text as a single-precision number; nothing when it is not one or out of range.
    static std::optional<float> ReadFloat(std::string_view text);
};
