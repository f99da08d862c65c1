#pragma once
#include <string_view>

// The most objects the game asks of its pools in one go. A count from data or an editor value
// beyond it (a pre-size of 10^9) would make one call run for minutes and exhaust memory.
inline constexpr int kPoolBound = 100000;

// count, or kPoolBound when count is larger, with one log line naming whose count was cut.
int WithinPoolBound(int count, std::string_view owner, std::string_view what);
