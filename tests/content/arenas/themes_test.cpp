/*
 * Stands arenas up in a test scene and probes them with ray casts, walking capsules and dropped
 * spheres, to prove that there is room to play, a way to fall out and nowhere to hang. The
 * fixture's probes take a ground that already stands: a test makes it, runs time so that it can
 * start, probes it, then destroys it and runs frames before the next. The other tests measure what
 * an arena costs and shows: triangles, the life of its meshes, its shadow casters, the split of a
 * mesh into wedges, and its pictures.
 */
#include <array>
#include <set>

#include "content/arenas/arena_kit.h"
#include "content/arenas/arenas.h"
#include "content/arenas/props.h"
#include "content/catalog_art.h"
#include "content/weapons/weapons.h"
#include "data/data_manager.h"
#include "engine/core/asset_cache.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "foundation/layers.h"
#include "match/arena/decorations.h"
#include "match/arena/zones.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class Themes : public SceneTest {
protected:
    // The list is returned by value, so its shared pointers keep the themes alive for the caller.
    std::vector<std::shared_ptr<ThemeData>> Catalog() {
        Layers::ApplyMeetingRules();
        return BuildData(GameCatalogArt()).data.themeDatas->list;
    }

    // Casts from y 5 down to y -3 whatever the height of the point, so only its x and z matter.
    // Empty when nothing on these layers lies in that span.
    static std::optional<RayHit> Below(Vec3 point, std::uint32_t layers) {
        return Physics::RayCast({{point.x, 5, point.z}, -kUp}, 8, layers);
    }

    // With neither a fence nor a prop in the way.
    static bool IsOpenFloor(Vec3 point) {
        // Both layers go into one cast, so the nearest hit decides: the top of a fence or prop is
        // met before the floor, and its height is not 0. A point beyond the floor fails too, for
        // want of a hit at 0.
        const auto hit = Below(point, LayerMask(Layers::Ground) | LayerMask(Layers::Prop));
        return hit && std::abs(hit->point.y) < 0.01f;
    }

    // An ASSERT leaves only this function, so the caller still runs its other checks after a
    // failure here.
    static void ExpectRoomToPlay(SceneObject& ground) {
        const auto spawns = ground.GetAllInChildren<PlayerZone>();
        EXPECT_EQ(spawns.size(), 8u);
        std::vector<Vec3> points;
        // Eight points at 0.3 round each spawn, the radius of the walkers' capsule further down,
        // stand for the width of a body. Eight spawns give 64 points.
        for (const PlayerZone* spawn : spawns) {
            for (float degrees = 0; degrees < 360; degrees += 45)
                points.push_back(spawn->transform.Position() + scenery::Around(degrees, 0.3f));
        }
        for (const auto& item : ground.GetInChildren<ItemZone>()->itemPoints) points.push_back(item->Position());
        // The zone draws its positions at random, so many draws are needed to sample its whole
        // area.
        for (int i = 0; i < 300; ++i) points.push_back(ground.GetInChildren<WeaponZone>()->GetRandomPosition());

        const NavMeshSurface& navigation = *ground.GetInChildren<NavMeshSurface>();
        ASSERT_TRUE(navigation.IsBuilt());
        for (const Vec3& point : points) {
            SCOPED_TRACE(::testing::Message() << "at " << point.x << ", " << point.z);
            ASSERT_TRUE(IsOpenFloor(point));
            // The path starts at the middle of the arena. Its end is compared with the point as
            // well, so a path that stops short does not pass for an arrival.
            const auto path = navigation.FindPath({}, point);
            ASSERT_FALSE(path.empty());
            ASSERT_LT(glm::distance(path.back(), point), 0.5f);
        }
    }

    static void ExpectWaysOut() {
        int open = 0;
        // Starting at half a degree gives 360 directions, 0.5 to 359.5, so the count of open ones
        // reads as degrees.
        for (float degrees = 0.5f; degrees < 360; ++degrees) {
            const Vec3 way = scenery::Around(degrees, 1);
            open += !Physics::RayCast({kUp * 0.3f, way}, 13, LayerMask(Layers::Ground));
            // The cast meets ground and zones alike and takes the first, so a TrapHole here proves
            // two things: the floor has ended before 13 m, and the hole reaches out at least that
            // far.
            const auto landing = Below(way * 13.0f, LayerMask(Layers::Ground) | LayerMask(Layers::Zone));
            ASSERT_TRUE(landing && landing->collider->object.Get<TrapHole>()) << degrees;
        }
        EXPECT_GE(open, 100) << "degrees of the edge are open";
    }

    // Rivals who land on the edge, or beyond a fence, go on walking at the middle. A match could not end if one hung
    // there.
    void ExpectNobodyCanHangOnTheEdge() {
        // The height of the walkers' feet at the start: above the floor, just below its top, and
        // well down its side.
        for (const float height : {0.3f, -0.1f, -0.4f}) {
            std::vector<RigidBody*> walkers;
            for (float degrees = 0; degrees < 360; degrees += 11) {
                const Vec3 way = scenery::Around(degrees, 1);
                // Cast inwards from 12 m out and 0.1 below the floor's top, so that it meets the
                // side of the ground rather than passing over it.
                const auto side = Physics::RayCast({way * 12.0f - kUp * 0.1f, -way}, 12, LayerMask(Layers::Ground));
                SceneObject& walker = SceneObject::Create("Walker");
                walker.SetLayer(Layers::Foot);  // Meets the ground, but neither props nor other walkers.
                // 0.32 is the capsule's radius of 0.3 and a gap of 0.02, so the walker starts
                // beside the ground and not inside it. The hit lies at y -0.1, which the added 0.1
                // cancels: for a height of -0.4 the feet start at -0.4.
                walker.transform.SetPosition(side->point + way * 0.32f + kUp * (height + 0.1f));
                walkers.push_back(&walker.Add<RigidBody>());
                walkers.back()->SetRotationFrozen(true);
                walker.Add<CapsuleCollider>(0.3f, 1.6f, kUp * 0.8f);
            }
            // RunFrames stands in the loop's step, so the velocities are set before each frame is
            // simulated.
            for (int frame = 0; frame < 150; ++frame, RunFrames()) {
                for (RigidBody* walker : walkers) {
                    const Vec3 inwards = Normalized(walker->transform.Position() * Vec3(-1, 0, -1));
                    // The fall speed is handed back unchanged. Setting it to 0 would hold the
                    // walker up against gravity and make it seem to hang.
                    walker->SetVelocity(inwards * 3.5f + kUp * walker->Velocity().y);
                }
            }
            for (RigidBody* walker : walkers) {
                const Vec3 at = walker->transform.Position();
                // Either end will do: fallen below -1, or back on the floor within 4 m of the
                // middle. Whatever is left between the two is stuck.
                EXPECT_TRUE(at.y < -1 || glm::length(at) < 4) << "hangs at " << at.x << ", " << at.y << ", " << at.z;
                walker->object.Destroy();
            }
        }
    }

    // A mesh that several renderers share counts once for each of them, since the bound is on what
    // is drawn and not on what is stored.
    static void ExpectLightToDraw(SceneObject& ground) {
        int triangles = 0;
        for (const MeshRenderer* renderer : ground.GetAllInChildren<MeshRenderer>())
            if (renderer->object.IsActiveInHierarchy()) triangles += renderer->mesh->TriangleCount();
        EXPECT_LT(triangles, 12000);
    }
};

