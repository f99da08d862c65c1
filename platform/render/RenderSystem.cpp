#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace platform {

PLATFORM_REGISTER_SYSTEM(RenderSystem, 600);

void RenderSystem::remove(Renderer& r) { std::erase(renderers_, &r); }

void RenderSystem::remove(Camera& c) { std::erase(cameras_, &c); }

Camera* RenderSystem::mainCamera() const {
    auto tagged = std::find_if(cameras_.begin(), cameras_.end(),
                               [](const Camera* c) { return c->object().compareTag("MainCamera"); });
    if (tagged != cameras_.end()) return *tagged;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::collectDraws(DrawList& draws) {
    if (Camera* cam = mainCamera()) draws.camera = cam->view();
    size_t first = draws.world.size();
    for (const Renderer* r : renderers_) r->collect(draws.world);
    std::stable_sort(draws.world.begin() + static_cast<std::ptrdiff_t>(first), draws.world.end(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.order < b.order; });
}

} // namespace platform
