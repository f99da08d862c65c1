/*
 * Advances the nodes once per frame. New nodes wait in added_ until frame moves them to playing_,
 * adds the frame's time and calls playTo; ended ones are dropped after the loop. Nodes inside a
 * sequence are passed over, since the sequence plays them.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/tween/TweenNode.h"

namespace platform {

namespace {
bool playsOnItsOwn(const TweenNode& n) { return n.isActive() && !n.inSequence; }
} // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    playing_.reserve(kRoomForPlaying);
    added_.reserve(kRoomForPlaying);
}

void TweenSystem::play(const std::shared_ptr<TweenNode>& node) {
    node->createdFrame = engine_.clock().frameCount();
    added_.push_back(node);
}

size_t TweenSystem::playingCount() const {
    auto count = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& n) { return playsOnItsOwn(*n); });
    };
    return static_cast<size_t>(count(playing_) + count(added_));
}

void TweenSystem::stopActivitiesWithin(const SceneObject& root) {
    // Both lists are searched, as a tween made since the last update is still in added_.
    for (const auto* list : {&playing_, &added_})
        for (const auto& n : *list)
            if (playsOnItsOwn(*n) && n->targetsWithin(root)) n->kill();
}

void TweenSystem::frame(float dt, float unscaledDt) {
    playing_.insert(playing_.end(), added_.begin(), added_.end());
    added_.clear();
    uint64_t now = engine_.clock().frameCount();
    // Tweens made by completions while this runs wait in added_ for the next frame.
    for (size_t i = 0; i < playing_.size(); ++i) {
        TweenNode& n = *playing_[i];
        if (!playsOnItsOwn(n)) continue;
        // A node made in frame 10 before this update keeps elapsed 0 now; one made after it first
        // gets here in frame 11 and counts that frame's time.
        if (n.createdFrame != now) n.elapsed += n.realTime ? unscaledDt : dt;
        if (!runLogged("A tween failed and was stopped: ", [&n] { n.playTo(n.elapsed); })) n.kill();
    }
    std::erase_if(playing_, [](const auto& n) { return !playsOnItsOwn(*n); });
}

} // namespace platform
