#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "platform/core/WholeNumber.h"

namespace platform {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {
// The map is flat: the ground lies at height 0, and these only bound the voxel columns.
constexpr float kCellHeight = 0.2f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.4f;
constexpr unsigned short kWalkFlag = 1;
// 2048 x 2048 cells take Recast well over a hundred megabytes (the battle map needs 640 x 800).
// Recast squares and sums distances in cells as ints, so a side stays below 2^15; and it keeps
// the distance to an edge in a byte, so it erodes at most 127 cells.
constexpr double kMaxCells = 1 << 22;
constexpr double kMaxCellsASide = 32767;
constexpr double kMaxRadiusCells = 127;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
};
struct ContourDeleter {
    void operator()(rcContourSet* c) const { rcFreeContourSet(c); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* m) const { rcFreePolyMesh(m); }
};

// The heightfield's columns and rows, worked out as Recast does; the numbers are checked
// before anything becomes an int.
struct GridSize {
    double width, height;
    bool sane() const {
        return width >= 1 && height >= 1 && width <= kMaxCellsASide && height <= kMaxCellsASide &&
               width * height <= kMaxCells; // false for NaN too
    }
};

GridSize gridFor(const NavMeshSettings& s) {
    Vec2 extent = s.area.max() - s.area.min();
    return {std::floor(extent.x / s.cellSize + 0.5f), std::floor(extent.y / s.cellSize + 0.5f)};
}

double radiusCells(const NavMeshSettings& s) { return std::ceil(s.agentRadius / s.cellSize); }

std::string cellCount(double cells) {
    return cells < 1e12 ? std::to_string(static_cast<long long>(cells)) : "more than 10^12";
}

rcConfig configFor(const NavMeshSettings& s, const GridSize& grid) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = wholeNumber(std::ceil(kAgentHeight / cfg.ch));
    cfg.walkableClimb = wholeNumber(std::floor(kAgentClimb / cfg.ch));
    cfg.walkableRadius = wholeNumber(radiusCells(s));
    // No edge is longer than a side: a longer limit means the same.
    cfg.maxEdgeLen = wholeNumber(std::min(12.0f / cfg.cs, static_cast<float>(kMaxCellsASide)));
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    Vec2 lo = s.area.min(), hi = s.area.max();
    cfg.bmin[0] = lo.x;
    cfg.bmin[1] = -1.0f;
    cfg.bmin[2] = lo.y;
    cfg.bmax[0] = hi.x;
    cfg.bmax[1] = 1.0f;
    cfg.bmax[2] = hi.y;
    cfg.width = wholeNumber(grid.width);
    cfg.height = wholeNumber(grid.height);
    return cfg;
}

// The area's ground: two triangles marked walkable.
bool rasteriseGround(rcContext& ctx, const NavMeshSettings& s, const rcConfig& cfg, rcHeightfield& hf) {
    Vec2 lo = s.area.min(), hi = s.area.max();
    const float verts[] = {lo.x, 0, lo.y, hi.x, 0, lo.y, hi.x, 0, hi.y, lo.x, 0, hi.y};
    const int tris[] = {0, 2, 1, 0, 3, 2};
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    return rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, hf, cfg.walkableClimb);
}

NavMeshPtr toDetour(rcPolyMesh& pm, const rcConfig& cfg, const NavMeshSettings& s, std::string& whyNot) {
    for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        whyNot = "Detour could not make mesh data from the polygons";
        return nullptr;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        whyNot = "Detour could not take the mesh data";
        return nullptr;
    }
    return mesh;
}
} // namespace

NavMeshPtr buildNavMesh(const NavMeshSettings& s, std::string& whyNot) {
    if (!(s.area.size.x > 0 && s.area.size.y > 0)) {
        whyNot = "the walkable area has no width or height";
        return nullptr;
    }
    Vec2 lo = s.area.min(), hi = s.area.max();
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) {
        whyNot = "the walkable area does not lie at a finite place";
        return nullptr;
    }
    if (!(s.cellSize > 0) || !(s.agentRadius >= 0)) {
        whyNot = "the cell size must be above 0 and the agent radius not below 0";
        return nullptr;
    }
    GridSize grid = gridFor(s);
    if (!grid.sane()) {
        whyNot = "the area needs " + cellCount(grid.width) + " x " + cellCount(grid.height) +
                 " cells at this cell size; a nav mesh takes 1 to " + cellCount(kMaxCellsASide) +
                 " a side and at most " + cellCount(kMaxCells) + " in all";
        return nullptr;
    }
    if (!(radiusCells(s) <= kMaxRadiusCells)) {
        whyNot = "the agent radius spans more than " + cellCount(kMaxRadiusCells) +
                 " cells, the most Recast keeps clear; raise the cell size";
        return nullptr;
    }
    rcContext ctx(false);
    rcConfig cfg = configFor(s, grid);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rasteriseGround(ctx, s, cfg, *hf)) {
        whyNot = "Recast could not voxelise the area";
        return nullptr;
    }
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        whyNot = "Recast could not compact the voxels";
        return nullptr;
    }
    hf.reset();
    // Holes go before the erosion, so that agents keep their radius away from them too.
    for (const NavRect& o : s.obstacles) {
        Vec2 lo = o.min(), hi = o.max();
        if (!(lo.x <= hi.x && lo.y <= hi.y)) continue; // NaN: no cell lies in it
        // Recast turns the corners into cell numbers: held a cell beyond the area, they mark
        // the same cells and stay within range.
        auto held = [&](float v, int axis) { return std::clamp(v, cfg.bmin[axis] - cfg.cs, cfg.bmax[axis] + cfg.cs); };
        const float bmin[] = {held(lo.x, 0), cfg.bmin[1], held(lo.y, 2)};
        const float bmax[] = {held(hi.x, 0), cfg.bmax[1], held(hi.y, 2)};
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        whyNot = "Recast could not divide the area into regions";
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        whyNot = "Recast could not trace the region outlines";
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        whyNot = "Recast could not make polygons";
        return nullptr;
    }
    if (polys->npolys == 0) {
        whyNot = "nothing is left to walk on once the obstacles and the agent radius are taken away";
        return nullptr;
    }
    return toDetour(*polys, cfg, s, whyNot);
}

} // namespace platform
