#pragma once
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// Draws a DrawList offscreen with SDL's software renderer; needs no display. The UI, laid out
// for draws.screen, is scaled to the picture's size. Nothing (logged) for a size outside
// 1..8192 pixels a side.
SurfacePtr renderToSurface(const DrawList& draws, Vec2 size);
// The same picture written as a PNG file; false (logged) when it could not be made or written.
bool renderToPng(const DrawList& draws, Vec2 size, const std::string& path);

} // namespace platform
