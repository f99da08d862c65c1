/*
 * Keeps the list of skeletons to play and updates them in turn, each through the engine's guard.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"

namespace platform {

void AnimationSystem::remove(SkeletonAnimation& s) {
    auto it = std::find(skeletons_.begin(), skeletons_.end(), &s);
    if (it == skeletons_.end()) return;
    if (updating_) *it = nullptr;
    else skeletons_.erase(it);
}

void AnimationSystem::frame(float dt, float) {
    updating_ = true;
    // Indexing survives growth of the vector, so a skeleton added by a handler is still reached in
    // this pass.
    for (size_t i = 0; i < skeletons_.size(); ++i)
        if (SkeletonAnimation* s = skeletons_[i]) engine_.guard(*s, [s, dt] { s->update(dt); });
    updating_ = false;
    std::erase(skeletons_, nullptr);
}

} // namespace platform
