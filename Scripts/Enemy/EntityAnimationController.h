#pragma once
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Callback.h"

// Plays an enemy's skeleton by name per track, and does nothing when asked for the animation
// a track already plays. It belongs to its owner (the enemy's controller): the completions it
// leaves on the skeleton end with the owner.
class EntityAnimationController {
public:
    EntityAnimationController(const platform::Tracked& owner, platform::Ref<platform::SkeletonAnimation> animation,
                              std::string defaultName);

    // A completion action runs at the end of a run that does not loop.
    void Play(const std::string& animName, bool loop, int trackID, platform::Callback<> OnComplete = {});
    void Stop(int trackID);
    const std::string& Current(int trackID) const { return currentAnim.at(trackID); }

private:
    const platform::Tracked& owner;
    platform::Ref<platform::SkeletonAnimation> animation;
    std::vector<std::string> currentAnim;
};
