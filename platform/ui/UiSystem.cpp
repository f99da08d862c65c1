#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPainter.h"

namespace platform {

void UiSystem::addCanvas(Canvas& canvas) {
    if (std::find(enabled_.begin(), enabled_.end(), &canvas) == enabled_.end()) enabled_.push_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), &canvas), enabled_.end());
}

const std::vector<Canvas*>& UiSystem::fittedCanvases() {
    // Each placed after those of its sort order so far, which keeps the order they were enabled
    // in (std::stable_sort would allocate every frame).
    auto bySortOrder = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    fitted_.clear();
    for (Canvas* c : enabled_)
        if (!c->object().parent()) fitted_.insert(std::upper_bound(fitted_.begin(), fitted_.end(), c, bySortOrder), c);
    Vec2 screen = engine_.backend().screenSize();
    for (Canvas* c : fitted_) c->fitTo(screen);
    return fitted_;
}

void UiSystem::beginFrame() {
    pointers_.dispatch(engine_, engine_.system<InputSystem>().pointerEvents(), fittedCanvases());
}

// Fitted again: a canvas made during the frame is drawn in place at once.
void UiSystem::collectDraws(DrawList& draws) {
    for (Canvas* c : fittedCanvases()) paintCanvas(*c, draws);
}

} // namespace platform
