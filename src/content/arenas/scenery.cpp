/*
 * Builds the small meshes that dress an arena out of a few shared tools. Noise hashes its
 * arguments and keeps no state, so the same seed gives the same shape whatever ran before.
 * Flagstones carves a floor with Cut, Decal can fill the pieces it returns, and Stroke and Tube
 * sweep along lists of points such as Trace makes. The shape functions return a mesh, while
 * AddEyes, AddBeam and AddBunting append to the caller's builder. In a builder, a transform or
 * Paint acts on the shape added last, so the order of chained calls matters.
 */
#include "content/arenas/scenery.h"

#include "engine/core/random.h"

namespace kb::scenery {
namespace {

constexpr Color kCream = Color::Hex(0xFFF4DE);
constexpr Color kWicker = Color::Hex(0xB9804A);

// Swaps b and c where the cross product points down, so Decal and Stroke can pass corners in
// either turning direction and still get a face seen from above.
void AddFacingUp(std::vector<std::uint32_t>& indices, const std::vector<MeshVertex>& vertices, std::uint32_t a,
                 std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = vertices[a].position;
    if (glm::cross(vertices[b].position - origin, vertices[c].position - origin).y < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The rock under an island of radius 1.
Shape Crag(const IslandColors& colors, int sides, int spurs, float seed) {
    const auto stone = [&](Vec3 p, Vec3) { return Lerp(colors.rock, colors.deepRock, -p.y / 1.5f); };
    MeshBuilder crag;
    crag.Sides(sides).Lathe(
        {{0, -1.65f}, {0.27f, -1.35f}, {0.55f, -0.98f}, {0.76f, -0.68f}, {0.9f, -0.44f}, {0.88f, -0.2f}});
    crag.Warped(Roughen({0.05f, 0.06f, 0.05f}, seed)).Faceted().Paint(stone);
    for (int i = 0; i < spurs; ++i) {
        const float n = static_cast<float>(i) + seed;
        const float length = 0.5f + 0.4f * Noise(n, 4);
        crag.Sides(5)
            .Lathe({{0, -length}, {0.13f, -length * 0.7f}, {0.21f, -0.15f}, {0.17f, 0}})
            .Warped(Roughen(Vec3(0.03f), n));
        // A spur moves on by at most half a step, so neighbours stay at least half a step apart: 4
        // spurs have steps of 90 degrees and shifts of up to 45. With 0 spurs the loop never runs,
        // so nothing divides by zero.
        crag.At(Around((n + Noise(n) * 0.5f) * 360 / static_cast<float>(spurs), 0.74f, -0.22f)).Faceted().Paint(stone);
    }
    return crag.Build();
}

}  // namespace

float Noise(float a, float b, float c) {
    std::uint64_t key = 0;
    // The order of the arguments counts, as the key is multiplied between them. Parts are rounded
    // to steps of 1/997, so inputs closer than about 0.001 can share a value. Negative parts wrap
    // round as unsigned numbers.
    for (const float part : {a, b, c}) key = key * 1000003 + static_cast<std::uint64_t>(std::lround(part * 997));
    return RandomSource(key).Value();
}

Vec3 Around(float degrees, float radius, float y) {
    return {std::sin(degrees * kDegToRad) * radius, y, std::cos(degrees * kDegToRad) * radius};
}

// Follows the line from the eye through the apparent point at y = 0 and on past it, which is why
// the Lerp must not clamp. At a depth of 38.6 the factor is 2, so (0, 0) lands at (0, -38.6, 46).
Vec3 SeenAt(Vec2 apparent, float depth) {
    constexpr Vec3 kEye{0, 38.6f, -46};
    return LerpUnclamped(kEye, Vec3(apparent.x, 0, apparent.y), 1 + depth / kEye.y);
}

Shape Hazed(const Mesh& mesh, Color haze, float amount) {
    auto vertices = mesh.Vertices();
    for (MeshVertex& vertex : vertices) vertex.color = Pixel::From(Lerp(vertex.color.ToColor(), haze, amount));
    return std::make_shared<Mesh>(std::move(vertices), mesh.Indices());
}

// Gives every triangle three vertices of its own, since a shared corner could hold only one colour
// and the stripes would blend. Normals are copied unchanged, so the shading stays as it was.
Shape Patterned(const Mesh& mesh, const std::function<Color(Vec3)>& colorAt) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const std::uint32_t index : mesh.Indices()) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(mesh.Vertices()[index]);
        if (vertices.size() % 3 != 0) continue;
        const auto corners = std::span(vertices).last(3);
        const Pixel color =
            Pixel::From(colorAt((corners[0].position + corners[1].position + corners[2].position) / 3.0f));
        for (MeshVertex& corner : corners) corner.color = color;
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Shape Gored(const std::vector<Vec2>& profile, int gores, const std::vector<Color>& colors, int sidesPerGore) {
    // Its stripes follow its sides, so a coarser copy keeps them all.
    return Patterned(*MeshBuilder().Detail(1).Sides(gores * sidesPerGore).Lathe(profile).Build(), [&](Vec3 p) {
        // Repeat brings atan2's -180 to 180 into 0 to 360, so the index below can't go negative:
        // -90 becomes 270, and with 8 gores 0.75 * 8 picks stripe 6.
        const float turns = Repeat(std::atan2(p.z, p.x) * kRadToDeg, 360) / 360;
        return colors[static_cast<std::size_t>(turns * static_cast<float>(gores)) % colors.size()];
    });
}

// One draw from the position and seed keys three more, one for each axis, stretched from 0 to 1
// into -1 to 1. A draw of 0.75 with an amount of 0.05 adds 0.025; an amount of 0 leaves that axis
// alone.
std::function<Vec3(Vec3)> Roughen(Vec3 amount, float seed) {
    return [=](Vec3 p) {
        const float key = Noise(p.x + seed, p.y, p.z);
        return p + amount * (Vec3(Noise(key, 1), Noise(key, 2), Noise(key, 3)) * 2.0f - 1.0f);
    };
}

// The count must be at least 2, as the step divides by count - 1. A count of 7 gives t = 0, 1/6,
// 2/6 and so on up to 1.
std::vector<Vec3> Trace(int count, const std::function<Vec3(float)>& pointAt) {
    std::vector<Vec3> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) points.push_back(pointAt(static_cast<float>(i) / static_cast<float>(count - 1)));
    return points;
}

Outline Cut(const Outline& outline, Vec2 normal, float limit) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float beyondA = glm::dot(a, normal) - limit, beyondB = glm::dot(b, normal) - limit;
        if (beyondA <= 0) kept.push_back(a);
        // The ends lie on different sides here, so the divisor can't be 0. Distances of -1 and 3
        // put the crossing at -1 / (-1 - 3) = 0.25 of the edge.
        if ((beyondA <= 0) != (beyondB <= 0)) kept.push_back(Lerp(a, b, beyondA / (beyondA - beyondB)));
    }
    return kept;
}

