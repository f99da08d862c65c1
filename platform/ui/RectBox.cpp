/*
 * Works out a UI box's size and place from its anchors, pivot and size delta, afresh on each
 * query. Both size() and anchorReference() start from parentSize(), which asks a parent box for
 * its own size(), so a query climbs through the enclosing boxes. The position is held by the
 * object's transform, and the anchored position is converted from and to it.
 */
#include "platform/ui/RectBox.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectBox::describe(ComponentDescribe<RectBox>& d) {
    d.field("anchorMin", &RectBox::anchorMin)
        .field("anchorMax", &RectBox::anchorMax)
        .field("pivot", &RectBox::pivot)
        .field("sizeDelta", &RectBox::sizeDelta)
        .field("anchoredPosition", &RectBox::initialAnchoredPosition_);
}

void RectBox::onCreate() {
    // The editor value places the box once; from then on the transform holds it.
    if (initialAnchoredPosition_) setAnchoredPosition(*initialAnchoredPosition_);
}

Vec2 RectBox::parentSize() const {
    SceneObject* p = object().parent();
    if (!p) return {0, 0};
    if (auto* box = p->getComponent<RectBox>()) return box->size();
    if (auto* canvas = p->getComponent<Canvas>()) return canvas->size(Engine::current().backend().screenSize());
    if (!orphanLogged_)
        Log::error("RectBox on '" + object().name() + "': its parent has no layout box or canvas to size it");
    // Layout is queried again and again, so the error is logged once per box; the flag is mutable
    // because the queries are const.
    orphanLogged_ = true;
    return {0, 0};
}

// With a parent 800 wide, anchors 0 and 1 and a sizeDelta of -20 give 780; equal anchors leave
// sizeDelta alone.
Vec2 RectBox::size() const {
    Vec2 ps = parentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Measured from the parent's pivot: a parent 200 wide with pivot 0.5 starts at -100, so anchors 0
// and 0.5 lie at -100 and 0, and a pivot of 0.5 picks -50. A parent without a box counts as
// centred.
Vec2 RectBox::anchorReference() const {
    SceneObject* p = object().parent();
    Vec2 ps = parentSize();
    Vec2 parentPivot{0.5f, 0.5f};
    if (p)
        if (auto* box = p->getComponent<RectBox>()) parentPivot = box->pivot;
    Vec2 parentMin{-parentPivot.x * ps.x, -parentPivot.y * ps.y};
    Vec2 amin{parentMin.x + anchorMin.x * ps.x, parentMin.y + anchorMin.y * ps.y};
    Vec2 amax{parentMin.x + anchorMax.x * ps.x, parentMin.y + anchorMax.y * ps.y};
    return {lerpf(amin.x, amax.x, pivot.x), lerpf(amin.y, amax.y, pivot.y)};
}

Vec2 RectBox::anchoredPosition() const { return object().localPosition().xy() - anchorReference(); }

void RectBox::setAnchoredPosition(Vec2 p) {
    Vec2 local = anchorReference() + p;
    object().setLocalPosition({local.x, local.y, object().localPosition().z});
}

Rect RectBox::screenRect() const {
    Vec2 s = size();
    Vec3 lo = object().transformPoint({-pivot.x * s.x, -pivot.y * s.y, 0});
    Vec3 hi = object().transformPoint({(1 - pivot.x) * s.x, (1 - pivot.y) * s.y, 0});
    // A negative scale swaps the corners; min and abs keep the size from going negative.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

Rect screenRectOf(const SceneObject& object) {
    if (auto* box = object.getComponent<RectBox>()) return box->screenRect();
    Vec3 p = object.position();
    return {p.x, p.y, 0, 0};
}

} // namespace platform
