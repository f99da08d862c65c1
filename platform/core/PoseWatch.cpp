/*
 * Links one node per object of a parent chain into that object's own watcher list, and relinks
 * only when the chain or the flag differs from what is already held.
 */
#include "platform/core/PoseWatch.h"

#include "platform/core/ReusedMemory.h"
#include "platform/core/SceneObject.h"

namespace platform {

PoseWatch::PoseWatch() : nodes_(&reusedMemory()) {}

PoseWatch::~PoseWatch() { unwatch(); }

bool PoseWatch::watching(SceneObject& from, const SceneObject* upTo, const bool& flag) const {
    size_t i = 0;
    for (SceneObject* o = &from; o && o != upTo; o = o->parent(), ++i)
        if (i == nodes_.size() || nodes_[i].on != o || nodes_[i].flag != &flag) return false;
    // A chain that has become shorter matches every node it reaches, so only this count shows the
    // difference.
    return i == nodes_.size();
}

void PoseWatch::watch(SceneObject& from, const SceneObject* upTo, bool& flag) {
    if (watching(from, upTo, flag)) return;
    unwatch();
    // Sized first: the objects' lists point into the nodes, which must not move once linked.
    size_t depth = 0;
    for (SceneObject* o = &from; o && o != upTo; o = o->parent()) ++depth;
    nodes_.resize(depth);
    SceneObject* o = &from;
    for (Node& n : nodes_) {
        n.flag = &flag;
        o->addWatcher(n);
        o = o->parent();
    }
}

void PoseWatch::unwatch() {
    for (Node& n : nodes_)
        if (n.on) n.on->removeWatcher(n);
    // Clearing before unlinking would leave the objects' lists pointing at destroyed nodes.
    nodes_.clear();
}

} // namespace platform
