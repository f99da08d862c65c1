#pragma once
#include <cstdio>
#include <cstdlib>

namespace platform {

// A misuse of the engine by code (not bad data, which is logged and lived with) that would
// leave the engine's state in pieces: a debug build stops at once, saying what was done; a
// release build does not look.
inline void refuseInDebug([[maybe_unused]] bool misuse, [[maybe_unused]] const char* what) {
#ifndef NDEBUG
    if (!misuse) return;
    std::fprintf(stderr, "Refused: %s\n", what);
    std::fflush(stderr);
    std::abort();
#endif
}

} // namespace platform
