#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory_resource>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SHARDLINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHARDLINE_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {

#ifdef SHARDLINE_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Every block from malloc and back to free, where AddressSanitizer watches it: a pool that
// reuses blocks would hide a use after free. Not operator new, which the allocation counter
// sees: what goes through a pool is counted as reused here too.
class SanitizedMemory final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t align) override {
        align = std::max(align, alignof(std::max_align_t));
        if (void* p = std::aligned_alloc(align, (std::max<std::size_t>(bytes, 1) + align - 1) / align * align))
            return p;
        throw std::bad_alloc();
    }
    void do_deallocate(void* p, std::size_t, std::size_t) override { std::free(p); }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

} // namespace platform
