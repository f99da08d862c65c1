#pragma once
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

namespace platform {

// Where things made and dropped over and over in play live (scene objects and their components,
// the engine's bookkeeping of them, tween nodes and the entries of sequences, animation track
// entries, callbacks): a pool that reuses their blocks, so that those made once it is warm (a
// blast made from its template, the flash of every hit, each animation set) allocate nothing. It
// lasts as long as the process: the handles game code keeps hold the objects' control blocks and
// may outlive any engine. A freed block is handed out again at once, so a stale pointer reads
// another object: debug builds fill each block with a pattern as it is freed, so that such a
// read meets garbage, and under AddressSanitizer each block is the C heap's own, so that the
// sanitizer sees every one's lifetime (a pool would hide a use after free).
std::pmr::memory_resource& reusedMemory();

template <class T, class... Args>
std::shared_ptr<T> makeReused(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&reusedMemory()), std::forward<Args>(args)...);
}

// A base whose `new` and `delete` take the memory from reusedMemory(). Deleted through a
// virtual destructor, a derived object gives back the size it was made with.
struct InReusedMemory {
    static void* operator new(std::size_t size) { return reusedMemory().allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return reusedMemory().allocate(size, static_cast<std::size_t>(align));
    }
    static void operator delete(void* p, std::size_t size) { reusedMemory().deallocate(p, size); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) {
        reusedMemory().deallocate(p, size, static_cast<std::size_t>(align));
    }
};

} // namespace platform
