#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;

// Runs f, logging what it throws at exception level after `context`; false when it threw.
bool runLogged(std::string_view context, const std::function<void()>& f);
// Whether a tween's target (a scene object or a component) lives in the tree under root.
bool targetWithin(const Tracked* target, const SceneObject& root);

// A tween or a sequence as the tween system plays it. Game code holds Tween and TweenSequence
// handles instead, which read as inactive once the node has ended.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Moves the node to a time of its own timeline (seconds from its start), starting it first
    // when needed; completes it, once, when the time reaches its duration. A node whose target
    // was destroyed ends quietly.
    void playTo(double time);
    // Stops where it stands, without completing; nothing once it has ended.
    void kill();
    bool isActive() const { return !killed_ && !completed_; }
    bool hasStarted() const { return started_; }
    float duration() const { return duration_; }
    // Whether it moves something in the tree under root.
    virtual bool targetsWithin(const SceneObject& root) const {
        (void)root;
        return false;
    }
    // False once what it moves is destroyed; it then ends quietly.
    virtual bool targetAlive() const { return true; }

    Callback<> completion;
    bool realTime = false;
    // Placed in a sequence, which plays it from then on.
    bool inSequence = false;
    // Kept by the tween system for the nodes it plays itself.
    uint64_t createdFrame = 0;
    double elapsed = 0;

protected:
    explicit TweenNode(float duration);
    void setDuration(float d) { duration_ = d; }
    // Takes the start values, at the first time the node plays.
    virtual void begin() {}
    virtual void render(double time) = 0;

private:
    float duration_;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

// A tween of one value from where it stands when it starts to an end value.
class ValueTween : public TweenNode {
public:
    Ease ease = kDefaultEase;

protected:
    explicit ValueTween(float duration) : TweenNode(duration) {}
    // Eased progress 0..1 at a time; a tween of no length is at its end at once.
    float progress(double time) const;
};

// Tweens placed on one timeline, each from its own start time.
class SequenceNode final : public TweenNode {
public:
    SequenceNode();
    // Places a tween at a time; false (and logged) for a tween that cannot join.
    bool add(const std::shared_ptr<ValueTween>& tween, double start);
    // When the last placed tween starts (0 for none), for joining.
    double lastStart() const { return lastStart_; }
    bool targetsWithin(const SceneObject& root) const override;
    // While any of its tweens has something left to move (or it holds none).
    bool targetAlive() const override;

private:
    struct Entry {
        double start;
        std::shared_ptr<ValueTween> tween;
    };
    void render(double time) override;
    std::pmr::vector<Entry> entries_; // by start time, in the order placed
    double lastStart_ = 0;
};

} // namespace platform
