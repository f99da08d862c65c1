#pragma once
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/EnumNames.h"

namespace platform {

// Where a canvas lays out its UI: over the screen, or in the world among the sprites.
enum class CanvasSpace { Screen, World };

inline constexpr EnumName<CanvasSpace> kCanvasSpaceNames[] = {{CanvasSpace::Screen, "Screen"},
                                                              {CanvasSpace::World, "World"}};
constexpr std::span<const EnumName<CanvasSpace>> EnumNamesOf(CanvasSpace) { return kCanvasSpaceNames; }

// Root of a UI tree.
// A screen canvas: its layout space is the reference resolution scaled to match the screen's
// width (or height): with the width matched, one canvas unit is screen width / reference width
// pixels. The canvas object's transform maps canvas units to screen pixels, so every UI object's
// world position is a screen position.
// A world canvas (a bar over a unit): its layout space is the reference resolution in the
// canvas object's own units, placed, scaled and moved by its transform like any world object,
// and seen through the main camera. It is drawn over the world and under the screen canvases,
// and takes no pointer input.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0; // 0: width, 1: height
    int sortOrder = 0;

    float scaleFactor(Vec2 screen) const;
    // Size of the canvas in canvas units for a screen (a world canvas's does not depend on it).
    Vec2 size(Vec2 screen) const;
    void fitTo(Vec2 screen);

    // A root screen canvas is laid over the screen as soon as it is switched on, so that the
    // starts of its UI, which run before the first frame's fitting, already see screen positions.
    void onEnable() override;
    void onDisable() override;
    static void describe(ComponentDescribe<Canvas>& d);
};

} // namespace platform
