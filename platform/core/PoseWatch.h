#pragma once
#include <memory_resource>
#include <vector>

namespace platform {

class SceneObject;

// Lets whatever depends on where objects stand (a physics body, a collider's outline on its
// body) reread them only after a change: a flag of its own is set whenever one of the objects
// it watches has its local pose, parent or layer changed (a write of the same value is no
// change; a NaN always is). The owner clears the flag once it has reread. A watched object that
// is destroyed sets the flag and drops out of the watch. Watching again the same objects costs
// no memory; new ones take it from the engine's reused memory, so that this allocates nothing
// once warm.
class PoseWatch {
public:
    PoseWatch();
    ~PoseWatch();
    PoseWatch(const PoseWatch&) = delete;
    PoseWatch& operator=(const PoseWatch&) = delete;

    // Watches `from` and its ancestors below `upTo` (`upTo` and above are left out; with none,
    // all of them up to the root), changes setting `flag`. Objects newly watched set it too, so
    // that the owner reads them once; nothing changes when it watches just those already.
    void watch(SceneObject& from, const SceneObject* upTo, bool& flag);
    void unwatch();

    // One watched object; an object's watchers form a list through it.
    struct Node {
        SceneObject* on = nullptr;
        bool* flag = nullptr;
        Node* prev = nullptr;
        Node* next = nullptr;
    };

private:
    bool watching(SceneObject& from, const SceneObject* upTo, const bool& flag) const;
    std::pmr::vector<Node> nodes_;
};

} // namespace platform
