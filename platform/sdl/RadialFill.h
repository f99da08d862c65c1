#pragma once
#include <vector>

#include "platform/core/Maths.h"

namespace platform {

// The filled part of a radially filled image, in the unit square of the image (x right,
// y up): a fan around the centre whose first point is the centre. The fill sweeps clockwise
// from the top; fill 1 (or more) gives the whole square, fill 0 (or less, or NaN) nothing.
std::vector<Vec2> radialFillFan(float fill);

} // namespace platform
