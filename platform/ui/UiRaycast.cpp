/*
 * Finds the pointer's target by walking the painting order in reverse: last canvas first, then
 * last child first, with an object tested after its children. The first hit ends the search. An
 * inactive object, or an enabled group that does not block raycasts, takes its whole subtree out
 * of it.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {
bool isTarget(const SceneObject& o) {
    const auto* image = o.getComponent<Image>();
    if (image && image->isActiveAndEnabled() && image->raycastTarget) return true;
    const auto* label = o.getComponent<TextLabel>();
    return label && label->isActiveAndEnabled() && label->raycastTarget && !label->text.empty();
}

// Children are drawn over their parent and later siblings over earlier ones: search backwards.
SceneObject* topmostIn(SceneObject& o, Vec2 p) {
    if (!o.activeInHierarchy()) return nullptr;
    const auto* group = o.getComponent<PanelGroup>();
    if (group && group->isActiveAndEnabled() && !group->blocksRaycasts) return nullptr;
    const auto& children = o.children();
    // Children are searched before this object's own box is looked at, so a child reaching outside
    // its parent can still be hit there.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = topmostIn(**it, p)) return hit;
    const auto* box = o.getComponent<RectBox>();
    return box && isTarget(o) && box->screenRect().contains(p) ? &o : nullptr;
}
} // namespace

SceneObject* topmostTarget(const std::vector<Canvas*>& canvases, Vec2 screen) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (SceneObject* hit = topmostIn((*it)->object(), screen)) return hit;
    return nullptr;
}

} // namespace platform
