#include "engine/render/shapes.h"

#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace kb {
namespace {

constexpr float kSharpestSmoothBend = 0.64f;  // The cosine of 50 degrees.

Vec2 Direction(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// As long as the edge, and to its right: outwards, on a line that runs anticlockwise.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return {to.y - from.y, from.x - to.x}; }

float TwiceSignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

bool AreClose(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; }

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> line) {
    line.erase(std::unique(line.begin(), line.end(), AreClose), line.end());
    return line;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Normalized(EdgeNormal(outline[(i + count - 1) % count], outline[i]));
        const Vec2 after = Normalized(EdgeNormal(outline[i], outline[(i + 1) % count]));
        inset.push_back(outline[i] - (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.2f)));
    }
    return inset;
}

// Cuts ears off an anticlockwise outline.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornersAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::size_t i) {
        const auto ear = cornersAt(i);
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        return Cross(b - a, c - b) >= 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<std::uint32_t, 3>> triangles;
    for (std::size_t i = 0; left.size() >= 3;) {
        // Going on round the outline, rather than starting again, keeps the triangles plump.
        i %= left.size();
        for (std::size_t tries = 0; tries < left.size() && !isEar(i); ++tries) i = (i + 1) % left.size();
        triangles.push_back(cornersAt(i));
        left.erase(left.begin() + i++);
    }
    return triangles;
}

using Cell = std::array<int, 3>;
Cell CellOf(Vec3 v, float perUnit) {
    return {RoundToInt(v.x * perUnit), RoundToInt(v.y * perUnit), RoundToInt(v.z * perUnit)};
}

}  // namespace

MeshBuilder& MeshBuilder::Sides(int count) {
    sides = std::max(count, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Detail(float share, int fewest) {
    detail = std::clamp(share, 0.0f, 1.0f);
    fewestScaled = std::max(fewest, 3);
    return *this;
}

std::pair<float, int>& MeshBuilder::DetailOfNewBuilders() {
    thread_local std::pair<float, int> detail{1, 6};
    return detail;
}

MeshBuilder::Coarsening::Coarsening(float share, int fewest)
    : before(std::exchange(DetailOfNewBuilders(), {std::clamp(share, 0.0f, 1.0f), std::max(fewest, 3)})) {}
MeshBuilder::Coarsening::~Coarsening() { DetailOfNewBuilders() = before; }

int MeshBuilder::SidesNow() const {
    return std::max(std::min(sides, fewestScaled), RoundToInt(static_cast<float>(sides) * detail));
}

MeshBuilder& MeshBuilder::Using(Color color) {
    brush = color;
    return *this;
}

void MeshBuilder::BeginShape() {
    firstVertex = vertices.size();
    firstIndex = indices.size();
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices.push_back({position, normal, uv, Pixel::From(brush)});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// Turns the triangle to face the way of its normals, and drops it when it has no area.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 ab = vertices[b].position - vertices[a].position;
    const Vec3 ac = vertices[c].position - vertices[a].position;
    const Vec3 facing = glm::cross(ab, ac);
    if (glm::length(facing) <= 1e-5f * std::max(SqrLength(ab), SqrLength(ac))) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddGrid(std::uint32_t first, std::size_t rows, std::size_t columns) {
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t here = first + row * columns + column;
            const std::uint32_t above = here + columns;
            AddTriangle(here, above, above + 1);
            AddTriangle(here, above + 1, here + 1);
        }
    }
}

// A sharp bend gives its point twice. At a smooth one the longer edge counts for more, so faces beside a bevel stay
// flat.
std::vector<MeshBuilder::RimPoint> MeshBuilder::WithNormals(const std::vector<Vec2>& line, bool closed) {
    std::vector<RimPoint> points;
    const std::size_t count = line.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = EdgeNormal(line[(i + count - 1) % count], line[i]);
        Vec2 after = EdgeNormal(line[i], line[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i == count - 1) after = before;
        if (glm::dot(Normalized(before), Normalized(after)) > kSharpestSmoothBend) {
            points.push_back({line[i], Normalized(before + after), i});
        } else {
            points.push_back({line[i], Normalized(before), i});
            points.push_back({line[i], Normalized(after), i});
        }
    }
    if (closed) points.push_back(points.front());
    return points;
}

MeshBuilder& MeshBuilder::Spin(const std::vector<RimPoint>& profile, float degrees) {
    BeginShape();
    const int steps = std::max(1, static_cast<int>(std::ceil(SidesNow() * std::abs(degrees) / 360)));
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const RimPoint& point = profile[row];
        for (int step = 0; step <= steps; ++step) {
            const float around = static_cast<float>(step) / steps;
            const Vec2 out = Direction(Repeat(degrees * around, 360));
            AddVertex({out.x * point.position.x, point.position.y, out.y * point.position.x},
                      {out.x * point.normal.x, point.normal.y, out.y * point.normal.x},
                      {around, 1 - static_cast<float>(row) / (profile.size() - 1)});
        }
    }
    AddGrid(firstVertex, profile.size(), steps + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius) { return Capsule(radius, 2 * radius); }

MeshBuilder& MeshBuilder::Capsule(float radius, float height) {
    const Vec3 end = kUp * std::max(height / 2 - radius, 0.0f);
    return Limb(-end, end, radius, radius);
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const float length = glm::distance(from, to);
    // The latitude at which the tapering side touches both balls.
    const float touch =
        length > 0 ? std::asin(std::clamp((fromRadius - toRadius) / length, -1.0f, 1.0f)) * kRadToDeg : 0;
    // A coarse copy of four sides is for a shadow, where a ball's end need only be a point.
    const int steps = std::max(detail < 1 && SidesNow() <= 4 ? 1 : 2, (SidesNow() + 2) / 4);
    std::vector<RimPoint> profile;
    const auto addArc = [&](float y, float radius, float start, float end, int firstStep) {
        for (int step = firstStep; step <= steps; ++step) {
            const Vec2 normal = Direction(Lerp(start, end, static_cast<float>(step) / steps));
            profile.push_back({Vec2(0, y) + normal * radius, normal});
        }
    };
    addArc(0, fromRadius, -90, touch, 0);
    addArc(length, toRadius, touch, 90, length > 0 ? 0 : 1);
    Spin(profile);
    if (length > 0) Turned(FromToRotation(kUp, to - from));
    return At(from);
}

MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel) {
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    if (bevel <= 0) return Extrude(Outlines::RoundedRect({size.x, size.z}, 0), size.y);

    // A sphere whose eighths are pulled apart to the corners.
    BeginShape();
    const int steps = SidesNow() > 16 ? 3 : 1;
    const int perCorner = steps + 1;
    const int columns = 4 * perCorner + 1;
    const Vec3 inner = size / 2.0f - bevel;
    for (int row = 0; row < 2 * perCorner; ++row) {
        const int half = row / perCorner;
        const Vec2 lift = Direction(90.0f * (row - half) / steps - 90);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / perCorner % 4;
            const Vec2 out = Direction(90.0f * quarter + 90.0f * (column % perCorner) / steps);
            const Vec2 corner = glm::sign(Direction(90.0f * quarter + 45));
            const Vec3 normal{out.x * lift.x, lift.y, out.y * lift.x};
            const Vec3 position = inner * Vec3(corner.x, half ? 1 : -1, corner.y) + normal * bevel;
            AddVertex(position, normal, Vec2(position.x, -position.z));
        }
    }
    AddGrid(firstVertex, 2 * perCorner, columns);
    for (const std::uint32_t pole : {firstVertex, vertices.size() - columns}) {
        AddTriangle(pole, pole + perCorner, pole + 2 * perCorner);
        AddTriangle(pole, pole + 2 * perCorner, pole + 3 * perCorner);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float bevel) {
    const float top = height / 2;
    bevel = std::clamp(bevel, 0.0f, std::max(0.0f, std::min(radius, top)));
    return Spin({{{0, -top}, {0, -1}},
                 {{radius - bevel, -top}, {0, -1}},
                 {{radius, bevel - top}, {1, 0}},
                 {{radius, top - bevel}, {1, 0}},
                 {{radius - bevel, top}, {0, 1}},
                 {{0, top}, {0, 1}}});
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, float topRadius) {
    const float top = height / 2;
    return Lathe({{0, -top}, {radius, -top}, {topRadius, top}, {0, top}});
}

