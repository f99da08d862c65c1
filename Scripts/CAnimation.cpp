/*
 * Advances a sprite sequence by accumulated, speed-scaled time. Play sets the mode, speed and
 * first sprite, and onFrame then steps the index and either wraps it or hides the renderer at the
 * end.
 */
#include "CAnimation.h"

#include <stdexcept>

using namespace platform;

void CAnimation::describe(ComponentDescribe<CAnimation>& d) {
    d.field("TrainSprites", &CAnimation::TrainSprites)
        .field("Frametime", &CAnimation::Frametime)
        .field("bLoop", &CAnimation::bLoop);
}

void CAnimation::onCreate() { spr = getComponent<SpriteRenderer>(); }

void CAnimation::Play(bool loop, float speed) {
    if (TrainSprites.empty()) throw std::out_of_range("CAnimation on " + object().name() + " has no sprites to play");
    bLoop = loop;
    frameIndex = 0;
    if (auto* r = spr.get()) {
        r->sprite = TrainSprites[0];
        r->setEnabled(true);
    }
    fSpeed = speed;
}

void CAnimation::onFrame() {
    fTime += Time::deltaTime() * fSpeed;
    // At most one step is taken per call and the excess is kept: with Frametime 0.0625 and 0.15
    // gathered, one step leaves 0.0875 for the next call.
    if (fTime <= Frametime) return;
    fTime -= Frametime;
    ++frameIndex;
    SpriteRenderer* r = spr.get();
    const int count = static_cast<int>(TrainSprites.size());
    // An empty sequence has no frame to show (and no modulo to take).
    if (!r || count == 0) return;
    if (bLoop) {
        frameIndex %= count;
        r->sprite = TrainSprites[frameIndex];
    } else if (frameIndex >= count) {
        // The index keeps growing after this; Play sets it back to 0 and switches the renderer on
        // again.
        r->setEnabled(false);
    } else {
        r->sprite = TrainSprites[frameIndex];
    }
}
