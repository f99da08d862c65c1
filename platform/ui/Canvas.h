#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace platform {

// Root of a screen-space UI tree. Its layout space is the reference resolution scaled to match
// the screen's width (or height): with the width matched, one canvas unit is
// screen width / reference width pixels. The canvas object's transform maps canvas units to
// screen pixels, so every UI object's world position is a screen position.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0; // 0: width, 1: height
    int sortOrder = 0;

    float scaleFactor(Vec2 screen) const;
    // Size of the canvas in canvas units for a screen.
    Vec2 size(Vec2 screen) const;
    void fitTo(Vec2 screen);

    // A root canvas is laid over the screen as soon as it is switched on, so that the starts
    // of its UI, which run before the first frame's fitting, already see screen positions.
    void onEnable() override;
    void onDisable() override;
    static void describe(ComponentDescribe<Canvas>& d);
};

} // namespace platform