MeshBuilder& MeshBuilder::Torus(float ringRadius, float tubeRadius, float degrees) {
    const int steps = std::clamp(SidesNow() / 2, 4, 10);
    std::vector<RimPoint> profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(360.0f * (step % steps) / steps);
        profile.push_back({Vec2(ringRadius, 0) + normal * tubeRadius, normal});
    }
    return Spin(profile, degrees);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile) {
    return Spin(WithNormals(WithoutRepeats(profile), false));
}

void MeshBuilder::AddCap(const std::vector<Vec2>& outline, float y, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2& point : outline) AddVertex({point.x, y, point.y}, normal, {point.x, -point.y});
    for (const auto& corners : Triangulate(outline)) {
        AddTriangle(first + corners[0], first + corners[1], first + corners[2]);
    }
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> outline, float height, float bevel) {
    BeginShape();
    outline = WithoutRepeats(std::move(outline));
    if (outline.size() > 1 && AreClose(outline.front(), outline.back())) outline.pop_back();
    if (outline.size() < 3) return *this;
    if (TwiceSignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());

    const float top = height / 2;
    bevel = std::min(bevel, top);
    const std::vector<Vec2> cap = Inset(outline, bevel);
    const std::vector<RimPoint> rim = WithNormals(outline, true);
    const auto addRing = [&](const std::vector<Vec2>& ring, float y, std::optional<Vec3> normal) {
        for (const RimPoint& point : rim) {
            const Vec2 at = ring[point.index];
            AddVertex({at.x, y, at.y}, normal.value_or(Vec3(point.normal.x, 0, point.normal.y)), {at.x, -at.y});
        }
    };
    addRing(cap, -top, -kUp);
    addRing(outline, bevel - top, {});
    addRing(outline, top - bevel, {});
    addRing(cap, top, kUp);
    AddGrid(firstVertex, 4, rim.size());
    AddCap(cap, -top, -kUp);
    AddCap(cap, top, kUp);
    return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec2 size) { return Quad(size).Turned(90, 0, 0); }