TEST_F(Themes, EveryGroundHasRoomToPlayAndWaysToFallOut) {
    // The green screen is added by hand because it is made by a function of its own and not taken
    // from the catalog.
    std::vector<std::pair<std::string, Template>> grounds{{"green screen", GreenScreenArena()}};
    for (const auto& theme : Catalog()) grounds.emplace_back(theme->id, theme->planePrefab);
    for (const auto& [name, plan] : grounds) {
        SCOPED_TRACE(name);
        SceneObject& ground = plan.Make();
        // ExpectRoomToPlay demands a navigation mesh that is already built, so time has to pass
        // before the first probe.
        RunSeconds(1.2f);
        ExpectRoomToPlay(ground);
        ExpectWaysOut();
        ExpectNobodyCanHangOnTheEdge();
        ExpectLightToDraw(ground);
        // The grounds stand in the same place, so this one has to be gone before the next is
        // probed, or rays would meet the wrong floor.
        ground.Destroy();
        RunFrames();
    }
}

// Where a fighter stands, steps down and goes over: the top at y 0 out to 0.97 of the outline, then a slick rim 2 cm
// lower out to the outline itself. The rim lets go of whatever stands on its rounded skin, which begins 2.4 cm inside
// the outline where the side leans in and up to 3 cm where the outline is nearly straight; probes 5 mm either side of
// that band pin the edge to the outline within a centimetre. Resting heights within 2 mm, more than the solver leaves,
// pin the top and the step. A side holds nobody.
TEST_F(Themes, EachFloorEndsAtItsOutline) {
    Layers::ApplyMeetingRules();
    // A resting sphere's centre is one radius above its support: 0.02 on the top at y 0, and 0.02
    // - 0.02 = 0 on the rim.
    constexpr float kRadius = 0.02f, kStep = 0.02f, kRimScale = 0.97f, kFlat = 0.035f, kRounded = 0.015f;
    for (const auto designed : {MeadowDesign, BeachDesign, CandyDesign, SnowDesign, DesertDesign, VolcanoDesign}) {
        // Only the floor: nothing in the probes' way. Each design is made afresh, as the kit expects.
        ArenaModel model([designed] {
            ArenaDesign design = designed();
            design.fences.clear();
            design.trees.clear();
            design.boxes.clear();
            design.weaponCrates.clear();
            design.extras = nullptr;
            return design;
        });
        const ArenaDesign design = designed();
        SCOPED_TRACE(::testing::Message() << design.radius << " m, " << design.corners << " corners");
        SceneObject& ground = SceneObject::Create("Ground");
        model.BuildGround(ground);
        RunFrames();

        struct Probe {
            RigidBody* body;
            std::string where;
            std::optional<float> restsAt;  // Else it falls off.
        };
        std::vector<Probe> probes;
        // The push has two uses: its y shifts the starting height, its x and z become the starting
        // velocity. Probes start 5 mm above where they should rest. One that should fall starts
        // from the rim's height, so with a push of -0.3 it begins at 0.005 - 0.3 = -0.295, beside
        // the side.
        const auto drop = [&](Vec2 at, std::string where, std::optional<float> restsAt, Vec3 push = {}) {
            SceneObject& probe = SceneObject::Create("Probe");
            probe.SetLayer(Layers::Foot);  // Meets the ground alone.
            probe.transform.SetPosition({at.x, restsAt.value_or(kRadius - kStep) + 0.005f + push.y, at.y});
            probe.Add<SphereCollider>(kRadius);
            probes.push_back({&probe.Add<RigidBody>(), std::move(where), restsAt});
            probes.back().body->SetRotationFrozen(true);  // Like a fighter's feet, which do not roll.
            probes.back().body->SetVelocity({push.x, 0, push.z});
        };
        const auto edge = design.Edge();
        // Samples about a dozen sides: an outline of 40 points is taken in steps of 3, which gives
        // 14. Below 12 points the division gives 0, and without the max the loop would not end.
        const std::size_t every = std::max<std::size_t>(1, edge.size() / 12);
        for (std::size_t i = 0; i < edge.size(); i += every) {
            const Vec2 from = edge[i], to = edge[(i + 1) % edge.size()], middle = (from + to) / 2.0f;
            // Turns the side by a right angle, then flips the result if it points away from the
            // origin, so the winding of the outline does not matter. From (1, 0) to (0, 1) the
            // normal comes out along (1, 1), the same way as the middle, and is flipped to (-1,
            // -1).
            Vec2 inwards = Normalized(Vec2(to.y - from.y, from.x - to.x));
            if (glm::dot(inwards, middle) > 0) inwards = -inwards;
            const std::string side = "side " + std::to_string(i) + ", ";
            // The middle scaled by 0.97 lies on the step between top and rim, so 3.5 cm inwards is
            // still the top and 3.5 cm outwards is already the rim.
            drop(middle * kRimScale + inwards * kFlat, side + "on the top", kRadius);
            drop(middle * kRimScale - inwards * kFlat, side + "on the rim", kRadius - kStep);
            drop(middle + inwards * kFlat, side + "at the rim's edge", kRadius - kStep);
            drop(middle + inwards * kRounded, side + "on the rim's rounded edge", std::nullopt);
            drop(middle - inwards * (kRadius + 0.01f), side + "against the side", std::nullopt,
                 Vec3(inwards.x, -0.3f, inwards.y));
        }
        for (int frame = 0; frame < 120; ++frame, RunFrames()) {
            for (Probe& probe : probes) {
                // The label picks the probes to push: of the five, only "against the side" ends in
                // "side", so a change of wording would change the test. They are driven at the
                // ground until they have passed -1, to show that pressing on the side gives no
                // hold.
                if (probe.where.ends_with("side") && probe.body->transform.Position().y > -1) {
                    const Vec3 inwards = Normalized(probe.body->transform.Position() * Vec3(-1, 0, -1));
                    probe.body->SetVelocity(inwards + kUp * probe.body->Velocity().y);
                }
            }
        }
        for (const Probe& probe : probes) {
            const float y = probe.body->transform.Position().y;
            if (probe.restsAt) {
                EXPECT_NEAR(y, *probe.restsAt, 0.002f) << probe.where;
            } else {
                EXPECT_LT(y, -1) << probe.where;
            }
            probe.body->object.Destroy();
        }
        ground.Destroy();
        RunFrames();
    }
}

