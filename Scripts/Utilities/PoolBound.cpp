/*
 * Limits a requested object count to kPoolBound, logging an error when it cuts.
 */
#include "Utilities/PoolBound.h"

#include <string>

#include "platform/core/Log.h"

int WithinPoolBound(int count, std::string_view owner, std::string_view what) {
    // Zero and negative counts pass unchanged; the loops in Pool then make no objects.
    if (count <= kPoolBound) return count;
    platform::Log::error(std::string(owner) + " " + std::string(what) + " of " + std::to_string(count) +
                         " is more than the pools serve; " + std::to_string(kPoolBound) + " are taken");
    return kPoolBound;
}
