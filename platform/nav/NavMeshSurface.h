#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/nav/NavRect.h"

namespace platform {

// The battle map's walkable ground: a rectangle with rectangular obstacles cut out. It bakes
// its nav mesh when created (with its scene) and hands it to the navigation system; the mesh
// goes with the surface.
class NavMeshSurface : public Component {
public:
    NavRect area{{0, 0}, {60, 60}};
    std::vector<NavRect> obstacles;
    // Agents of this radius fit along every edge of the mesh.
    float agentRadius = 0.5f;
    float cellSize = 0.2f;

    void onCreate() override;
    void onDestroy() override;
    static void describe(ComponentDescribe<NavMeshSurface>& d);
};

} // namespace platform
