/*
 * Builds meshes with MeshBuilder and checks them by geometry instead of by stored vertex lists.
 * Measure walks the triangles once and gathers signed volume, gaps and bad normals, which the
 * tests of solids and of coarser copies compare with known values. The other tests look at bounds,
 * colours, triangle counts, vector capacity and refused input. A builder's calls are order
 * dependent: an adjustment acts on the shape added just before it.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

namespace kb {
namespace {

struct Measures {
    float volume = 0;      // Negative or short when triangles face inwards.
    Vec3 openings;         // The faces of a closed surface cancel out.
    int wrongNormals = 0;  // Not of unit length, or against their triangle.
};

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside the solid cancel, so the origin may lie anywhere. The index count must be a multiple of
// three.
Measures Measure(const Mesh& mesh) {
    Measures measures;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Vertices()[mesh.Indices()[i + k]]; };
        // Points outwards for counter-clockwise corners, and its length is twice the triangle's
        // area. That is why the volume is divided by 6, and why these vectors sum to zero over a
        // closed surface.
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        measures.volume += glm::dot(corner(0).position, facing) / 6;
        measures.openings += facing;
        for (int k = 0; k < 3; ++k) {
            const Vec3 normal = corner(k).normal;
            // Written as a negated "good" test so that a NaN normal counts as wrong too.
            measures.wrongNormals += !(glm::dot(normal, facing) > 0 && std::abs(glm::length(normal) - 1) < 1e-3f);
        }
    }
    return measures;
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    const auto fine = [] { return MeshBuilder().Sides(64); };
    const float ball = 4 * kPi / 3;
    // Wound clockwise, so Extrude has to turn it for its faces to point outwards. Its area is 2 *
    // 2 - 1 * 1 = 3, which at depth 2 gives the 6 expected below.
    const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Volumes come from the usual formulas: a capsule of radius 1 and height 4 is a ball plus a
    // cylinder of height 2, hence 2 * kPi more. The negative scale mirrors the sphere, which would
    // turn it inside out if the winding were not reversed. The warp is a shear, which keeps
    // volume. In "two shapes" the scaling by 2 reaches just the sphere, so 1 + 8 * ball.
    const std::tuple<const char*, MeshBuilder, float> cases[] = {
        {"sphere", fine().Sphere(1), ball},
        {"capsule", fine().Capsule(1, 4), ball + 2 * kPi},
        {"downward limb", fine().Limb({0, 2, 0}, {0, 0, 0}, 1, 1), ball + 2 * kPi},
        {"tapered limb", fine().Limb({}, {3, 0, 0}, 1, 0.5f), 7.99f},
        {"box", fine().Box({1, 2, 3}), 6},
        {"chamfered box", MeshBuilder().Box({1, 2, 3}, 0.05f), 5.97f},
        {"rounded box", fine().Box({1, 2, 3}, 0.2f), 5.8f},
        {"cylinder", fine().Cylinder(1, 2, 0.05f), 2 * kPi},
        {"cone", fine().Cone(1, 3), kPi},
        {"torus", fine().Torus(2, 0.5f), 0.935f * kPi * kPi},
        {"concave slab", fine().Extrude(clockwiseL, 2), 6},
        {"bevelled star", fine().Extrude(Outlines::Star(5, 2, 1), 1, 0.03f), 5.87f},
        {"flipped", fine().Sphere(1).Scaled(-2, 1, 1).Turned(10, 20, 30), 2 * ball},
        {"mirrored pair", fine().Box(Vec3(1)).At(3, 0, 0).Mirrored().At(0, 1, 0), 2},
        {"rock", fine().Sphere(1).Warped([](Vec3 p) { return p + kUp * p.x; }).Faceted(), ball},
        {"two shapes", fine().Box(Vec3(1)).Sphere(1).Scaled(2).Faceted(), 1 + 8 * ball},
    };
    for (const auto& [name, builder, volume] : cases) {
        SCOPED_TRACE(name);
        const Measures measures = Measure(*builder.Build());
        // The margin is relative, 1.5 percent, because flat facets do not fill a round shape
        // exactly.
        EXPECT_NEAR(measures.volume, volume, volume * 0.015f);
        EXPECT_LT(glm::length(measures.openings), 1e-3f);
        EXPECT_EQ(measures.wrongNormals, 0);
    }
}

TEST(Shapes, AdjustmentsReachOnlyTheLatestShapeInTheOrderWritten) {
    const auto mesh =
        MeshBuilder().Using(kBlack).Box(Vec3(1)).Box(Vec3(1)).At(4, 0, 0).Scaled(2, 1, 1).Paint(kWhite).Build();
    EXPECT_NEAR(mesh->LocalBounds().min.x, -0.5f, 1e-5f);
    // The second box spans 3.5 to 4.5 after At, then 7 to 9 after Scaled. Scaling first would have
    // ended at 5.
    EXPECT_NEAR(mesh->LocalBounds().max.x, 9, 1e-5f);
    EXPECT_EQ(mesh->TriangleCount(), 24);
    for (const MeshVertex& vertex : mesh->Vertices()) EXPECT_EQ(vertex.color.r, vertex.position.x > 1 ? 255 : 0);
}

TEST(Shapes, ACoarserCopyHasAShareOfTheSidesButNoFewerThanItsFloorAndStaysClosed) {
    const auto triangles = [](MeshBuilder builder, int sides = 24) {
        return builder.Sides(sides).Sphere(1).Build()->TriangleCount();
    };
    EXPECT_EQ(triangles(MeshBuilder().Detail(0.5f)), triangles(MeshBuilder(), 12));
    EXPECT_EQ(MeshBuilder().Detail(0.5f).Sides(6).Sphere(1).Build()->TriangleCount(),
              MeshBuilder().Sides(6).Sphere(1).Build()->TriangleCount())
        << "six sides are the fewest unless asked for fewer";
    {
        const MeshBuilder::Coarsening shadows(0.25f, 4);
        // A quarter of 24 sides is 6. If the scope and Detail multiplied, 1.5 would be raised to
        // the floor of 4 and the counts would differ.
        EXPECT_EQ(triangles(MeshBuilder()), triangles(MeshBuilder().Detail(0.25f, 4)));
        // Down to four sides a limb's ends are points; it still encloses its space.
        for (const auto& mesh : {MeshBuilder().Sides(8).Limb({}, {0, 1, 0}, 0.2f, 0.15f).Build(),
                                 MeshBuilder().Sides(16).Sphere(1).Box(Vec3(1), 0.1f).At(3, 0, 0).Build()}) {
            const Measures measures = Measure(*mesh);
            EXPECT_GT(measures.volume, 0);
            EXPECT_LT(glm::length(measures.openings), 1e-3f);
            EXPECT_EQ(measures.wrongNormals, 0);
        }
    }
    EXPECT_EQ(triangles(MeshBuilder()), triangles(MeshBuilder().Detail(1))) << "the coarsening ended with its scope";
}

// Every copy of every mesh is kept for as long as its arena or fighter is: the slack of building one is not.
TEST(Shapes, AMeshKeepsItsVerticesAndTrianglesInTheRoomTheyTake) {
    const auto sphere = MeshBuilder().Sides(13).Sphere(1).Build();
    // As a mesh cut in parts gathers them, one at a time.
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const MeshVertex& vertex : sphere->Vertices()) vertices.push_back(vertex);
    for (const std::uint32_t index : sphere->Indices()) indices.push_back(index);
    // Without slack here the capacity checks below would prove nothing, since moving a vector
    // hands over its buffer, spare room included.
    ASSERT_GT(vertices.capacity(), vertices.size());
    const Mesh mesh(std::move(vertices), std::move(indices));
    // Compared with the sphere, because the local vectors have been moved from.
    EXPECT_EQ(mesh.Vertices().capacity(), sphere->Vertices().size());
    EXPECT_EQ(mesh.Indices().capacity(), sphere->Indices().size());
}

TEST(Shapes, UnsoundInputMakesNothingOrThrows) {
    // An outline of two points, an empty profile and a zero radius each add no triangles.
    EXPECT_EQ(MeshBuilder().Extrude({{0, 0}, {1, 0}}, 1).Lathe({}).Sphere(0).Build()->TriangleCount(), 0);
    // Three vertices allow indices 0 to 2, so 3 is out of range.
    EXPECT_THROW(Mesh(std::vector<MeshVertex>(3), {0, 1, 3}), std::invalid_argument);
}

}  // namespace
}  // namespace kb
