/*
 * Remembers the name last asked for on each track and passes a request on to the skeleton only
 * when that name changes.
 */
#include "Enemy/EntityAnimationController.h"

using namespace platform;

EntityAnimationController::EntityAnimationController(const Tracked& o, Ref<SkeletonAnimation> a,
                                                     std::string defaultName)
    : owner(o), animation(std::move(a)), currentAnim{std::move(defaultName)} {}

void EntityAnimationController::Play(const std::string& animName, bool loop, int trackID, Callback<> OnComplete) {
    if (trackID < 0) return;
    while (static_cast<size_t>(trackID) >= currentAnim.size()) currentAnim.emplace_back();
    // A repeated name returns here, before its loop flag or OnComplete is looked at, so callers
    // may ask every frame without restarting the animation.
    if (currentAnim[trackID] == animName) return;
    currentAnim[trackID] = animName;
    SkeletonAnimation* skeleton = animation.get();
    if (!skeleton) return;
    auto entry = skeleton->state().setAnimation(trackID, animName, loop);
    entry->onComplete = {owner, [this, loop, trackID, OnComplete](TrackEntry&) {
                             if (loop) return;
                             OnComplete();
                             // Forgetting the finished name lets the same one-shot be played
                             // again.
                             currentAnim[trackID] = "";
                         }};
}

void EntityAnimationController::Stop(int trackID) {
    if (auto* skeleton = animation.get()) skeleton->state().clearTrack(trackID);
}
