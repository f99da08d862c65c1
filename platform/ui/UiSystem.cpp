#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPainter.h"

namespace platform {

void UiSystem::addCanvas(Canvas& canvas) {
    if (std::find(enabled_.begin(), enabled_.end(), &canvas) == enabled_.end()) enabled_.push_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    for (auto* list : {&enabled_, &fitted_, &world_}) std::erase(*list, &canvas);
}

namespace {
// Each placed after those of its sort order so far, which keeps the order they were enabled in
// (std::stable_sort would allocate every frame).
void insertBySortOrder(std::vector<Canvas*>& list, Canvas* c) {
    auto bySortOrder = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    list.insert(std::upper_bound(list.begin(), list.end(), c, bySortOrder), c);
}

bool heldByCanvas(const Canvas& c) {
    for (const SceneObject* o = c.object().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}
} // namespace

const std::vector<Canvas*>& UiSystem::fittedCanvases() {
    fitted_.clear();
    for (Canvas* c : enabled_)
        if (c->space == CanvasSpace::Screen && !c->object().parent()) insertBySortOrder(fitted_, c);
    Vec2 screen = engine_.backend().screenSize();
    for (Canvas* c : fitted_) c->fitTo(screen);
    return fitted_;
}

void UiSystem::beginFrame() {
    pointers_.dispatch(engine_, engine_.system<InputSystem>().pointerEvents(), fittedCanvases());
}

// Canvases made during the frame are laid over the screen by its end, whether it is drawn or not.
void UiSystem::afterFrame() { fittedCanvases(); }

const std::vector<Canvas*>& UiSystem::worldCanvases() {
    world_.clear();
    for (Canvas* c : enabled_)
        if (c->space == CanvasSpace::World && !heldByCanvas(*c)) insertBySortOrder(world_, c);
    return world_;
}

// The screen canvases as the frame's end laid them out (a canvas made during the frame
// included): drawing fits nothing itself, so a frame plays alike drawn or not.
void UiSystem::collectDraws(DrawList& draws) {
    if (const Camera* camera = Camera::main()) {
        UiProjection view = UiProjection::through(*camera, draws.screen);
        for (Canvas* c : worldCanvases()) paintCanvas(*c, draws, view);
    }
    for (Canvas* c : fitted_) paintCanvas(*c, draws);
}

} // namespace platform
