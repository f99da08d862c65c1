#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/SlotList.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace platform {

class Engine;
class Camera;

// Keeps the enabled cameras and world drawers, in the order they were enabled, and hands the
// main camera's view and the drawings to the draw list, sorted by draw order (stable, so
// equal orders keep that order).
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Engine&) {}

    void add(Renderer& r) { renderers_.push_back(&r); }
    // At once, however many drawers are enabled (a fan of bullets ends in one frame).
    void remove(Renderer& r) { renderers_.take(r); }
    void add(Camera& c) { cameras_.push_back(&c); }
    void remove(Camera& c);
    Camera* mainCamera() const;

    void collectDraws(DrawList& draws) override;

private:
    void sortByOrder(std::vector<WorldDraw>& world, size_t first);

    SlotList<Renderer*, RendererSlot> renderers_;
    std::vector<Camera*> cameras_;
    // Drawing's own, kept from frame to frame so that sorting allocates nothing once they have
    // grown; nothing of the game reads them.
    std::vector<std::pair<int, size_t>> byOrder_;
    std::vector<WorldDraw> sorted_;
};

} // namespace platform
