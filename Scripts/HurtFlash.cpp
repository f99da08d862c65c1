/*
 * Restarts a two-step tint tween, with the caller's sequence as the memory between hits.
 */
#include "HurtFlash.h"

#include "platform/tween/Tweens.h"

using namespace platform;

void HurtFlash(TweenSequence& running, MaterialOwner& drawer, Color color) {
    // Must come before the assignment, which overwrites the handle to the old sequence.
    running.kill();
    running = Tweens::sequence()
                  .append(Tweens::materialColor(drawer, "_Tint", color, 0))
                  .append(Tweens::materialColor(drawer, "_Tint", Color::clear(), 0.25f));
}