TEST_F(Themes, EveryArenaMovesWithAtLeastTwoKindsOfDecoration) {
    for (const auto& theme : Catalog()) {
        SCOPED_TRACE(theme->id);
        SceneObject& ground = theme->planePrefab.Make();
        std::set<std::string> seen;
        // The set keeps names, so a kind seen in several seconds counts once. Kind cannot be
        // deduced from the arguments, hence the spelled-out operator() in the calls.
        const auto look = [&]<class Kind>(const char* name) {
            if (!ground.GetAllInChildren<Kind>().empty()) seen.insert(name);
        };
        // Long enough for a flight to set off, as it does in every match.
        for (int second = 0; second < 12; ++second, RunSeconds(1)) {
            look.operator()<BackgroundLoop>("scrolling");
            look.operator()<SharedMaterialColor>("colour run");
            look.operator()<ShapeTransform>("formation");
            look.operator()<TestMovePath>("path");
        }
        EXPECT_GE(seen.size(), 2u);
        ground.Destroy();
        RunFrames();
    }
}

TEST_F(Themes, AThemesMeshesAreFreedOncePlayHasLeftItAndMadeAgainWhenItIsShown) {
    const auto theme = Catalog().front();
    const auto floorOf = [](SceneObject& ground) {
        return ground.transform.Find("Floor")->object.Get<MeshRenderer>()->mesh;
    };
    SceneObject& ground = theme->planePrefab.Make();
    // A weak pointer watches the mesh without keeping it. A shared one held here would stop the
    // cache from freeing it below.
    const std::weak_ptr<const Mesh> floor = floorOf(ground);
    const int triangles = floor.lock()->TriangleCount();
    AssetCache::FreeAllUnreferenced();
    EXPECT_FALSE(floor.expired()) << "while the ground stands";

    ground.Destroy();
    // The frame has to run before the cache is emptied, so that the destroyed renderer no longer
    // holds its mesh.
    RunFrames();
    AssetCache::FreeAllUnreferenced();
    EXPECT_TRUE(floor.expired());
    EXPECT_EQ(floorOf(theme->planePrefab.Make())->TriangleCount(), triangles);
}

