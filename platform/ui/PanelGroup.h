#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace platform {

// Settings for a whole subtree of the UI: its opacity multiplies the drawing of the object and
// everything under it; without interaction its controls ignore the pointer (which it still
// stops); without blocking the pointer passes through the subtree to what lies below.
class PanelGroup : public Component {
public:
    float opacity = 1; // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether the enabled groups on the object and its ancestors all let it interact.
    static bool allowsInteraction(const SceneObject& object);

    static void describe(ComponentDescribe<PanelGroup>& d);
};

} // namespace platform
