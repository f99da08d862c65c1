#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavRect.h"

class dtNavMesh;

namespace platform {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// What a flat battle map offers to walk on: one rectangle with rectangular holes.
struct NavMeshSettings {
    NavRect area;
    std::vector<NavRect> obstacles;
    // The walkable surface keeps this far from the area's edge and from the holes.
    float agentRadius;
    // Horizontal size of the voxels Recast builds from.
    float cellSize;
};

// Voxelises the area with Recast and turns the result into a single-tile Detour mesh.
// Yields nothing, with the reason in whyNot, when no walkable surface remains.
NavMeshPtr buildNavMesh(const NavMeshSettings& settings, std::string& whyNot);

} // namespace platform
