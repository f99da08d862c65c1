/*
 * Works out how long an animation runs and which frame a moment falls on, and reads clips and
 * their events from JSON. The reader reports bad data through the context, using length() to check
 * the timing once the fields are in.
 */
#include "platform/anim/AnimationClip.h"

#include <cmath>
#include <type_traits>

namespace platform {

float AnimationClip::length() const {
    if (duration > 0) return duration;
    return frameTime > 0 ? frameTime * static_cast<float>(frames.size()) : 0.0f;
}

int AnimationClip::frameAt(double time) const {
    if (frames.empty()) return -1;
    int last = static_cast<int>(frames.size()) - 1;
    // Without a frame time the frames share the run: 4 frames over 1 second give steps of 0.25, so
    // time 0.6 lands on index 2.
    double step = frameTime > 0 ? frameTime : length() / static_cast<double>(frames.size());
    // Written as negations so that NaN also ends at frame 0.
    if (!(step > 0) || !(time > 0)) return 0;
    // A hair of slack so that summed frame times land on the frame they reach.
    double index = std::floor(time / step + 1e-6);
    return index >= last ? last : static_cast<int>(index);
}

void FieldCodec<AnimationEvent>::read(const JsonValue& j, AnimationEvent& out, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("time") ||
        !j["time"].is_number()) {
        ctx.error("an animation event needs {\"time\": seconds, \"name\": text}");
        return;
    }
    out.name = j["name"].get<std::string>();
    out.time = j["time"].get<float>();
}

void FieldCodec<AnimationClip>::read(const JsonValue& j, AnimationClip& out, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        ctx.error("an animation needs a \"name\"");
        return;
    }
    out.name = j["name"].get<std::string>();
    // A key that is absent leaves the field as it was.
    auto member = [&](const char* key, auto& value) {
        using Value = std::remove_reference_t<decltype(value)>;
        if (auto it = j.find(key); it != j.end()) FieldCodec<Value>::read(*it, value, ctx);
    };
    member("frames", out.frames);
    member("frameTime", out.frameTime);
    member("duration", out.duration);
    member("events", out.events);
    // Must follow the members above, since length() depends on frames, frameTime and duration
    // together.
    if (!(out.length() > 0)) ctx.error("the animation '" + out.name + "' needs a positive duration or frame time");
    for (const auto& e : out.events)
        if (e.time < 0 || e.time > out.length())
            ctx.error("the event '" + e.name + "' of the animation '" + out.name + "' lies outside its run");
}

} // namespace platform
