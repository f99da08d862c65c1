#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPainter.h"

namespace platform {

PLATFORM_REGISTER_SYSTEM(UiSystem, 500);

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> list;
    for (const auto& scene : engine_.loadedScenes())
        for (const auto& root : scene->roots)
            if (root->activeInHierarchy())
                if (auto* c = root->getComponent<Canvas>(); c && c->isActiveAndEnabled()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return list;
}

std::vector<Canvas*> UiSystem::fittedCanvases() const {
    auto list = canvases();
    Vec2 screen = engine_.backend().screenSize();
    for (Canvas* c : list) c->fitTo(screen);
    return list;
}

void UiSystem::beginFrame() {
    pointers_.dispatch(engine_, engine_.system<InputSystem>().pointerEvents(), fittedCanvases());
}

// Fitted again: a canvas made during the frame is drawn in place at once.
void UiSystem::collectDraws(DrawList& draws) {
    for (Canvas* c : fittedCanvases()) paintCanvas(*c, draws);
}

} // namespace platform
