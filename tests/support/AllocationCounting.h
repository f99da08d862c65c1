#pragma once
// The counts of the program's allocations through operator new, kept by the operator new and
// delete of AllocationCounter.h (which one source file of the program includes).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

struct AllocationCount {
    int64_t count = 0;
    int64_t bytes = 0;
    AllocationCount& operator+=(const AllocationCount& o) {
        count += o.count;
        bytes += o.bytes;
        return *this;
    }
};

namespace allocation_counter {
inline std::atomic<bool> counting{false};
inline std::atomic<int64_t> allocations{0};
inline std::atomic<int64_t> allocatedBytes{0};
inline std::atomic<int64_t> liveBytes{0};

// Each block starts with its requested size, so that the live count is exact: the size of the
// chunk that malloc picks varies with what was free, the size asked for does not.
constexpr std::size_t kHeader = alignof(std::max_align_t);

[[gnu::noinline]] inline void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        allocatedBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    }
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (!block) return nullptr;
    *reinterpret_cast<std::size_t*>(block) = size;
    liveBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    return block + kHeader;
}

[[gnu::noinline]] inline void release(void* p) {
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    liveBytes.fetch_sub(static_cast<int64_t>(*reinterpret_cast<std::size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}
} // namespace allocation_counter

// The bytes that operator new has handed out and not yet taken back (not those of malloc).
inline int64_t liveAllocatedBytes() { return allocation_counter::liveBytes.load(std::memory_order_relaxed); }

// The allocations made while f runs.
template <class F>
AllocationCount countAllocations(F&& f) {
    using namespace allocation_counter;
    int64_t c0 = allocations, b0 = allocatedBytes;
    counting = true;
    f();
    counting = false;
    return {allocations - c0, allocatedBytes - b0};
}
