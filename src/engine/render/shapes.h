#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"

namespace kb {

// Merges coloured, rounded shapes into one mesh. Each shape is made about the origin with its axis along y; the calls
// that follow it adjust that shape alone, in the order written.
//     auto mushroom = MeshBuilder()
//         .Cylinder(0.1f, 0.4f).At(0, 0.2f, 0).Paint(cream)
//         .Sphere(0.3f).Scaled(1, 0.6f, 1).At(0, 0.4f, 0).Paint(red)
//         .Build();
class MeshBuilder {
public:
    // For the shapes that follow: the sides of a full circle, 16 at first. A sphere has about sides^2 triangles.
    MeshBuilder& Sides(int count);
    // For the shapes that follow: that share of each Sides count, for a coarser copy of the same thing, but never
    // fewer than `fewest` unless asked for.
    MeshBuilder& Detail(float share, int fewest = 6);
    // For the shapes that follow: their colour unless painted.
    MeshBuilder& Using(Color color);

    MeshBuilder& Sphere(float radius);
    // `height` is overall.
    MeshBuilder& Capsule(float radius, float height);
    // A capsule, tapered if the radii differ, whose two balls are centred on the points.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    // 12 triangles without a bevel; 44 with one, or 204 when Sides is over 16.
    MeshBuilder& Box(Vec3 size, float bevel = 0);
    MeshBuilder& Cylinder(float radius, float height, float bevel = 0);
    // Its base is at -height / 2.
    MeshBuilder& Cone(float radius, float height, float topRadius = 0);
    // Lying flat. A part of a ring starts at +x, turns towards +z, and has open ends.
    MeshBuilder& Torus(float ringRadius, float tubeRadius, float degrees = 360);
    // Spins (radius, y) points, listed from the bottom up the outside. Start and end at radius 0 to close it.
    // Bends of more than 50 degrees stay sharp.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile);
    // A slab whose outline, (x, z) in either direction, may be concave. Its top is at height / 2.
    MeshBuilder& Extrude(std::vector<Vec2> outline, float height, float bevel = 0);
    // Flat, facing up, with a whole texture across them. A disc with an inner radius is a ring.
    MeshBuilder& Plane(Vec2 size);
    MeshBuilder& Disc(float radius, float innerRadius = 0);
    // Upright, facing -z, as a camera at rest sees it.
    MeshBuilder& Quad(Vec2 size);
    // Another mesh, as one shape with its own colours.
    MeshBuilder& Add(const Mesh& mesh);

    MeshBuilder& At(Vec3 offset);
    MeshBuilder& At(float x, float y, float z) { return At(Vec3{x, y, z}); }
    MeshBuilder& Turned(Quat rotation);
    MeshBuilder& Turned(float x, float y, float z) { return Turned(FromEuler(x, y, z)); }
    MeshBuilder& Scaled(float x, float y, float z);
    MeshBuilder& Scaled(float factor) { return Scaled(factor, factor, factor); }
    MeshBuilder& Transformed(const Mat4& matrix);
    MeshBuilder& Paint(Color color);
    // From its lowest point to its highest.
    MeshBuilder& Paint(Color bottom, Color top);
    MeshBuilder& Paint(const std::function<Color(Vec3 position, Vec3 normal)>& colorAt);
    // Moves every vertex, for rocks and bent things, and works the normals out again.
    MeshBuilder& Warped(const std::function<Vec3(Vec3 position)>& move);
    // Gives every triangle a flat face.
    MeshBuilder& Faceted();
    // Adds its mirror image across x = 0; the pair then counts as the shape.
    MeshBuilder& Mirrored();

    std::shared_ptr<Mesh> Build() const;

    // While one lives, the builders made on this thread begin with that Detail: a coarser copy of something whose
    // parts come from builders of their own.
    class Coarsening {
    public:
        explicit Coarsening(float share, int fewest = 6);
        ~Coarsening();
        Coarsening(const Coarsening&) = delete;
        Coarsening& operator=(const Coarsening&) = delete;

    private:
        std::pair<float, int> before;
    };

private:
    int SidesNow() const;
    void BeginShape();
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddGrid(std::uint32_t first, std::size_t rows, std::size_t columns);
    struct RimPoint {
        Vec2 position, normal;
        std::size_t index = 0;  // In the line that it came from.
    };
    static std::vector<RimPoint> WithNormals(const std::vector<Vec2>& line, bool closed);
    MeshBuilder& Spin(const std::vector<RimPoint>& profile, float degrees = 360);
    void AddCap(const std::vector<Vec2>& outline, float y, Vec3 normal);
    Vec3 Facing(std::size_t triangleStart) const;
    std::span<MeshVertex> Shape() { return std::span(vertices).subspan(firstVertex); }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t firstVertex = 0, firstIndex = 0;  // Of the latest shape.
    int sides = 16;
    float detail = DetailOfNewBuilders().first;
    int fewestScaled = DetailOfNewBuilders().second;
    static std::pair<float, int>& DetailOfNewBuilders();
    Color brush = kWhite;
};

// Outlines for MeshBuilder::Extrude.
namespace Outlines {

// With a corner on +z.
std::vector<Vec2> Polygon(int corners, float radius);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
std::vector<Vec2> RoundedRect(Vec2 size, float cornerRadius, int stepsPerCorner = 4);

}  // namespace Outlines
}  // namespace kb
