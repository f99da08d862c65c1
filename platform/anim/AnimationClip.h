#pragma once
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace platform {

// A named moment of an animation, reported to the playing track entry when its run passes it.
struct AnimationEvent {
    float time = 0; // seconds into the run
    std::string name;
};

// One animation of a skeleton: sprites shown in turn over one run, and its events.
// In documents: {"name": "Walk_Up", "frames": ["Img/Player/Walk_Up_0", ...], "frameTime": 0.1,
//                "duration": 0.4, "events": [{"time": 0.2, "name": "Hit"}]}
// Either the frame time or the duration may be left out: without a duration a run lasts one
// frame time per frame; without a frame time the frames share the duration evenly. With both,
// the last frame holds until the run ends.
struct AnimationClip {
    std::string name;
    std::vector<std::string> frames; // sprite resource paths; none draws nothing
    float frameTime = 0;
    float duration = 0;
    std::vector<AnimationEvent> events;

    // Seconds of one run.
    float length() const;
    // The frame shown at a time into the run, clamped to the frames; -1 without frames.
    int frameAt(double time) const;
};

template <>
struct FieldCodec<AnimationEvent> {
    static void read(const JsonValue& j, AnimationEvent& out, ReadContext& ctx);
};

template <>
struct FieldCodec<AnimationClip> {
    static void read(const JsonValue& j, AnimationClip& out, ReadContext& ctx);
};

} // namespace platform
