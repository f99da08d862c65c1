#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/ReusedMemory.h"

namespace platform {
namespace {
// Runs shorter than this count as empty: they complete once per update, whatever its length,
// so that a tiny duration in the data cannot make an update run without end.
constexpr double kShortestRun = 1e-3;
constexpr int kMaxTracks = 32;

void checkTrack(int track) {
    if (track < 0 || track >= kMaxTracks)
        throw std::invalid_argument("track " + std::to_string(track) + " is outside 0.." +
                                    std::to_string(kMaxTracks - 1));
}

// Runs a handler of an entry from a copy (which allocates nothing): the handler may replace
// or clear itself on the entry.
template <class Handler, class... Args>
void runHandler(const Handler& slot, Args&... args) {
    Handler handler = slot;
    handler(args...);
}
} // namespace

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    checkTrack(track);
    auto clip =
        std::find_if(animations_.begin(), animations_.end(), [name](const AnimationClip& c) { return c.name == name; });
    if (clip == animations_.end()) throw std::invalid_argument("no animation '" + std::string(name) + "'");
    auto entry = makeReused<TrackEntry>(track, static_cast<size_t>(clip - animations_.begin()), *clip, loop);
    entry->setThisUpdate_ = updating_;
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    tracks_[static_cast<size_t>(track)] = entry;
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)].reset();
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

bool AnimationState::isCurrent(const std::shared_ptr<TrackEntry>& entry) const {
    return static_cast<size_t>(entry->track_) < tracks_.size() && tracks_[static_cast<size_t>(entry->track_)] == entry;
}

void AnimationState::update(float dt) {
    // Entries set by handlers wait for the next update, also when an exception ends this one.
    struct EndOfUpdate {
        AnimationState& state;
        ~EndOfUpdate() {
            state.updating_ = false;
            for (auto& e : state.tracks_)
                if (e) e->setThisUpdate_ = false;
        }
    } endOfUpdate{*this};
    updating_ = true;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = tracks_[i];
        if (!entry || entry->setThisUpdate_) continue;
        double step = static_cast<double>(dt) * std::max(0.0f, entry->timeScale);
        advance(entry, std::isfinite(step) ? step : 0.0);
    }
}

void AnimationState::advance(const std::shared_ptr<TrackEntry>& entry, double dt) {
    TrackEntry& e = *entry;
    const double start = e.time_;
    const double end = start + dt;
    const double length = e.length_;
    const bool first = !e.played_;
    e.time_ = end;
    e.played_ = true;

    auto complete = [&] {
        runHandler(e.onComplete, e);
        return isCurrent(entry);
    };
    // Events of the run within (lo, hi], or [lo, hi] for the entry's very first moment.
    auto fireEvents = [&](double lo, double hi, bool fromStart) {
        for (size_t k = 0; k < animations_[e.clip_].events.size(); ++k) {
            double t = animations_[e.clip_].events[k].time;
            if (t > hi || t < lo || (t == lo && !fromStart)) continue;
            AnimationEvent event = animations_[e.clip_].events[k];
            runHandler(e.onEvent, e, event);
            if (!isCurrent(entry)) return false;
        }
        return true;
    };

    if (length < kShortestRun) {
        if (e.loop_ || first) complete();
        return;
    }
    if (!e.loop_) {
        if (start >= length) return;
        if (fireEvents(start, std::min(end, length), first) && end >= length) complete();
        return;
    }
    for (double run = std::floor(start / length);; run += 1) {
        double runStart = run * length;
        if (!fireEvents(start - runStart, std::min(end - runStart, length), first && run == 0)) return;
        double runEnd = runStart + length;
        if (runEnd > end) return;
        if (runEnd > start && !complete()) return;
    }
}

} // namespace platform
