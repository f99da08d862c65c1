#pragma once
// Counts the program's allocations through operator new while asked. It replaces the global
// operator new and delete, so include it in exactly one source file of a program.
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

// Out of line, so that the compiler never sees free() meet a pointer from operator new. Every
// form that ends in the plain operator delete is replaced, so that a sanitizer never sees memory
// of its own operator new given back to free().
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = allocation_counter::allocate(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_counter::allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_counter::allocate(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
