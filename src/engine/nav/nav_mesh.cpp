/*
 * Bakes collider triangles into a walkable mesh with Recast and answers path and movement queries
 * on it through Detour. A bake goes from triangles to a voxel height field, then to contours,
 * polygons and finally Detour's own data, held in Baked beside its query. Queries first snap their
 * points onto the mesh; with no mesh, or a start out of reach, a path is empty and a slide stays
 * where it began.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <numeric>

#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kb {
namespace {

// The height of one voxel. It turns agent heights into cell counts, and Slide takes it off again.
constexpr float kCellHeight = 0.05f;
// The most polygons a path may cross; Detour cuts a longer one short.
constexpr int kLongestPath = 256;
// How far off the mesh an agent, and its goal, may be.
constexpr Vec3 kAgentReach{1, 2, 1};
// Generous, so that a goal off the mesh becomes the nearest point on it instead of a failure.
constexpr Vec3 kGoalReach{50, 50, 50};

// Recast allocates these objects itself, so each must go back through its matching free function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<Vec3> GatherTriangles(const SceneObject& root) {
    std::vector<Vec3> corners;
    for (const Collider* collider : root.GetAllInChildren<Collider>()) {
        const RigidBody* body = collider->AttachedBody();
        // Triggers stop nothing and dynamic bodies may move away, so neither counts as ground.
        // Colliders of kinematic bodies do count.
        if (!collider->IsEnabled() || collider->IsTrigger() || (body && !body->IsKinematic())) continue;
        const std::vector<Vec3> own = collider->Triangles();
        corners.insert(corners.end(), own.begin(), own.end());
    }
    return corners;
}

// Turns triangles into walkable polygons and their heights.
bool Polygonise(const NavMeshSurface& rules, const std::vector<Vec3>& corners, rcPolyMesh& polygons,
                rcPolyMeshDetail& heights) {
    const int cornerCount = static_cast<int>(corners.size()), triangleCount = cornerCount / 3;
    // Headroom and margin round up and climb rounds down, so rounding errs toward less walkable
    // ground. The defaults give 1.6 / 0.05 = 32 cells, 0.3 / 0.05 = 6 and 0.3 / 0.15 = 2.
    const int headroom = static_cast<int>(std::ceil(rules.agentHeight / kCellHeight));
    const int climb = static_cast<int>(rules.stepHeight / kCellHeight);
    const int margin = static_cast<int>(std::ceil(rules.agentRadius / rules.cellSize));
    Vec3 low, high;
    int width = 0, depth = 0;
    // Reads the first corner, so the caller must rule out an empty list. Recast sees the vectors
    // as one run of floats, three to a corner.
    rcCalcBounds(&corners[0].x, cornerCount, &low.x, &high.x);
    high.y += rules.agentHeight;
    rcCalcGridSize(&low.x, &high.x, rules.cellSize, &width, &depth);

    rcContext context(false);
    std::vector<int> indices(corners.size());
    // No corners are shared between triangles, so the indices simply count 0, 1, 2 and on.
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, rules.maxSlope, &corners[0].x, cornerCount, indices.data(), triangleCount,
                            areas.data());
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, rules.cellSize, kCellHeight) ||
        !rcRasterizeTriangles(&context, &corners[0].x, areas.data(), triangleCount, *solid, climb)) {
        return false;
    }
    // The filters alter the walkable marks on the solid spans, so they must run before the compact
    // field is built from those spans.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, headroom, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Each stage reads what the one before it wrote, and the chain stops at the first failure.
    // Eroding by the agent's radius lets later queries treat the agent as a point. The contour
    // count catches a scene without walkable ground.
    return rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open) &&
           rcErodeWalkableArea(&context, margin, *open) && rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, 16, 400) && rcBuildContours(&context, *open, 1.1f, 0, *contours) &&
           contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons) &&
           rcBuildPolyMeshDetail(&context, polygons, *open, rules.cellSize * 6, kCellHeight, heights);
}

// The result only borrows the arrays of both meshes, so they must outlive its use. The agent's
// sizes are left at zero for the caller to fill in.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    return params;
}

}  // namespace

// The query keeps a pointer to the mesh beside it. The mesh is therefore declared first, to be
// destroyed last, and the whole lives on the heap, where its address stays put.
struct NavMeshSurface::Baked {
    // Moves `point` onto the mesh; 0 when none is within reach.
    dtPolyRef Snap(Vec3& point, Vec3 reach) const {
        dtPolyRef polygon = 0;
        Vec3 nearest;
        query.findNearestPoly(&point.x, &reach.x, &filter, &polygon, &nearest.x);
        if (polygon) point = nearest;
        return polygon;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

// Defined here, where Baked is complete, as its unique_ptr requires.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::WhenCreated() { Navigation::Current().surfaces.Join(*this); }

bool NavMeshSurface::BuildNavMesh() {
    // Dropped first, so that every failure below leaves no mesh.
    baked.reset();
    const std::vector<Vec3> corners = GatherTriangles(object);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (corners.empty() || !Polygonise(*this, corners, *polygons, *heights)) return false;
    // Detour's default filter passes only polygons with some flag set, and Recast leaves the flags
    // at zero. Without this no query would find a polygon.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params = Describe(*polygons, *heights);
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = stepHeight;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    auto fresh = std::make_unique<Baked>();
    // On success the flag hands the data to the mesh, which frees it; on failure it is still ours
    // to free.
    if (dtStatusFailed(fresh->mesh.init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    if (dtStatusSucceed(fresh->query.init(&fresh->mesh, 1024))) baked = std::move(fresh);
    return IsBuilt();
}

std::vector<Vec3> NavMeshSurface::FindPath(Vec3 from, Vec3 to) const {
    // The points are by-value parameters, so snapping moves local copies. The goal is looked up
    // only once the start is found.
    const dtPolyRef start = baked ? baked->Snap(from, kAgentReach) : 0;
    const dtPolyRef goal = start ? baked->Snap(to, kGoalReach) : 0;
    if (!goal) return {};
    std::array<dtPolyRef, kLongestPath> way;
    int length = 0, cornerCount = 0;
    // When the goal cannot be reached, Detour gives the way to the polygon nearest to it.
    baked->query.findPath(start, goal, &from.x, &to.x, &baked->filter, way.data(), &length, kLongestPath);
    if (length == 0) return {};
    // Crossing n polygons passes n - 1 shared edges, so with both ends there are at most n + 1
    // corners.
    std::vector<Vec3> corners(length + 2);
    baked->query.findStraightPath(&from.x, &to.x, way.data(), length, &corners[0].x, nullptr, nullptr, &cornerCount,
                                  length + 2);
    corners.resize(cornerCount);
    return corners;
}

Vec3 NavMeshSurface::Slide(Vec3 from, Vec3 to) const {
    const dtPolyRef start = baked ? baked->Snap(from, kAgentReach) : 0;
    if (!start) return from;
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    Vec3 end = from;
    baked->query.moveAlongSurface(start, &from.x, &to.x, &baked->filter, &end.x, visited.data(), &count,
                                  visited.size());
    // moveAlongSurface does not fit the end to the surface's height, so that is read from the last
    // polygon visited.
    if (count > 0) baked->query.getPolyHeight(visited[count - 1], &end.x, &end.y);
    end.y -= kCellHeight;  // The mesh is rounded up to the cell above the ground.
    return end;
}

}  // namespace kb
