/*
 * Works out a collider's Bullet shape, world pose and bounds, and answers overlap, ray and
 * triangle queries from them. Place comes first: it compares transform revisions, measures again
 * after a Reshape or a change of scale, and refreshes the centre, rotation and bounds that the
 * queries read. The Bullet shape is built when first asked for and kept until Reshape drops it.
 * Spheres and capsules are treated as a segment with a radius, which gives them direct formulas
 * for bounds and for overlaps with each other.
 */
#include "engine/physics/world/collider_record.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/world/conversions.h"
#include "engine/physics/world/ring_hull.h"

namespace kb {
namespace {

// The rounded skin of boxes and hulls. It lies inside their authored surface.
constexpr float kSkin = 0.02f;
constexpr float kSmallest = 1e-4f;

// At most one component of `halfSpine` is expected to be above 0, and it picks the capsule's axis.
// Bullet's capsule height is the distance between the cap centres, so the radius is not added.
// Without a spine the result is a sphere.
std::shared_ptr<btConvexShape> MakeRound(float radius, Vec3 halfSpine) {
    const float spine = 2 * glm::length(halfSpine);
    if (halfSpine.x > 0) return std::make_shared<btCapsuleShapeX>(radius, spine);
    if (halfSpine.y > 0) return std::make_shared<btCapsuleShape>(radius, spine);
    if (halfSpine.z > 0) return std::make_shared<btCapsuleShapeZ>(radius, spine);
    return std::make_shared<btSphereShape>(radius);
}

std::shared_ptr<btConvexShape> MakeBox(Vec3 size) {
    const Vec3 half = glm::max(glm::abs(size) * 0.5f, kSmallest);
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    // The margin shrinks for thin boxes, so that it stays inside them: a half thickness of 0.01
    // gets a margin of 0.005.
    box->setMargin(std::min({kSkin, half.x / 2, half.y / 2, half.z / 2}));
    return box;
}

// Each segment is a middle and half of its span; `offset` leads from the second middle to the first.
float SqrSegmentDistance(Vec3 offset, Vec3 halfA, Vec3 halfB) {
    const float aa = SqrLength(halfA), bb = SqrLength(halfB), ab = glm::dot(halfA, halfB);
    const float ao = glm::dot(halfA, offset), bo = glm::dot(halfB, offset);
    const auto ratio = [](float top, float bottom) {
        // A segment of no length, as a sphere has, or a parallel pair leaves nothing to divide by;
        // 0 then picks the middle.
        return bottom > 1e-10f ? std::clamp(top / bottom, -1.f, 1.f) : 0;
    };
    // The inner ratio is the best place on the first segment, clamped to its ends; `t` is the best
    // answer to it on the second. The next line fits `s` to that `t` again, because clamping may
    // have moved it.
    const float t = ratio(ab * ratio(ab * bo - ao * bb, aa * bb - ab * ab) + bo, bb);
    const float s = ratio(ab * t - ao, aa);
    return SqrLength(offset + halfA * s - halfB * t);
}

// The points within `radius` of a segment, roughly.
std::vector<Vec3> RoundCorners(float radius, Vec3 halfSpine) {
    std::vector<Vec3> corners;
    for (int pitch = -90; pitch <= 90; pitch += 45) {
        for (int yaw = 0; yaw < 360; yaw += 30) {
            const Vec3 direction = FromEuler(float(pitch), float(yaw), 0) * kForward;
            corners.push_back(direction * radius + halfSpine);
            corners.push_back(direction * radius - halfSpine);
        }
    }
    return corners;
}

}  // namespace

std::shared_ptr<btConvexShape> MakeHull(std::vector<Vec3> points, Vec3 scale) {
    if (points.empty()) return MakeRound(kSmallest, {});
    for (Vec3& point : points) point *= scale;
    btConvexHullComputer core;
    // The faces are moved inwards by up to kSkin, but by no more than half the hull's inner
    // radius. The distance really moved is returned and becomes the margin, which brings the
    // surface back out to about where it was authored.
    const float skin = core.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), kSkin, 0.5f);
    if (core.vertices.size() == 0) return MakeRound(kSmallest, {});
    std::shared_ptr<btConvexHullShape> hull = RingHull::Of(&core.vertices[0], core.vertices.size());
    if (!hull) hull = std::make_shared<btConvexHullShape>(&core.vertices[0].x(), core.vertices.size());
    hull->setMargin(std::max(skin, kSmallest));
    // The cached bounds include the margin, so they are worked out again after it is set.
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();  // Lets a box lie on it with all four corners.
    return hull;
}

ColliderRecord::ColliderRecord(Collider& owner) : id(owner.Life().Serial()), collider(owner), form(owner.form) {}
ColliderRecord::~ColliderRecord() = default;

void ColliderRecord::Reshape() {
    // Clearing this makes the next Place run in full even if the transform has not moved.
    measured = false;
    shape.reset();
}

void ColliderRecord::Measure() {
    measured = true;
    const Vec3 size = glm::abs(scale);
    if (form == Collider::Form::Sphere) {
        radius = static_cast<SphereCollider&>(*collider).Radius() * std::max({size.x, size.y, size.z});
    } else if (form == Collider::Form::Capsule) {
        const auto& capsule = static_cast<CapsuleCollider&>(*collider);
        const int axis = static_cast<int>(capsule.Direction());
        // The two axes across the capsule are found by wrapping round: for axis 1 they are 2 and
        // 0. The wider scale wins, so the section stays a circle.
        radius = capsule.Radius() * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
        localHalfSpine = {};
        // The height includes both caps. Height 2 and radius 0.5 at scale 1 leave a half spine of
        // 0.5; a capsule shorter than its caps becomes a sphere.
        localHalfSpine[axis] = std::max(capsule.Height() * size[axis] / 2 - radius, 0.0f);
    }
    radius = std::max(radius, kSmallest);
}

