#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/DrawList.h"

namespace platform {

// A rectangular layout box of the UI. Anchors (0..1 of the parent box) place its reference
// point; the anchored position is the pivot's offset from that point, kept in the object's
// local position so that moving the object by its transform moves the box.
class RectBox : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Size in local units.
    Vec2 size() const;
    // The box in screen pixels (axis aligned; rotation is not applied).
    Rect screenRect() const;

    void onCreate() override;
    static void describe(ComponentDescribe<RectBox>& d);

private:
    // The parent box's size (or the canvas size at the top) in the parent's units.
    Vec2 parentSize() const;
    Vec2 anchorReference() const;
    std::optional<Vec2> initialAnchoredPosition_;
    mutable bool orphanLogged_ = false;
};

// The object's layout box on screen; without a box, an empty rectangle at its position.
Rect screenRectOf(const SceneObject& object);

} // namespace platform
