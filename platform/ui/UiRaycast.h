#pragma once
#include <vector>

#include "platform/core/Maths.h"

namespace platform {

class Canvas;
class SceneObject;

// The top-most element under a screen point among the pointer's targets (shown images and
// texts that take the pointer, in their layout boxes), skipping panel groups that let the
// pointer through. Canvases are given in drawing order; nothing is hit outside them.
SceneObject* topmostTarget(const std::vector<Canvas*>& canvases, Vec2 screen);

} // namespace platform
