#pragma once
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Callback.h"

namespace platform {

// One animation playing on a track of an AnimationState, from setAnimation until it is replaced
// or its track is cleared. Its handlers run during the skeleton's update; a replaced or cleared
// entry runs none of them again.
class TrackEntry {
public:
    // Handlers are tied to the engine thing they serve and skipped once it is gone.
    using CompleteHandler = Callback<TrackEntry&>;
    using EventHandler = Callback<TrackEntry&, const AnimationEvent&>;

    TrackEntry(int track, size_t clip, const AnimationClip& animation, bool loop)
        : track_(track), clip_(clip), name_(animation.name), length_(animation.length()), loop_(loop) {}

    // Speed of this entry, multiplied with the skeleton's; 0 holds it.
    float timeScale = 1;
    // At the end of every run: once for a single run, at the end of each loop when looping.
    CompleteHandler onComplete;
    // For each animation event that a run passes.
    EventHandler onEvent;

    int trackIndex() const { return track_; }
    const std::string& animationName() const { return name_; }
    // Index of the animation in the skeleton's list.
    size_t animationIndex() const { return clip_; }
    bool loop() const { return loop_; }
    // Seconds of one run.
    float animationLength() const { return length_; }
    // Seconds played, runs summed (after the skeleton's and the entry's time scales).
    double trackTime() const { return time_; }

private:
    friend class AnimationState;
    int track_;
    size_t clip_; // index into the skeleton's animations
    std::string name_;
    float length_;
    bool loop_;
    double time_ = 0;
    bool played_ = false;        // has had an update, so an event at time 0 is behind it
    bool setThisUpdate_ = false; // set by a handler during the update that is running
};

} // namespace platform
