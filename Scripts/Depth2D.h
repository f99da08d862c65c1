#pragma once
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

// Keeps the draw order of a moving object in step with its height: lower objects in front.
// One counter shared by every Depth2D throttles the work to one update in three overall.
class Depth2D : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    int offset = 0;

    static std::int64_t Counter() { return counter; }
    void onFrame() override;
    static void describe(platform::ComponentDescribe<Depth2D>& d);

private:
    // 64 bits: a process-wide count of updates that would overflow 32 bits within a day of play.
    static inline std::int64_t counter = 1;
};
