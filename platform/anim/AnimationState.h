#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/TrackEntry.h"

namespace platform {

// The tracks of a skeleton: each plays at most one animation, a track entry. Updates advance
// every entry, in track order, running its event and completion handlers as its runs pass them.
class AnimationState {
public:
    explicit AnimationState(const std::vector<AnimationClip>& animations) : animations_(animations) {}

    // Replaces what the track plays (the old entry completes no more) with the named animation
    // from its start. Throws std::invalid_argument for a name the skeleton does not have.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    // Stops the track; its entry completes no more.
    void clearTrack(int track);
    // What the track plays; none when it is empty.
    std::shared_ptr<TrackEntry> current(int track) const;
    const std::vector<std::shared_ptr<TrackEntry>>& tracks() const { return tracks_; }

    // Advances every entry by dt seconds times its own time scale. Entries that a handler sets
    // during the update start at the next one.
    void update(float dt);

private:
    // Runs the handlers of the runs passed between the entry's old and new time; stops as soon
    // as a handler replaces or clears the entry.
    void advance(const std::shared_ptr<TrackEntry>& entry, double dt);
    bool isCurrent(const std::shared_ptr<TrackEntry>& entry) const;

    const std::vector<AnimationClip>& animations_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    bool updating_ = false;
};

} // namespace platform
