#pragma once
#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;
class SceneObject;

// Lays the canvases over the screen each frame and draws their trees: parents before
// children, so later siblings and children are on top.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void beginFrame() override;
    void collectDraws(DrawList& draws) override;

private:
    void drawTree(const SceneObject& o, DrawList& draws) const;
    Engine& engine_;
};

} // namespace platform
