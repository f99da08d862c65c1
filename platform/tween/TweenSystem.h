#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;
class TweenNode;

// Plays the tweens and sequences once per frame, each on game time or real time. A tween made
// in a frame before this update starts in it, at its start values, and counts time from the next
// frame on; one made after it counts the next frame's time at once. Either way it ends one
// duration after it was made.
class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine);
    void frame(float dt, float unscaledDt) override;

    void play(const std::shared_ptr<TweenNode>& node);
    // Tweens and sequences playing on their own (not inside a sequence).
    size_t playingCount() const;
    // Kills, without completing, every tween and sequence that moves something in the tree.
    void stopActivitiesWithin(const SceneObject& root) override;

private:
    // Room for the flashes of a swarm struck at once: a new peak of hits allocates nothing.
    static constexpr size_t kRoomForPlaying = 1024;
    Engine& engine_;
    std::vector<std::shared_ptr<TweenNode>> playing_;
    std::vector<std::shared_ptr<TweenNode>> added_; // made since the last update began
};

} // namespace platform
