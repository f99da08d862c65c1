#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace platform {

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
    sortByOrder(draws.world, first);
}

// Stable: the place a drawing was collected at decides between equal orders. Through buffers
// of its own, as std::stable_sort takes a new one on every call.
void RenderSystem::sortByOrder(std::vector<WorldDraw>& world, size_t first) {
    byOrder_.clear();
    for (size_t i = first; i < world.size(); ++i) byOrder_.emplace_back(world[i].order, i);
    std::sort(byOrder_.begin(), byOrder_.end());
    sorted_.clear();
    for (const auto& [order, i] : byOrder_) sorted_.push_back(std::move(world[i]));
    std::move(sorted_.begin(), sorted_.end(), world.begin() + static_cast<std::ptrdiff_t>(first));
}

} // namespace platform
