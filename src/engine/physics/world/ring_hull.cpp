#include "engine/physics/world/ring_hull.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace kb {
namespace {

// Sectors of bearing for each corner of a ring: enough that a search seldom takes more than a step.
constexpr int kSectorsPerCorner = 4;
// Corners within this share of the hull's height of each other make a ring. With more rings than the most, the walk
// would be as quick.
constexpr float kLevel = 1e-5f;
constexpr int kMostRings = 8;
// A walk over fewer is as quick as a search.
constexpr int kFewestCorners = 24;
// More than the rounding of a float dot product of three terms can come to, as a share of their sizes.
constexpr float kRounding = 8 * std::numeric_limits<float>::epsilon();

// As collision works it out, term by term, so that ties and near ties come out the same.
float Dot(const btVector3& a, const btVector3& b) { return a.x() * b.x() + a.y() * b.y() + a.z() * b.z(); }

// A number from -2 to 2 that grows with the bearing atan2(x, z), without its cost.
float Bearing(float x, float z) {
    const float size = std::abs(x) + std::abs(z);
    if (!(size > 0)) return 0;
    const float share = x / size;
    return z >= 0 ? share : x >= 0 ? 2 - share : -2 - share;
}

// The way (x, z) that has a bearing.
std::pair<float, float> Heading(float bearing) {
    if (bearing > 1) return {2 - bearing, 1 - bearing};
    if (bearing < -1) return {-2 - bearing, 1 + bearing};
    return {bearing, 1 - std::abs(bearing)};
}

int SectorOf(float bearing, std::size_t sectors) {
    const auto sector = static_cast<int>((bearing + 2) * static_cast<float>(sectors) / 4);
    return std::clamp(sector, 0, static_cast<int>(sectors) - 1);
}

// Keeps the corners that are corners of the ring seen from above, in order round it, and moves the rest to `strays`.
void SeenFromAbove(const btVector3* corners, std::vector<int>& ring, std::vector<int>& strays) {
    std::ranges::sort(ring, {}, [&](int i) { return std::pair(corners[i].x(), corners[i].z()); });
    // Doubles hold the differences and products of floats almost exactly. A turn lost in their rounding is far
    // smaller than the margin that the search allows for.
    const auto turnsLeft = [&](int a, int b, int c) {
        const double inX = double(corners[b].x()) - corners[a].x(), inZ = double(corners[b].z()) - corners[a].z();
        const double outX = double(corners[c].x()) - corners[b].x(), outZ = double(corners[c].z()) - corners[b].z();
        return inX * outZ - inZ * outX > 0;
    };
    // Andrew's monotone chain: the lower side, then the upper.
    std::vector<int> outline;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = outline.size();
        for (const int i : ring) {
            while (outline.size() >= floor + 2 && !turnsLeft(outline[outline.size() - 2], outline.back(), i))
                outline.pop_back();
            outline.push_back(i);
        }
        outline.pop_back();  // It starts the other side.
        std::ranges::reverse(ring);
    }
    for (const int i : ring) {
        if (std::ranges::find(outline, i) == outline.end()) strays.push_back(i);
    }
    ring = std::move(outline);
}

}  // namespace

std::shared_ptr<RingHull> RingHull::Of(const btVector3* corners, int count) {
    if (count < kFewestCorners) return nullptr;
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater(), [&](int i) { return corners[i].y(); });
    const float height = corners[order.front()].y() - corners[order.back()].y();
    std::vector<Ring> rings;
    std::vector<int> strays;
    for (const int i : order) {
        const float y = corners[i].y();
        if (rings.empty() || rings.back().y - y > kLevel * height) rings.push_back({.y = y});
        Ring& ring = rings.back();
        ring.corners.push_back(i);
        ring.sag = ring.y - y;
        if (ring.levels.empty() || ring.levels.back().y != y) ring.levels.push_back({y, i});
        ring.levels.back().first = std::min(ring.levels.back().first, i);
    }
    for (Ring& ring : rings) SeenFromAbove(corners, ring.corners, strays);
    std::erase_if(rings, [&](Ring& ring) {
        if (ring.corners.size() >= 3) return false;
        strays.insert(strays.end(), ring.corners.begin(), ring.corners.end());
        return true;
    });
    // With more of these, the walk would be as quick.
    if (rings.empty() || std::ssize(rings) > kMostRings || std::ssize(strays) > count / 4) return nullptr;

    for (Ring& ring : rings) {
        for (const int i : ring.corners) {
            ring.seen.emplace_back(corners[i].x(), corners[i].z());
            ring.reach.setMax(corners[i].absolute());
            ring.around = std::max(ring.around, std::hypot(corners[i].x(), corners[i].z()));
        }
        const auto size = static_cast<int>(ring.corners.size());
        ring.start.resize(static_cast<std::size_t>(size) * kSectorsPerCorner);
        for (std::size_t sector = 0; sector < ring.start.size(); ++sector) {
            const auto heading = Heading(4 * static_cast<float>(sector) / static_cast<float>(ring.start.size()) - 2);
            const auto along = [&](int at) {
                return ring.seen[at].first * heading.first + ring.seen[at].second * heading.second;
            };
            int best = 0;
            for (int at = 1; at < size; ++at) {
                if (along(at) > along(best)) best = at;
            }
            ring.start[sector] = best;
        }
    }
    return std::shared_ptr<RingHull>(new RingHull(corners, count, std::move(rings), std::move(strays)));
}

