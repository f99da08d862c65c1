#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

// Flips the sprite renderer of its object through a sequence of sprites at a fixed frame
// time, once or in a loop. A one-shot pass ends by switching the renderer off.
class CAnimation : public platform::Component {
public:
    std::vector<platform::SpriteRef> TrainSprites;
    float Frametime = 0.0625f;
    bool bLoop = true;

    // Restarts the sequence; an empty sequence is an error.
    void Play(bool loop = false, float speed = 1);
    int FrameIndex() const { return frameIndex; }

    void onCreate() override;
    void onFrame() override;
    static void describe(platform::ComponentDescribe<CAnimation>& d);

private:
    float fTime = 0;
    int frameIndex = 0;
    platform::Ref<platform::SpriteRenderer> spr;
    float fSpeed = 1;
};
