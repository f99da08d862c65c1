/*
 * Plays tween nodes through one life cycle: playTo starts a node on its first call, renders a
 * time, then marks it completed, while kill or a lost target ends it without completion. A
 * sequence is itself a node whose render calls playTo on its entries with times shifted by their
 * starts. Nodes belong in one place, so add refuses a tween that has started or already joined a
 * sequence.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/ReusedMemory.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {
// Frame times summed in floats land a hair short of a duration they should reach.
constexpr double kTimeSlack = 1e-6;

// Infinite, NaN and negative lengths become 0, so such a node completes the first time it plays.
float validDuration(float d) { return std::isfinite(d) && d > 0 ? d : 0; }
} // namespace

bool runLogged(std::string_view context, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::exception(std::string(context) + e.what());
    } catch (...) {
        Log::exception(std::string(context) + "unknown exception");
    }
    return false;
}

bool targetWithin(const Tracked* target, const SceneObject& root) {
    const SceneObject* o = dynamic_cast<const SceneObject*>(target);
    // A component has no parent chain of its own, so the walk begins at its object.
    if (const auto* c = dynamic_cast<const Component*>(target)) o = &c->object();
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

TweenNode::TweenNode(float duration) : duration_(validDuration(duration)) {}

void TweenNode::playTo(double time) {
    if (!isActive()) return;
    if (!targetAlive()) {
        killed_ = true;
        return;
    }
    if (!started_) {
        started_ = true;
        begin();
    }
    render(std::min(time, static_cast<double>(duration_)));
    // render can run game code that kills this very node; without the check it would still
    // complete.
    if (killed_ || time + kTimeSlack < duration_) return;
    // Set before the callback, so handles already read inactive inside it and a kill there changes
    // nothing.
    completed_ = true;
    // Caught here, a throwing completion of an entry doesn't stop the sequence around it.
    if (completion) runLogged("A tween's completion failed: ", [this] { completion(); });
}

void TweenNode::kill() {
    if (!completed_) killed_ = true;
}

float ValueTween::progress(double time) const {
    float t = duration() > 0 ? static_cast<float>(time / duration()) : 1.0f;
    return easeValue(ease, t);
}

SequenceNode::SequenceNode() : TweenNode(0), entries_(&reusedMemory()) {}

bool SequenceNode::add(const std::shared_ptr<ValueTween>& tween, double start) {
    if (hasStarted() || !isActive()) {
        Log::error("A tween sequence takes no more tweens once it has started");
        return false;
    }
    if (!tween || tween->hasStarted() || !tween->isActive() || tween->inSequence) {
        Log::error("Only a tween that has not started and belongs to no sequence can join a sequence");
        return false;
    }
    start = std::isfinite(start) && start > 0 ? start : 0;
    tween->inSequence = true;
    // upper_bound puts equal starts after those already there: adding 1 to 0, 1, 2 gives 0, 1, new
    // 1, 2.
    auto at =
        std::upper_bound(entries_.begin(), entries_.end(), start, [](double s, const Entry& e) { return s < e.start; });
    entries_.insert(at, {start, tween});
    lastStart_ = start;
    // The furthest end counts: in a sequence of 2 s, a 0.5 s tween at 1 leaves the duration at 2.
    setDuration(std::max(duration(), static_cast<float>(start + tween->duration())));
    return true;
}

bool SequenceNode::targetsWithin(const SceneObject& root) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&root](const Entry& e) { return e.tween->targetsWithin(root); });
}

bool SequenceNode::targetAlive() const {
    // any_of is false for no entries, which would kill an empty sequence instead of completing it.
    return entries_.empty() ||
           std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.tween->targetAlive(); });
}

void SequenceNode::render(double time) {
    for (const Entry& e : entries_) {
        // Entries are sorted, so the first one not yet due ends the loop. Activity is checked each
        // round because an entry's setter or completion may kill the sequence.
        if (!isActive() || time + kTimeSlack < e.start) return;
        e.tween->playTo(time - e.start);
    }
}

} // namespace platform
