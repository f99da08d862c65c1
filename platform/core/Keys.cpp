/*
 * Translates between Key values and their text names through one table indexed by the numeric
 * value of the key.
 */
#include <array>
#include <string_view>

#include "platform/core/Backend.h"

namespace platform {
namespace {
// The order must follow the Key enumeration: "A" stands at index 12, so it names the key with
// value 12.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown", "Space", "0",     "1",     "2",      "3",   "4",         "5",         "6",         "7", "8", "9", "A",
    "B",       "C",     "D",     "E",     "F",      "G",   "H",         "I",         "J",         "K", "L", "M", "N",
    "O",       "P",     "Q",     "R",     "S",      "T",   "U",         "V",         "W",         "X", "Y", "Z", "Up",
    "Down",    "Left",  "Right", "Enter", "Escape", "Tab", "Backspace", "LeftShift", "RightShift"};
} // namespace

const char* keyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i].data() : "Unknown";
}

// Matching is exact, including case; a name not found gives Key::Unknown.
Key keyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}

} // namespace platform
