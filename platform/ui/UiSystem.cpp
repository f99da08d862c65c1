#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/TextLabel.h"

namespace platform {

PLATFORM_REGISTER_SYSTEM(UiSystem, 500);

namespace {
template <class F>
void forEachCanvas(Engine& engine, F&& f) {
    std::vector<Canvas*> canvases;
    for (const auto& scene : engine.loadedScenes())
        for (const auto& root : scene->roots)
            if (root->activeInHierarchy())
                if (auto* c = root->getComponent<Canvas>(); c && c->isActiveAndEnabled()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases) f(*c);
}
} // namespace

void UiSystem::beginFrame() {
    Vec2 screen = engine_.backend().screenSize();
    forEachCanvas(engine_, [screen](Canvas& c) { c.fitTo(screen); });
}

void UiSystem::collectDraws(DrawList& draws) {
    forEachCanvas(engine_, [&](Canvas& c) { drawTree(c.object(), draws); });
}

void UiSystem::drawTree(const SceneObject& o, DrawList& draws) const {
    if (!o.activeInHierarchy()) return;
    if (auto* label = o.getComponent<TextLabel>(); label && label->isActiveAndEnabled() && !label->text.empty()) {
        UiDraw d;
        d.kind = UiDraw::Kind::Text;
        float scale = o.lossyScale().y;
        if (auto* box = o.getComponent<RectBox>()) d.rect = box->screenRect();
        else {
            Vec3 p = o.position();
            d.rect = {p.x, p.y, 0, 0};
        }
        d.text = label->text;
        d.fontSize = label->fontSize * scale;
        d.color = label->color;
        d.align = label->align;
        d.source = o.name();
        draws.ui.push_back(std::move(d));
    }
    for (const auto& child : o.children()) drawTree(*child, draws);
}

} // namespace platform
