#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/ui/PointerDispatch.h"

namespace platform {

class Canvas;
class Engine;

// The UI. At the start of each frame it lays the screen canvases over the screen (and again at
// its end, so that canvases made meanwhile are laid out whether the frame is drawn) and hands the
// frame's pointer events to the UI's handlers, so that controls have seen the input before any
// step runs; at drawing time it draws the world canvases through the main camera, then the
// screen canvases, each kind by its sort order.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void beginFrame() override;
    void afterFrame() override;
    void collectDraws(DrawList& draws) override;

    // Canvases tell the system when they are switched on and off, so that finding them costs
    // nothing per scene object.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

private:
    // The switched-on screen canvases at the top of their trees, in drawing order, laid over
    // the screen; drawn as the last call left them.
    const std::vector<Canvas*>& fittedCanvases();
    // The switched-on world canvases that no other canvas holds, in drawing order.
    const std::vector<Canvas*>& worldCanvases();
    Engine& engine_;
    PointerDispatch pointers_;
    std::vector<Canvas*> enabled_;
    std::vector<Canvas*> fitted_;
    std::vector<Canvas*> world_;
};

} // namespace platform
