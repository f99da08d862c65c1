#pragma once
#include "platform/render/DrawList.h"

namespace platform {

class Camera;
class Canvas;

// How a canvas's own positions become screen pixels: unchanged for a screen canvas, through a
// camera for a world canvas.
struct UiProjection {
    Vec2 origin{};   // the canvas position that lands on the screen's bottom left
    float scale = 1; // screen pixels per unit of the canvas's positions
    static UiProjection through(const Camera& camera, Vec2 screen);
    Rect map(Rect r) const;
};

// Appends a canvas's images and texts to the draw list in tree order, parents before children
// (so later siblings and children are on top), an object's image before its text; panel groups'
// opacities multiply down the tree.
void paintCanvas(const Canvas& canvas, DrawList& draws, const UiProjection& projection = {});

} // namespace platform
