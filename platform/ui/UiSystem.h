#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/ui/PointerDispatch.h"

namespace platform {

class Canvas;
class Engine;

// The screen-space UI. At the start of each frame it lays the canvases over the screen and
// hands the frame's pointer events to the UI's handlers, so that controls have seen the input
// before any step runs; at drawing time it draws the canvases by their sort order.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void beginFrame() override;
    void collectDraws(DrawList& draws) override;

private:
    // The active canvases at the top of the loaded scenes, in drawing order.
    std::vector<Canvas*> canvases() const;
    // The same, laid over the screen.
    std::vector<Canvas*> fittedCanvases() const;
    Engine& engine_;
    PointerDispatch pointers_;
};

} // namespace platform
