#include "platform/core/ReusedMemory.h"

#include "platform/core/SanitizedMemory.h"

namespace platform {
namespace {
#ifdef SHARDLINE_ADDRESS_SANITIZER
using Pool = SanitizedMemory;
#else
using Pool = std::pmr::synchronized_pool_resource;
#endif
} // namespace

std::pmr::memory_resource& reusedMemory() {
    // Never destroyed: a handle released during the program's exit still returns its block.
    static auto* pool = new Pool();
    return *pool;
}

} // namespace platform