TEST_F(Themes, AThemeThatIsOnlyPicturedKeepsNothingOfItsModelOnceThePictureIsTaken) {
    int designsMade = 0;
    ArenaModel model([&] {
        ++designsMade;
        return MeadowDesign();
    });
    // The picture is taken the moment it is asked for, as a picture that is shown is.
    const auto Picture = [&] { return model.TakePicture(64)->Pixels(); };
    const std::vector<Pixel> first = Picture();
    RunFrames();
    EXPECT_EQ(Picture(), first);
    // One design for each picture: a model kept from the first would have left the count at 1.
    EXPECT_EQ(designsMade, 2) << "the model was kept after its picture";

    SceneObject& ground = SceneObject::Create("Ground");
    model.BuildGround(ground);
    EXPECT_EQ(designsMade, 4) << "a ground makes its model, and a coarser copy for the meshes of its shadows";
    Picture();
    EXPECT_EQ(designsMade, 4) << "a standing ground shares its model with the picture";
    ground.Destroy();
    RunFrames();
}

// A prop's bevels and studs are lost in a shadow map: it casts from a plainer shape that reaches as far.
TEST_F(Themes, TheBoxAndTheWeaponCrateCastFromFewerTrianglesOfTheSameReach) {
    SceneObject& crate = WeaponCrateTemplate("pan").Make();
    // Takes the first mesh taller than 0.3, which passes over flat parts. The reference points
    // into the standing crate, so the crate is destroyed after the last comparison.
    const auto lookOf = [](SceneObject& root) -> const Mesh& {
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
            if (renderer->mesh->LocalBounds().Size().y > 0.3f) return *renderer->mesh;
        throw std::logic_error("no model");
    };
    const auto box = BoxLook::Crate(kWhite, kWhite).model;
    const std::pair<const Mesh*, int> props[] = {{&lookOf(crate), 36}, {box.get(), 180}};
    for (const auto& [model, most] : props) {
        const Mesh& caster = model->CastingShadow();
        EXPECT_LE(caster.TriangleCount(), most);
        EXPECT_LT(caster.TriangleCount(), model->TriangleCount());
        const Bounds &seen = model->LocalBounds(), &cast = caster.LocalBounds();
        for (int axis = 0; axis < 3; ++axis) {
            // Both ends of each axis are compared, so a caster may be neither shorter nor longer
            // than the model by more than 4 cm.
            EXPECT_NEAR(cast.min[axis], seen.min[axis], 0.04f) << axis;
            EXPECT_NEAR(cast.max[axis], seen.max[axis], 0.04f) << axis;
        }
    }
    crate.Destroy();
    RunFrames();
}

