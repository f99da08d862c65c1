#include "platform/core/ReusedMemory.h"

#include <cstring>

#include "platform/core/SanitizedMemory.h"

namespace platform {
namespace {
#ifdef SHARDLINE_ADDRESS_SANITIZER
using Pool = SanitizedMemory;
#elif !defined(NDEBUG)
// The pool hands a freed block out again at once, so a stale pointer reads whatever object
// lives there next, and reads it as plausible values. In debug builds a block is filled with
// this byte as it comes back (and then handed on at once, as in release: held back, it would
// change what the allocation tests count), so that such a read meets garbage (pointers that
// fault, huge numbers) and the debug tests catch it as the ASan build's bypass does.
constexpr unsigned char kFreedByte = 0xDD;

class PoisonedPool final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t align) override { return pool_.allocate(bytes, align); }
    void do_deallocate(void* p, std::size_t bytes, std::size_t align) override {
        std::memset(p, kFreedByte, bytes);
        pool_.deallocate(p, bytes, align);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
    std::pmr::synchronized_pool_resource pool_;
};
using Pool = PoisonedPool;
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
