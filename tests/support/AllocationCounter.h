#pragma once
// Counts the program's allocations through operator new while asked, and keeps the bytes that
// operator new has handed out and not yet taken back. It replaces the global operator new and
// delete, so include it in exactly one source file of a program; others include
// AllocationCounting.h.
#include <cstddef>
#include <new>

#include "AllocationCounting.h"

// Out of line, so that the compiler never sees free() meet a pointer from operator new. Every
// form that ends in the plain operator delete is replaced, so that no block of another operator
// new reaches release() (and a sanitizer never sees memory of its own given back to free()).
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
[[gnu::noinline]] void operator delete(void* p) noexcept { allocation_counter::release(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { allocation_counter::release(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { allocation_counter::release(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { allocation_counter::release(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { allocation_counter::release(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { allocation_counter::release(p); }