// Three corners, x, y and z of each.
using Corners = std::array<float, 9>;

// Describes triangles by position instead of index, so meshes that number their vertices
// differently can be compared. The order of the corners still counts, and a multiset keeps a
// triangle that occurs twice as two.
std::multiset<Corners> CornersOf(const Mesh& mesh) {
    std::multiset<Corners> all;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        Corners corners;
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = mesh.Vertices()[mesh.Indices()[i + k]].position;
            for (int axis = 0; axis < 3; ++axis) corners[3 * k + axis] = p[axis];
        }
        all.insert(corners);
    }
    return all;
}

TEST(Sectors, EveryTriangleIsKeptOnceInTheWedgeOfItsMiddle) {
    const auto ring = MeshBuilder().Sides(40).Disc(8, 6).Box({1, 1, 1}).At(0, 0, 7).Build();
    const auto sectors = Sectors(*ring, 12);
    ASSERT_EQ(sectors.size(), 12u);
    std::multiset<Corners> kept;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(sectors[i]);
        for (const Corners& c : CornersOf(*sectors[i])) {
            // The sums of the corners' x and z stand for the middle, as atan2 does not care about
            // the missing division by 3. The angle runs from +z towards +x: a middle at x 5, z 5
            // gives 45 degrees and belongs to wedge 1, from 30 to 60.
            const float degrees = Repeat(std::atan2(c[0] + c[3] + c[6], c[2] + c[5] + c[8]) * kRadToDeg, 360);
            EXPECT_GE(degrees, 30.0f * static_cast<float>(i) - 0.01f);
            EXPECT_LE(degrees, 30.0f * static_cast<float>(i + 1) + 0.01f);
            kept.insert(c);
        }
        EXPECT_LT(sectors[i]->Vertices().size(), ring->Vertices().size() / 4) << "it holds only its own vertices";
    }
    // Equal multisets mean that no triangle was lost, and none was put into two wedges.
    EXPECT_EQ(kept, CornersOf(*ring));

    // Seen from the origin, a unit box there spans about 39 to 51 degrees, so all of it falls into
    // the wedge from 30 to 60.
    const auto aside = Sectors(*MeshBuilder().Box({1, 1, 1}).At(5, 0, 5).Build(), 12);
    EXPECT_EQ(std::ranges::count(aside, nullptr), 11) << "a wedge without a triangle has no mesh";
}

TEST_F(Themes, EveryPictureShowsAnIslandOnAClearBackground) {
    for (const auto& theme : Catalog()) {
        const auto& pixels = theme->main->texture->Pixels();
        const auto covered = std::ranges::count(pixels, 255, &Pixel::a);
        EXPECT_GT(covered, std::ssize(pixels) / 4) << theme->id;
        // The first pixel is a corner of the picture, where the island should not reach.
        EXPECT_EQ(pixels.front().a, 0) << theme->id;
    }
}

}  // namespace
}  // namespace kb
