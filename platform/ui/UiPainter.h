#pragma once

namespace platform {

class Canvas;
struct DrawList;

// Appends a canvas's images and texts to the draw list in tree order, parents before children
// (so later siblings and children are on top), an object's image before its text; panel groups'
// opacities multiply down the tree.
void paintCanvas(const Canvas& canvas, DrawList& draws);

} // namespace platform
