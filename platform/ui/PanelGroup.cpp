/*
 * Describes the group's settings and answers whether an object may interact, by walking up its
 * ancestors.
 */
#include "platform/ui/PanelGroup.h"

#include "platform/core/Engine.h"

namespace platform {

void PanelGroup::describe(ComponentDescribe<PanelGroup>& d) {
    d.field("opacity", &PanelGroup::opacity)
        .field("interactable", &PanelGroup::interactable)
        .field("blocksRaycasts", &PanelGroup::blocksRaycasts);
}

bool PanelGroup::allowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        auto* g = o->getComponent<PanelGroup>();
        // One enabled group that forbids interaction is enough; a group nearer the object can't
        // allow it again.
        if (g && g->isActiveAndEnabled() && !g->interactable) return false;
    }
    return true;
}

} // namespace platform
