/*
 * Bakes the mesh from the described fields in onCreate and nowhere else, so a later change to a
 * field leaves the mesh as it was. When the bake fails, the navigation system is not called and
 * keeps the mesh it had.
 */
#include "platform/nav/NavMeshSurface.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavigationSystem.h"

namespace platform {

void NavMeshSurface::describe(ComponentDescribe<NavMeshSurface>& d) {
    d.field("area", &NavMeshSurface::area)
        .field("obstacles", &NavMeshSurface::obstacles)
        .field("agentRadius", &NavMeshSurface::agentRadius)
        .field("cellSize", &NavMeshSurface::cellSize);
}

void NavMeshSurface::onCreate() {
    std::string whyNot;
    NavMeshPtr mesh = buildNavMesh({area, obstacles, agentRadius, cellSize}, whyNot);
    if (!mesh) {
        Log::error("NavMeshSurface on '" + object().name() + "' has no nav mesh: " + whyNot);
        return;
    }
    Engine::current().system<NavigationSystem>().setNavMesh(*this, std::move(mesh));
}

// Has no effect once another surface's mesh has replaced this one, as the system compares owners
// first.
void NavMeshSurface::onDestroy() { Engine::current().system<NavigationSystem>().clearNavMesh(*this); }

} // namespace platform
