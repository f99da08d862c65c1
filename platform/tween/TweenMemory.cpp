#include "platform/tween/TweenMemory.h"

namespace platform {

std::pmr::memory_resource& tweenMemory() {
    // Never destroyed: a handle released during the program's exit still returns its block.
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

} // namespace platform
