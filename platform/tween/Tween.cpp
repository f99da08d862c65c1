/*
 * Fills sequences through weak handles. append, join and insert differ just in the start time they
 * work out; place locks the node, and SequenceNode::add makes the remaining checks.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"

namespace platform {

TweenSequence& TweenSequence::append(const Tween& tween) {
    auto n = node_.lock();
    place(tween, n ? n->duration() : 0);
    return *this;
}

TweenSequence& TweenSequence::join(const Tween& tween) {
    auto n = node_.lock();
    // With tweens placed at 0 and then 2, join starts the next at 2.
    place(tween, n ? n->lastStart() : 0);
    return *this;
}

TweenSequence& TweenSequence::insert(float at, const Tween& tween) {
    place(tween, at);
    return *this;
}

void TweenSequence::place(const Tween& tween, double start) {
    auto n = node_.lock();
    if (!n) {
        Log::error("A tween cannot join a sequence that has ended or was never made");
        return;
    }
    n->add(tween.node_.lock(), start);
}

} // namespace platform
