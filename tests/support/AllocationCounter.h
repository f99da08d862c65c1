#pragma once
// Counts the program's allocations through operator new while asked. The counting operator new
// is CountingOperatorNew.h, included by exactly one source file of a program.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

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

[[gnu::noinline]] inline void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        allocatedBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    }
    return std::malloc(size ? size : 1);
}
} // namespace allocation_counter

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