// A stone is the region nearest to its seed: it starts as the whole floor and is cut back about
// halfway to each nearby seed. Cutting a convex floor leaves it convex, which suits Decal's fan.
std::vector<Outline> Flagstones(const Outline& floor, float size, float jitter, float gap) {
    float reach = 0;
    for (const Vec2& corner : floor) reach = std::max(reach, glm::length(corner) + size);
    // Rows lie 0.866 apart and slant by half a column each, so covering the circle takes up to
    // 1.155 times reach / size steps either way; 1.2 leaves some to spare.
    const float steps = std::ceil(1.2f * reach / size);
    std::vector<Vec2> seeds;
    for (float row = -steps; row <= steps; ++row) {
        for (float column = -steps; column <= steps; ++column) {
            const Vec2 slip = (Vec2(Noise(row, column, 1), Noise(row, column, 2)) - 0.5f) * jitter;
            const Vec2 seed = (Vec2(column + row / 2, row * 0.866f) + slip) * size;
            if (glm::length(seed) < reach) seeds.push_back(seed);
        }
    }
    std::vector<Outline> stones;
    for (const Vec2& seed : seeds) {
        Outline stone = floor;
        for (const Vec2& other : seeds) {
            if (other == seed || glm::distance(seed, other) > 2.2f * size) continue;
            const Vec2 away = Normalized(other - seed);
            // The cut stops half a gap short of the midpoint. For seeds at 0 and 2 with a gap of
            // 0.2, one stone ends at 0.9 and the other begins at 1.1.
            stone = Cut(stone, away, glm::dot((seed + other) / 2.0f, away) - gap / 2);
        }
        if (stone.size() >= 3) stones.push_back(std::move(stone));
    }
    return stones;
}

