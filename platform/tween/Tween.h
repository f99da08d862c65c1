#pragma once
#include <memory>
#include <utility>

#include "platform/core/Callback.h"
#include "platform/tween/TweenNode.h"

namespace platform {

// What every tween handle offers. A handle reads as inactive once its tween has completed or was
// killed, or when it never held one; killing it then does nothing.
template <class Self, class Node>
class TweenControls {
public:
    bool isActive() const {
        auto n = node_.lock();
        return n && n->isActive();
    }
    // Stops where it stands, without completing.
    void kill() {
        if (auto n = node_.lock()) n->kill();
    }
    float duration() const {
        auto n = node_.lock();
        return n ? n->duration() : 0;
    }
    // Runs once, when the tween reaches its end: never when it is killed, nor when its target is
    // destroyed first (the tween then ends quietly). Tied to an engine thing, it does nothing once
    // that thing is gone.
    Self& onComplete(Callback<> f) {
        if (auto n = node_.lock()) n->completion = std::move(f);
        return self();
    }
    // Real time runs on while the game is paused; game time (the default) stops with it.
    // A tween inside a sequence follows the sequence.
    Self& setUpdateRealTime(bool realTime = true) {
        if (auto n = node_.lock()) n->realTime = realTime;
        return self();
    }

protected:
    TweenControls() = default;
    explicit TweenControls(const std::shared_ptr<Node>& node) : node_(node) {}
    std::weak_ptr<Node> node_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A handle to one tween, made by the functions of Tweens.h.
class Tween : public TweenControls<Tween, ValueTween> {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<ValueTween>& node) : TweenControls(node) {}
    Tween& setEase(Ease ease) {
        if (auto n = node_.lock()) n->ease = ease;
        return *this;
    }

private:
    friend class TweenSequence;
};

// A handle to tweens played on one timeline; made by Tweens::sequence() and filled in the same
// frame, before it starts playing. Filling a sequence that has started, or with a tween that has
// started or already belongs to a sequence, is refused and logged.
class TweenSequence : public TweenControls<TweenSequence, SequenceNode> {
public:
    TweenSequence() = default;
    explicit TweenSequence(const std::shared_ptr<SequenceNode>& node) : TweenControls(node) {}

    // After everything placed so far.
    TweenSequence& append(const Tween& tween);
    // Together with the tween placed last.
    TweenSequence& join(const Tween& tween);
    // At a time from the start of the sequence.
    TweenSequence& insert(float at, const Tween& tween);

private:
    void place(const Tween& tween, double start);
};

} // namespace platform
