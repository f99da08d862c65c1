#pragma once
#include <memory>
#include <memory_resource>
#include <utility>

namespace platform {

// Where tween nodes and the entries of sequences live: a pool that reuses their blocks, so that
// tweens made once it is warm (the flash of every hit) allocate nothing. It lasts as long as
// the process: the handles game code keeps hold the nodes' control blocks and may outlive any
// engine.
std::pmr::memory_resource& tweenMemory();

template <class Node, class... Args>
std::shared_ptr<Node> makeTweenNode(Args&&... args) {
    return std::allocate_shared<Node>(std::pmr::polymorphic_allocator<Node>(&tweenMemory()),
                                      std::forward<Args>(args)...);
}

} // namespace platform
