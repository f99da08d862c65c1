#pragma once
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

// Sets a fixed draw order once, when its object starts, for objects whose order never changes
// (the ground, the rails, marks and shadows under what walks over them).
class Depth2DStart : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    int order = 0;

    void onStart() override;
    static void describe(platform::ComponentDescribe<Depth2DStart>& d);
};
