#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;
class SkeletonAnimation;

// Plays the enabled skeletons on game time, in the order they were enabled; their event and
// completion handlers run inside this update.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}

    void add(SkeletonAnimation& s) { skeletons_.push_back(&s); }
    void remove(SkeletonAnimation& s);

    void frame(float dt, float unscaledDt) override;

private:
    Engine& engine_;
    // Handlers may enable and disable skeletons while the update runs: a removed one leaves
    // an empty slot until the update ends.
    std::vector<SkeletonAnimation*> skeletons_;
    bool updating_ = false;
};

} // namespace platform