bool ColliderRecord::Place() {
    const Transform& transform = collider->transform;
    if (measured && revision == transform.Revision()) return false;
    revision = transform.Revision();
    // The scale is settled before anything else, as measuring depends on it, and so do the bounds
    // below.
    if (const Vec3 now = transform.WorldScale(); now != scale) {
        scale = now;
        Reshape();
    }
    if (!measured) Measure();
    center = transform.TransformPoint(collider->Center());
    rotation = transform.Rotation();
    if (IsRound()) {
        halfSpine = rotation * localHalfSpine;
        // The box around a segment, grown by the radius: a half spine of (0, 0.5, 0) with radius
        // 0.5 reaches (0.5, 1, 0.5) from the centre.
        const Vec3 reach = glm::abs(halfSpine) + radius;
        low = center - reach;
        high = center + reach;
    } else {
        btVector3 min, max;
        Shape()->getAabb(ToBullet(center, rotation), min, max);
        low = FromBullet(min);
        high = FromBullet(max);
    }
    movedSinceTriggers = true;
    return true;
}

const std::shared_ptr<btConvexShape>& ColliderRecord::Shape() {
    if (shape) return shape;
    if (IsRound()) {
        shape = MakeRound(radius, localHalfSpine);
    } else if (form == Collider::Form::Box) {
        shape = MakeBox(static_cast<BoxCollider&>(*collider).Size() * scale);
    } else {
        shape = MakeHull(static_cast<ConvexCollider&>(*collider).Points(), scale);
    }
    // The layer is copied as the shape is made; the early return above hands out a kept shape
    // without refreshing it.
    shape->setUserIndex(layer);
    return shape;
}

bool ColliderRecord::Overlaps(ColliderRecord& other) {
    if (IsRound() && other.IsRound()) {
        const float reach = radius + other.radius;
        // Touching counts as overlapping, and squared lengths spare a square root.
        return SqrSegmentDistance(center - other.center, halfSpine, other.halfSpine) <= reach * reach;
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(Shape().get(), other.Shape().get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(center, rotation);
    input.m_transformB = ToBullet(other.center, other.rotation);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // With no limit on the distance, only shapes that coincide give no answer.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

std::optional<RayHit> ColliderRecord::Cast(Ray ray, float maxDistance) {
    // Only the stretch near the bounds is cast, which keeps an endless ray precise.
    const Vec3 toMiddle = (low + high) * 0.5f - ray.origin;
    const float reach = glm::length(high - low) / 2 + kSkin;
    const float along = glm::dot(toMiddle, ray.direction);
    // `along` is a distance only if the ray's direction has unit length. With the middle 50 along
    // and a reach of 2, the stretch from 48 to 52 is cast.
    const float from = std::max(along - reach, 0.0f), to = std::min(along + reach, maxDistance);
    // Nothing is left to cast when the bounds lie behind the origin or past the maximum distance;
    // the second test drops rays that miss the sphere around the bounds.
    if (from >= to || SqrLength(toMiddle - ray.direction * along) > reach * reach) return {};

    btCollisionWorld::ClosestRayResultCallback result(ToBullet(ray.At(from)), ToBullet(ray.At(to)));
    btCollisionObject standIn;
    btCollisionWorld::rayTestSingle(ToBullet(ray.At(from), {}), ToBullet(ray.At(to), {}), &standIn, Shape().get(),
                                    ToBullet(center, rotation), result);
    // A hit at the very start of the stretch counts as none.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    // The fraction is of the stretch and not of the whole ray: 0.25 between 48 and 52 is a
    // distance of 49.
    const float distance = LerpUnclamped(from, to, result.m_closestHitFraction);
    return RayHit{collider.Get(), ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
}

std::vector<Vec3> ColliderRecord::Triangles() {
    std::vector<Vec3> corners;
    if (IsRound()) {
        corners = RoundCorners(radius, localHalfSpine);
    } else if (form == Collider::Form::Box) {
        const Vec3 size = static_cast<BoxCollider&>(*collider).Size() * scale;
        // The three bits of `i` choose the side on each axis: 5 is binary 101 and gives (0.5,
        // -0.5, 0.5) times the size.
        for (int i = 0; i < 8; ++i) corners.push_back((Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size);
    } else {
        for (Vec3 point : static_cast<ConvexCollider&>(*collider).Points()) corners.push_back(point * scale);
    }
    if (corners.empty()) return {};

    btConvexHullComputer hull;
    // No shrinking here, so the triangles follow the given corners and not the hull inside the
    // skin.
    hull.compute(&corners[0].x, sizeof(Vec3), static_cast<int>(corners.size()), 0, 0);
    const auto world = [&](int vertex) { return center + rotation * FromBullet(hull.vertices[vertex]); };
    std::vector<Vec3> triangles;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[face]];
        const int first = edge->getSourceVertex();
        // Fans the face out from its first corner, stopping at the edge that leads back to it. A
        // face of four corners gives two triangles.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace()) {
            triangles.insert(triangles.end(),
                             {world(first), world(edge->getSourceVertex()), world(edge->getTargetVertex())});
        }
    }
    return triangles;
}

}  // namespace kb
