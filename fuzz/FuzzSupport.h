#pragma once
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// The formula engine has no time limit, so a fuzzed loop (or a tail call) would hang the run.
// Formulas are let through only when built from number literals, punctuation and a fixed list
// of words: without loop keywords, functions or a way to turn text into code, every such
// formula ends.
inline bool IsSafeFormula(std::string_view text) {
    constexpr std::array<std::string_view, 22> words{
        "lv",   "x",    "Floor", "Ceil",  "Abs",   "Pow",       "Sqrt",     "Sin",    "Cos",  "Tan",  "Max",
        "Min",  "var",  "const", "true",  "false", "null",      "undefined", "NaN",   "Infinity", "typeof", "this"};
    constexpr std::string_view punctuation = " \t\r\n+-*/%()<>=!?:&|^~.,;[]{}'\"";
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (!isWordChar(c)) {
            if (punctuation.find(c) == std::string_view::npos) return false;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end])) ++end;
        std::string_view word = text.substr(i, end - i);
        bool numberLiteral = std::isdigit(static_cast<unsigned char>(word.front()));
        bool known = false;
        for (auto allowed : words) known |= word == allowed;
        if (!numberLiteral && !known) return false;
        i = end;
    }
    return true;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