Vec2 Middle(const Outline& outline) {
    Vec2 sum{};
    for (const Vec2& point : outline) sum += point;
    return sum / static_cast<float>(outline.size());
}

Shape Decal(const Outline& outline, Color color) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec2& point : outline) vertices.push_back({{point.x, 0, point.y}, kUp, {}, Pixel::From(color)});
    vertices.push_back({{Middle(outline).x, 0, Middle(outline).y}, kUp, {}, Pixel::From(color)});
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) AddFacingUp(indices, vertices, count, i, (i + 1) % count);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Shape Stroke(const std::vector<Vec3>& points, float width, Color color, bool tapered) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    for (std::uint32_t i = 0; i <= last; ++i) {
        // The direction runs from the previous point to the next, or to the one neighbour at an
        // end. Crossing it with kUp keeps the stroke level from side to side, so it must not run
        // straight up.
        const Vec3 across = Normalized(glm::cross(kUp, points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]));
        const float half = tapered && (i == 0 || i == last) ? 0 : width / 2;
        for (const float side : {-half, half})
            vertices.push_back({points[i] + across * side, kUp, {}, Pixel::From(color)});
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1. At a tapered end these coincide, so the triangle
        // using both is left out. A tapered stroke of two points would have no triangles, so such
        // short strokes need tapered to be false.
        if (!tapered || i > 1) AddFacingUp(indices, vertices, 2 * i - 2, 2 * i - 1, 2 * i);
        if (!tapered || i < last) AddFacingUp(indices, vertices, 2 * i - 1, 2 * i, 2 * i + 1);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Shape Tube(const std::vector<Vec3>& points, float fromRadius, float toRadius, int sides,
           const std::vector<Color>& colors) {
    const std::size_t last = points.size() - 1;
    std::vector<Quat> turns;
    for (std::size_t i = 0; i <= last; ++i) {
        const Quat before = turns.empty() ? Quat() : turns.back();
        // Each ring takes the turn of the one before plus the smallest turn onto the new
        // direction, so the tube bends without twisting.
        turns.push_back(FromToRotation(before * kUp, points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]) *
                        before);
    }
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t segment = 0; segment < last; ++segment) {
        // Segments don't share vertices, so colours change sharply between them. The last pair
        // repeats the first to close the ring: 5 sides make 6 pairs, or 12 vertices a segment.
        for (int side = 0; side <= sides; ++side) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            for (const std::size_t i : {segment, segment + 1}) {
                const Vec3 out = turns[i] * Around(360.0f * static_cast<float>(side) / static_cast<float>(sides), 1);
                const float radius = Lerp(fromRadius, toRadius, static_cast<float>(i) / static_cast<float>(last));
                vertices.push_back({points[i] + out * radius, out, {}, Pixel::From(colors[segment % colors.size()])});
            }
            if (side < sides) indices.insert(indices.end(), {here, here + 2, here + 1, here + 1, here + 2, here + 3});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Shape Bird(Color body, Color wingTips, Color beak) {
    MeshBuilder bird;
    bird.Sides(5).Limb({0, 0, 0.14f}, {0, 0, -0.2f}, 0.08f, 0.03f).Paint(body);
    bird.Sides(3).Cone(0.04f, 0.12f).Turned(90, 0, 0).At(0, 0, 0.26f).Paint(beak);
    bird.Add(*Stroke({{0, 0, 0.03f}, {0.26f, 0.14f, 0.07f}}, 0.2f, body, false)).Mirrored();
    bird.Add(*Decal({{0, -0.1f}, {0, 0.1f}, {0.3f, -0.14f}}, wingTips))
        .Turned(0, 0, -14)
        .At(0.25f, 0.14f, 0.07f)
        .Mirrored();
    return MeshBuilder().Add(*bird.Build()).Turned(0, 90, 0).Build();
}

void AddEyes(MeshBuilder& builder, Vec3 between, float apart, float radius, float splay) {
    const auto eye = MeshBuilder()
                         .Sides(8)
                         .Sphere(radius)
                         .Paint(kWhite)
                         .Sides(7)
                         .Disc(radius * 0.55f)
                         .At(0, radius, 0)
                         .Paint(kInk)
                         .Build();
    // The eye is made looking up; tipping it by 65 degrees brings the pupil round to -z, still 25
    // degrees above level. Mirrored must come before the last At, so that the pair is centred on
    // the given point.
    builder.Add(*eye).Turned(-65, -splay, 0).At(apart / 2, 0, 0).Mirrored().At(between);
}

// The bands overlap so that no gap shows: the soil reaches up to -0.05, behind the turf's lower
// edge at -0.072, and down to -0.27, past the crag's top at about -0.2.
Shape IslandBody(const IslandColors& colors, int sides) {
    return MeshBuilder()
        .Add(*Crag(colors, sides / 3, sides / 6, 0))
        .Sides(sides)
        .Lathe({{0.99f, -0.072f}, {1.026f, -0.048f}, {1.022f, -0.014f}, {1, 0}})
        .Paint(Lerp(colors.turf, colors.deepRock, 0.25f), colors.turf)
        .Lathe({{0.82f, -0.27f}, {0.98f, -0.23f}, {1, -0.05f}})
        .Paint(Lerp(colors.soil, colors.deepRock, 0.3f), colors.soil)
        .Build();
}

Shape Islet(const IslandColors& colors, float seed) {
    return MeshBuilder()
        .Add(*Crag(colors, 7, 0, seed))
        .Sides(12)
        .Lathe({{0.8f, -0.42f}, {1, -0.12f}})
        .Paint(colors.soil)
        .Lathe({{1, -0.16f}, {1.07f, -0.07f}, {0.97f, 0}, {0, 0.01f}})
        .Paint(Lerp(colors.turf, colors.deepRock, 0.2f), colors.turf)
        .Build();
}

Shape Cloud(Color top, Color underside, float seed) {
    const Vec4 puffs[] = {
        {0, 0.25f, 0, 1}, {-1.05f, 0, 0.1f, 0.72f}, {1.1f, 0, -0.1f, 0.78f}, {0.3f, -0.1f, -0.75f, 0.62f}};
    MeshBuilder cloud;
    for (const Vec4& puff : puffs) {
        cloud.Sides(puff.w > 0.7f ? 10 : 8)
            .Sphere(puff.w * (0.88f + 0.24f * Noise(seed, puff.x)))
            .Scaled(1.1f, 0.8f, 1)
            .At(Vec3(puff));
        // Colours by the way the surface faces: the weight is 0.45 on upright sides, reaches 1
        // where normal.y is about 0.61 and 0 at -0.5.
        cloud.Paint([=](Vec3, Vec3 normal) { return Lerp(underside, top, normal.y * 0.9f + 0.45f); });
    }
    return cloud.Build();
}

Shape Boulder(Color color, float seed) {
    return MeshBuilder()
        .Sides(6)
        .Sphere(0.5f)
        .Warped(Roughen(Vec3(0.07f), seed))
        .Scaled(1, 0.7f, 0.9f)
        .At(0, 0.15f, 0)
        .Faceted()
        .Paint(color)
        .Build();
}

Shape Bush(Color dark, Color light) {
    MeshBuilder bush;
    bush.Sides(7);
    for (const Vec4& ball :
         {Vec4(0, 0.22f, 0, 0.36f), Vec4(0.34f, 0.12f, -0.05f, 0.25f), Vec4(-0.33f, 0.12f, -0.06f, 0.27f)}) {
        bush.Sphere(ball.w).At(Vec3(ball)).Paint(dark, light);
    }
    return bush.Build();
}

Shape Tuft(Color dark, Color light) {
    MeshBuilder tuft;
    tuft.Sides(3);
    for (const float lean : {-28.0f, 0.0f, 26.0f}) {
        // The blade is raised before it leans, so it tips about its foot.
        tuft.Cone(0.055f, lean == 0 ? 0.32f : 0.24f)
            .At(0, 0.11f, 0)
            .Paint(dark, light)
            .Turned(0, 0, lean)
            .At(-lean * 0.002f, 0, 0);
    }
    return tuft.Build();
}

Shape Flower(Color petals, Color heart) {
    MeshBuilder flower;
    for (int i = 0; i < 5; ++i)
        flower.Sides(5).Disc(0.055f).At(Around(72.0f * static_cast<float>(i), 0.075f, 0.04f)).Paint(petals);
    return flower.Disc(0.048f).At(0, 0.055f, 0).Paint(heart).Build();
}

Shape Mushroom(Color cap) {
    MeshBuilder mushroom;
    mushroom.Sides(6).Cone(0.08f, 0.2f, 0.06f).At(0, 0.1f, 0).Paint(kCream);
    mushroom.Sides(8).Lathe({{0, 0.17f}, {0.2f, 0.18f}, {0.18f, 0.27f}, {0.1f, 0.34f}, {0, 0.36f}}).Paint(cap);
    for (const float degrees : {60.0f, 175.0f, 285.0f}) {
        mushroom.Sides(5).Disc(0.04f).Turned(42, degrees, 0).At(Around(degrees, 0.14f, 0.315f)).Paint(kCream);
    }
    return mushroom.Build();
}

Shape Pine(Color trunk, Color dark, Color light) {
    MeshBuilder pine;
    pine.Sides(4).Cylinder(0.1f, 0.4f).At(0, 0.2f, 0).Paint(trunk).Sides(8);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        pine.Cone(0.55f - 0.13f * tier, 0.65f).At(0, 0.62f + 0.34f * tier, 0).Paint(dark, light);
    }
    return pine.Build();
}

