#pragma once
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace fuzz {

// Each fuzzer's start: the game's types are known as in the game, an engine runs for the
// services that game code reaches through it (the weighted draws' random source), and the log
// is quiet (the tables log every bad record; echoing them would slow fuzzing down).
inline void Initialize() {
    platform::registerEngineTypes();
    registerGameTypes();
    static platform::HeadlessBackend backend;
    static platform::Engine engine(backend);
    platform::Log::setEchoToStderr(false);
}

// The formula engine has no time limit, so a fuzzed endless loop would hang the run. Formulas
// are let through only when built from number literals, punctuation and fixed lists of words.
// Without a computed member ("o[...]") no text can reach eval or the Function constructor and
// run code that the filter never saw; without comments no text hides from it; and without '$'
// and '\' no formula can name the fuel of GuardFormula below.
namespace detail {
constexpr std::array<std::string_view, 22> kEndingWords{
    "lv",  "x",   "Floor", "Ceil", "Abs",   "Pow",  "Sqrt",      "Sin", "Cos",      "Tan",    "Max",
    "Min", "var", "const", "true", "false", "null", "undefined", "NaN", "Infinity", "typeof", "this"};
// Functions, constructors and loops, with a few names to keep things in.
constexpr std::array<std::string_view, 25> kGuardedWords{
    "function", "return", "new",  "while",  "do",      "if",     "else",  "break",
    "continue", "throw",  "try",  "catch",  "finally", "Object", "Array", "defineProperty",
    "get",      "value",  "push", "length", "a",       "b",      "f",     "g",
    "h"};
constexpr std::string_view kPunctuation = " \t\r\n+-*/%()<>=!?:&|^~.,;{}'\"";

inline bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

template <std::size_t N>
bool listed(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Calls onWord(word, position) for every word that is not a number literal; false when a
// character or a word is not let through (onWord says which words are).
template <class OnWord>
bool scan(std::string_view text, OnWord onWord) {
    if (text.find("//") != std::string_view::npos || text.find("/*") != std::string_view::npos) return false;
    for (std::size_t i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            if (kPunctuation.find(text[i]) == std::string_view::npos) return false;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end])) ++end;
        std::string_view word = text.substr(i, end - i);
        if (!std::isdigit(static_cast<unsigned char>(word.front())) && !onWord(word, i)) return false;
        i = end;
    }
    return true;
}
} // namespace detail

// A formula without loops, functions or `new`: it ends by itself, run as it stands.
inline bool IsSafeFormula(std::string_view text) {
    return detail::scan(text,
                        [](std::string_view word, std::size_t) { return detail::listed(word, detail::kEndingWords); });
}

// Sets the fuel that a formula from GuardFormula burns and the guard that burns it; run
// before each such formula.
inline constexpr std::string_view kFuelRefill =
    "var $fuel = 10000; function $guard() { if (--$fuel < 0) throw 'out of fuel'; return true; }";

// The formula with each loop condition and each function body first calling the guard, which
// throws once the fuel is spent, so that every loop and every chain of calls (tail calls too)
// ends; nothing when the formula uses what neither word list holds. The guard goes first in a
// condition ("while ($guard() && cond)"): it runs before the rest whatever the precedence.
inline std::optional<std::string> GuardFormula(std::string_view text) {
    std::vector<std::pair<std::size_t, std::string_view>> inserts;
    bool allowed = detail::scan(text, [&](std::string_view word, std::size_t at) {
        if (!detail::listed(word, detail::kEndingWords) && !detail::listed(word, detail::kGuardedWords)) return false;
        std::size_t after = at + word.size();
        if (word == "while") {
            std::size_t open = text.find_first_not_of(" \t\r\n", after);
            if (open != std::string_view::npos && text[open] == '(') inserts.push_back({open + 1, "$guard() && "});
        } else if (word == "function") {
            // Between the keyword and its body stand only a name and the parameters.
            if (std::size_t body = text.find('{', after); body != std::string_view::npos)
                inserts.push_back({body + 1, "$guard();"});
        }
        return true;
    });
    if (!allowed) return std::nullopt;
    std::sort(inserts.begin(), inserts.end());
    std::string guarded;
    std::size_t done = 0;
    for (const auto& [at, insert] : inserts) {
        guarded.append(text.substr(done, at - done)).append(insert);
        done = at;
    }
    guarded.append(text.substr(done));
    return guarded;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