MeshBuilder& MeshBuilder::Disc(float radius, float innerRadius) {
    Spin({{{radius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}});
    for (MeshVertex& vertex : Shape()) vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / (2 * radius) + 0.5f;
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec2 size) {
    BeginShape();
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        AddVertex({(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, -kForward, uv);
    }
    AddGrid(firstVertex, 2, 2);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh) {
    BeginShape();
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    for (const std::uint32_t index : mesh.Indices()) indices.push_back(firstVertex + index);
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 offset) {
    for (MeshVertex& vertex : Shape()) vertex.position += offset;
    return *this;
}

MeshBuilder& MeshBuilder::Turned(Quat rotation) { return Transformed(glm::mat4_cast(rotation)); }

MeshBuilder& MeshBuilder::Scaled(float x, float y, float z) { return Transformed(ComposeMatrix({}, {}, {x, y, z})); }

MeshBuilder& MeshBuilder::Transformed(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    const glm::mat3 forNormals(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    for (MeshVertex& vertex : Shape()) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        const Vec3 normal = forNormals * (mirrors ? -vertex.normal : vertex.normal);
        if (SqrLength(normal) > 0) vertex.normal = glm::normalize(normal);
    }
    for (std::size_t i = firstIndex; mirrors && i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) { return Paint(color, color); }

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top) {
    Bounds bounds;
    for (const MeshVertex& vertex : Shape()) bounds.Include(vertex.position);
    return Paint([&](Vec3 at, Vec3) { return Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, at.y)); });
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(Vec3, Vec3)>& colorAt) {
    for (MeshVertex& vertex : Shape()) vertex.color = Pixel::From(colorAt(vertex.position, vertex.normal));
    return *this;
}

MeshBuilder& MeshBuilder::Warped(const std::function<Vec3(Vec3)>& move) {
    // Vertices in one place move together, and those that also faced one way go on sharing a normal.
    std::map<Cell, Vec3> moved;
    std::map<std::pair<Cell, Cell>, Vec3> normals;
    std::vector<Vec3*> normalOf;
    for (MeshVertex& vertex : Shape()) {
        const Cell place = CellOf(vertex.position, 4096);
        if (!moved.contains(place)) moved[place] = move(vertex.position);
        normalOf.push_back(&normals[{place, CellOf(vertex.normal, 16)}]);
        vertex.position = moved[place];
    }
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) {
        for (std::size_t corner = i; corner < i + 3; ++corner) *normalOf[indices[corner] - firstVertex] += Facing(i);
    }
    for (std::size_t i = 0; i < normalOf.size(); ++i) {
        if (SqrLength(*normalOf[i]) > 0) vertices[firstVertex + i].normal = glm::normalize(*normalOf[i]);
    }
    return *this;
}

Vec3 MeshBuilder::Facing(std::size_t triangleStart) const {
    const auto corner = [&](int i) { return vertices[indices[triangleStart + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

MeshBuilder& MeshBuilder::Faceted() {
    std::vector<MeshVertex> split;
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) {
        const Vec3 facing = Facing(i);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            split.push_back(vertices[indices[corner]]);
            if (SqrLength(facing) > 0) split.back().normal = glm::normalize(facing);
        }
    }
    vertices.resize(firstVertex);
    vertices.insert(vertices.end(), split.begin(), split.end());
    std::iota(indices.begin() + firstIndex, indices.end(), firstVertex);
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored() {
    const std::size_t pairVertex = firstVertex, pairIndex = firstIndex;
    BeginShape();
    for (std::size_t i = pairVertex; i < firstVertex; ++i) vertices.push_back(vertices[i]);
    for (std::size_t i = pairIndex; i < firstIndex; ++i) indices.push_back(indices[i] + firstVertex - pairVertex);
    Scaled(-1, 1, 1);
    firstVertex = pairVertex;
    firstIndex = pairIndex;
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const { return std::make_shared<Mesh>(vertices, indices); }

namespace Outlines {

std::vector<Vec2> Polygon(int corners, float radius) {
    std::vector<Vec2> outline;
    outline.reserve(corners);
    for (int i = 0; i < corners; ++i) outline.push_back(Direction(90 + 360.0f * i / corners) * radius);
    return outline;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline = Polygon(2 * points, 1);
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

std::vector<Vec2> RoundedRect(Vec2 size, float cornerRadius, int stepsPerCorner) {
    cornerRadius = std::min({cornerRadius, size.x / 2, size.y / 2});
    stepsPerCorner = std::max(stepsPerCorner, 1);
    std::vector<Vec2> outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 center = (size / 2.0f - cornerRadius) * glm::sign(Direction(90.0f * quarter + 45));
        for (int step = 0; step <= stepsPerCorner; ++step) {
            outline.push_back(center + Direction(90.0f * quarter + 90.0f * step / stepsPerCorner) * cornerRadius);
        }
    }
    return WithoutRepeats(std::move(outline));
}

}  // namespace Outlines
}  // namespace kb