Shape Balloon(Color stripe, Color otherStripe) {
    const Vec2 profile[] = {{0.2f, 0.75f}, {0.6f, 1.25f},  {0.92f, 1.75f}, {0.98f, 2.15f},
                            {0.82f, 2.6f}, {0.45f, 2.92f}, {0, 3.02f}};
    MeshBuilder balloon;
    balloon.Sides(12);
    for (std::size_t band = 1; band < std::size(profile); ++band) {
        balloon.Lathe({profile[band - 1], profile[band]}).Paint(band % 2 ? stripe : otherStripe);
    }
    balloon.Box({0.4f, 0.3f, 0.4f}).At(0, 0.15f, 0).Paint(kWicker);
    for (const float x : {-0.17f, 0.17f}) AddBeam(balloon, {x, 0.3f, 0}, {x, 0.8f, 0}, Vec2(0.03f), kCream);
    return balloon.Build();
}

void AddBeam(MeshBuilder& builder, Vec3 from, Vec3 to, Vec2 section, Color color) {
    const Vec3 along = to - from;
    // LookRotation needs an up that isn't parallel to the beam, so beams within about 8 degrees of
    // vertical, like Balloon's ropes, use kForward. The two ends must differ, or there is no
    // direction.
    const bool isUpright = std::abs(Normalized(along).y) > 0.99f;
    builder.Box({section, glm::length(along)})
        .Turned(LookRotation(along, isUpright ? kForward : kUp))
        .At((from + to) / 2.0f)
        .Paint(color);
}

void AddBunting(MeshBuilder& builder, Vec3 from, Vec3 to, const std::vector<Color>& colors) {
    // Rounds down, so a string of 5 gets 11 pennants about 0.45 apart, and one shorter than 0.42
    // adds nothing.
    const int pennants = static_cast<int>(glm::distance(from, to) / 0.42f);
    const auto along = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(pennants);
        // The sag is 0 at both ends and 1.5 * 0.25 = 0.375 in the middle, whatever the length.
        return Lerp(from, to, t) - kUp * (1.5f * t * (1 - t));
    };
    for (int i = 0; i < pennants; ++i) {
        const Vec3 left = along(i), right = along(i + 1);
        AddBeam(builder, left, right, Vec2(0.03f), kCream);
        builder.Extrude({{0, -0.17f}, {0, 0.17f}, {0.38f, 0}}, 0.015f)
            .Turned(0, 0, -90)
            .Turned(LookRotation(right - left));
        builder.At((left + right) / 2.0f).Paint(colors[static_cast<std::size_t>(i) % colors.size()]);
    }
}

}  // namespace kb::scenery