RingHull::RingHull(const btVector3* corners, int count, std::vector<Ring> rings, std::vector<int> strays)
    : btConvexHullShape(&corners[0].x(), count, sizeof(btVector3)), rings(std::move(rings)), strays(std::move(strays)) {
    // Collision asks a shape of its own kind through its virtual functions, rather than walking the corners itself.
    m_shapeType = CUSTOM_POLYHEDRAL_SHAPE_TYPE;
    for (int i = 0; i < count; ++i) {
        reach = std::max({reach, std::abs(corners[i].x()), std::abs(corners[i].y()), std::abs(corners[i].z())});
    }
}

btVector3 RingHull::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
    return getUnscaledPoints()[Farthest(direction * m_localScaling)] * m_localScaling;
}

void RingHull::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                                 int count) const {
    for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

int RingHull::Farthest(const btVector3& direction) const {
    const btVector3* points = getUnscaledPoints();
    const float dx = direction.x(), dy = direction.y(), dz = direction.z();
    const btVector3 sizes = direction.absolute();
    // Beyond these sizes the products overflow or lose their precision, and only the walk is sure.
    const float size = reach * (sizes.x() + sizes.y() + sizes.z());
    if (!(size >= 1e-30f) || !std::isfinite(size)) return Walk(direction);
    const float bearing = Bearing(dx, dz), level = sizes.x() + sizes.z();

    int best = -1;
    float most = 0;
    const auto consider = [&](int index) {
        const float reached = Dot(points[index], direction);
        if (best < 0 || reached > most || (reached == most && index < best)) {
            best = index;
            most = reached;
        }
    };
    const auto search = [&](const Ring& ring) {
        // Those that the direction leads to first often put the rest wholly short of the answer.
        const float slack =
            kRounding * (ring.reach.x() * sizes.x() + ring.reach.y() * sizes.y() + ring.reach.z() * sizes.z());
        if (best >= 0 && ring.around * level + std::max(ring.y * dy, (ring.y - ring.sag) * dy) + 2 * slack < most)
            return;
        if (dx == 0 && dz == 0) {
            // Only the heights count, and the first corner at each height stands for all of them.
            for (const Level& height : ring.levels) consider(height.first);
            return;
        }

        const auto count = static_cast<int>(ring.corners.size());
        const auto next = [count](int at) { return at + 1 == count ? 0 : at + 1; };
        const auto previous = [count](int at) { return at == 0 ? count - 1 : at - 1; };
        const auto along = [&](int at) { return ring.seen[at].first * dx + ring.seen[at].second * dz; };
        int peak = ring.start[SectorOf(bearing, ring.start.size())];
        float top = along(peak);
        for (float ahead; (ahead = along(next(peak))) > top; peak = next(peak)) top = ahead;
        for (float behind; (behind = along(previous(peak))) > top; peak = previous(peak)) top = behind;

        // A corner this much short of the peak is not the ring's farthest, whatever the rounding. The corners past
        // the first ones short of it on either side are shorter still.
        const float floor = top - (sizes.y() * ring.sag + slack);
        int first = peak, seen = 1;
        for (; seen < count && along(previous(first)) >= floor; ++seen) first = previous(first);
        for (int last = peak; seen < count && along(next(last)) >= floor; ++seen) last = next(last);
        for (int at = first, i = 0; i < seen; ++i, at = next(at)) consider(ring.corners[at]);
    };
    if (dy >= 0) {
        for (const Ring& ring : rings) search(ring);
    } else {
        for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) search(*ring);
    }
    for (const int index : strays) consider(index);
    return best;
}

int RingHull::Walk(const btVector3& direction) const {
    int best = 0;
    float most = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < getNumPoints(); ++i) {
        if (const float reached = Dot(getUnscaledPoints()[i], direction); reached > most) {
            best = i;
            most = reached;
        }
    }
    return best;
}

}  // namespace kb
