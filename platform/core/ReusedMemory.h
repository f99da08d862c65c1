#pragma once
#include <memory>
#include <memory_resource>
#include <utility>

namespace platform {

// Where objects made and dropped over and over in play live (tween nodes and the entries of
// sequences, animation track entries): a pool that reuses their blocks, so that those made once
// it is warm (the flash of every hit, each animation set) allocate nothing. It lasts as long as
// the process: the handles game code keeps hold the objects' control blocks and may outlive any
// engine.
std::pmr::memory_resource& reusedMemory();

template <class T, class... Args>
std::shared_ptr<T> makeReused(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&reusedMemory()), std::forward<Args>(args)...);
}

} // namespace platform
