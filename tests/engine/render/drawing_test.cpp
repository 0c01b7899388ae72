/*
 * Draws small scenes and reads single pixels back to check colours, order, shadows, levels of
 * detail, textures and the interface. A test places things before the fixture's camera, then looks
 * at a point of the world or of the screen; each look takes a new capture, so changes made in
 * between show at once. Where a picture could look right and still cost too much, the counts of
 * draw calls and triangles are checked as well. Screen size, render scale and similar switches are
 * static, so their values pass from one step to the next.
 */
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_surface.h"
#include "engine/render/gl/painter.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/render/shapes.h"
#include "engine/render/shot.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace kb {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

::testing::AssertionResult Looks(Pixel seen, Color wanted) {
    const Color gap = seen.ToColor() - wanted;
    // The four channels count together. One channel alone may be off by about 10 of 255 levels.
    if (glm::length(Vec4(gap.r, gap.g, gap.b, gap.a)) < 0.04f) return ::testing::AssertionSuccess();
    // The plus signs turn the bytes into ints; without them they would be printed as characters.
    return ::testing::AssertionFailure() << +seen.r << ' ' << +seen.g << ' ' << +seen.b << ' ' << +seen.a;
}

// A camera ten units back from the origin, on black.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        Screen::width = 180;
        Screen::height = 320;
        camera.transform.SetPosition({0, 0, -10});
        camera.backgroundColor = kBlack;
    }
    ~DrawingTest() override {
        Screen::width = 540;
        Screen::height = 960;
    }

    MeshRenderer& Place(Vec3 position, std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh = nullptr) {
        auto& renderer = SceneObject::Create("Thing").Add<MeshRenderer>(mesh ? mesh : cube, std::move(material));
        renderer.transform.SetPosition(position);
        return renderer;
    }
    // Screen points count y from the bottom and a picture counts its rows from the top, so y 0 is
    // the last row, 319.
    Pixel AtScreen(int x, int y) { return Graphics::CaptureScreen()->At(x, Screen::height - 1 - y); }
    Pixel Seen(Vec3 world) {
        const Vec3 point = camera.WorldToScreenPoint(world);
        return AtScreen(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Camera& camera = Spawn<Camera>();
    std::shared_ptr<Mesh> cube = MeshBuilder().Box(Vec3(1)).Build();
};

TEST_F(DrawingTest, ScreenPointsAndThePictureAgree) {
    camera.transform.SetPosition({2, 6, -9});
    camera.transform.LookAt({});
    const Vec3 spot{1.5f, 2, 0};
    Place(spot, Material::Unlit(kRed));
    const Vec3 screen = camera.WorldToScreenPoint(spot);
    // The middle of the screen is at (90, 160). The spot lies to the right of what the camera
    // looks at and above it, so both numbers must be larger.
    EXPECT_GT(screen.x, 90);
    EXPECT_GT(screen.y, 160);
    EXPECT_TRUE(Looks(Seen(spot), kRed));
    EXPECT_TRUE(Looks(Seen(-spot), kBlack));
}

TEST_F(DrawingTest, OneMeshInManyColoursIsOneDrawCallAndOwnMaterialsStayApart) {
    const auto shared = Material::Unlit(kRed);
    Place({-2, 0, 0}, shared);
    // The own material is a copy: it keeps its green when the shared one turns blue below.
    Place({0, 0, 0}, shared).OwnMaterial()->color = kGreen;
    Place({2, 0, 0}, shared).flash = kWhite;
    // This and the next two must not be drawn: one is behind the camera, one is on a layer that
    // the camera leaves out, and one is disabled.
    Place({0, 0, -50}, shared);
    Place({0, 2, 0}, shared).object.SetLayer(3);
    Place({0, -2, 0}, shared).SetEnabled(false);
    shared->color = kBlue;
    camera.cullingMask = ~(1u << 3);

    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    // Three cubes of twelve triangles each, in one call although their colours differ.
    EXPECT_EQ(Graphics::TrianglesDrawn(), 3 * 12);
    EXPECT_TRUE(Looks(Seen({-2, 0, 0}), kBlue));
    EXPECT_TRUE(Looks(Seen({0, 0, 0}), kGreen));
    EXPECT_TRUE(Looks(Seen({2, 0, 0}), kWhite));
}

TEST_F(DrawingTest, SeeThroughThingsBlendFarToNearAndFogHidesTheDistance) {
    Place({0, 0, -2}, Material::Unlit(kRed.WithAlpha(0.5f)));
    Place({0, 0, 0}, Material::Unlit(kGreen.WithAlpha(0.5f)));
    // The nearer red was placed first, so the renderer has to sort. Green over black gives (0,
    // 0.5, 0), and half red over that gives (0.5, 0.25, 0).
    EXPECT_TRUE(Looks(Seen({}), {0.5f, 0.25f, 0}));
    Place({0, 0, -4}, Material::Unlit(kBlue, Blend::Additive));
    EXPECT_TRUE(Looks(Seen({}), {0.5f, 0.25f, 1}));

    camera.fog = Fog{kWhite, 12, 14};
    // This is about 18 units in front of the camera, past the fog's end at 14, so nothing of the
    // red is left.
    Place({0, 6, 8}, Material::Unlit(kRed));
    EXPECT_TRUE(Looks(Seen({0, 6, 8}), kWhite));
}

TEST_F(DrawingTest, TheSkyIsBehindAllAndShowsThroughWhatIsSeeThrough) {
    camera.sky = Sky{kRed, kGreen, kBlue};
    Place({}, Material::Unlit(kWhite));
    Place({1.5f, 0, 0}, Material::Unlit(kBlack.WithAlpha(0.5f)));
    Place({-1.5f, 0, 0}, Material::Unlit(kBlack.WithAlpha(0.5f))).transform.SetLocalScale(Vec3(0.5f));
    Place({-1.5f, 0, 1}, Material::Unlit(kWhite)).transform.SetLocalScale(Vec3(0.5f));
    EXPECT_TRUE(Looks(Seen({}), kWhite));
    // Half black over the green middle of the sky. If the sky were drawn after the see-through
    // cube, it would cover it or be missing behind it.
    EXPECT_TRUE(Looks(Seen({1.5f, 0, 0}), {0, 0.5f, 0}));
    // Here the half black lies over the white cube behind it, which gives grey and not the colour
    // of the sky.
    EXPECT_TRUE(Looks(Seen({-1.5f, 0, 0}), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Looks(AtScreen(5, 160), kGreen));
    EXPECT_TRUE(Looks(AtScreen(5, 319), kRed));
    EXPECT_TRUE(Looks(AtScreen(5, 0), kBlue));
}

TEST_F(DrawingTest, AMarkedThingShowsThroughWhatHidesItButNeverThroughItself) {
    constexpr Color kYellow{1, 1, 0};
    auto& marked = Place({-1, 0, 0}, Material::Unlit(kRed));
    marked.seenThrough = kYellow.WithAlpha(0.5f);
    // Its upper half is behind a wall, nearer the camera.
    Place({-1, 0.5f, -3}, Material::Unlit(kGreen), MeshBuilder().Box({2, 1, 0.1f}).Build());
    // Its own front covers its back, which must not show through.
    auto& front = Place({2, 0, -2}, Material::Unlit(kBlue), MeshBuilder().Box(Vec3(0.5f)).Build());
    front.seenThrough = kYellow.WithAlpha(0.5f);
    Place({2, 0, 0}, Material::Unlit(kRed)).seenThrough = kYellow.WithAlpha(0.5f);
    // An unmarked thing stays hidden.
    Place({-1, 0.8f, 2}, Material::Unlit(kBlue));

    for (const bool antiAliasing : {true, false}) {
        Graphics::antiAliasing = antiAliasing;
        // The blue of 0.175 is half of 0.35: at alpha 0.5 the green wall is covered with (1, 1,
        // 0.35), the yellow lightened towards white.
        EXPECT_TRUE(Looks(Seen({-1, 0.35f, 0}), {0.5f, 1, 0.175f})) << "paler inside its outline";
        EXPECT_TRUE(Looks(Seen({-1, -0.35f, 0}), kRed));
        EXPECT_TRUE(Looks(Seen({-1, 0.8f, 2}), kGreen));
        EXPECT_TRUE(Looks(Seen({2, 0, -2}), kBlue));
        // This point of the rear cube is seen past the front one. Nothing hides it here, so it
        // keeps its own colour without a tint.
        EXPECT_TRUE(Looks(Seen({2, 0.4f, 0}), kRed));
    }
}

TEST_F(DrawingTest, AMirroredObjectIsLitLikeItsTwin) {
    auto& ball = Place({}, Material::Lit(Color::Hex(0x808080)), MeshBuilder().Sphere(2).Build());
    const Pixel sunny = Seen({-1, 1, -1.4f});
    EXPECT_GT(sunny.r, Seen({1, -1, -1.4f}).r + 30);
    // A negative scale turns the triangles' winding round. The ball is symmetric, so it must look
    // the same; with the winding or the normals left wrong, it would show its inside or be lit
    // from the other side.
    ball.transform.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Looks(Seen({-1, 1, -1.4f}), sunny.ToColor()));
}

TEST_F(DrawingTest, ADistantNarrowCameraGetsACrispTintedShadow) {
    camera.fieldOfView = 3;
    camera.transform.SetPosition({0, 120, -120});
    camera.transform.LookAt({});
    Place({0, -0.5f, 0}, Material::Lit(Color::Hex(0xc0c0c0)), MeshBuilder().Box({200, 1, 200}).Build());
    // The light falls at 45 degrees, so a point at height h lands h further along x. The cube's
    // upper right edge at x -1.5 and height 2.5 lands at x 1.
    Place({-2, 2, 0}, Material::Lit());
    auto& light = Spawn<Light>();
    light.transform.SetForward({1, -1, 0});  // The shadow's edge is at x = 1.
    const Pixel sunlit = Seen({2, 0, 0});

    for (const LightShadows shadows : {LightShadows::Hard, LightShadows::Soft}) {
        light.shadows = shadows;
        // The two looks at 0.92 and 1.08 allow the edge to stray by 0.08 at most, for soft shadows
        // as well. The shade must also be bluer than it is red.
        const Pixel shade = Seen({0.92f, 0, 0});
        EXPECT_LT(shade.r, sunlit.r - 45);
        EXPECT_GT(shade.b, shade.r + 15);
        EXPECT_TRUE(Looks(Seen({1.08f, 0, 0}), sunlit.ToColor()));
    }
    light.shadows = LightShadows::None;
    // The middle of the former shadow must be as bright as the open ground.
    EXPECT_TRUE(Looks(Seen({0.5f, 0, 0}), sunlit.ToColor()));
}

// The camera is at z -10 with a field of view of 60: a metre covers 0.43 of the picture's height at z -8, and 0.04 at
// z 10.
TEST_F(DrawingTest, AMeshSmallOnTheScreenIsDrawnWithItsCoarserCopyAndCastsWithItsCaster) {
    const auto fine = MeshBuilder().Sides(24).Sphere(0.5f).Build();
    const auto coarse = MeshBuilder().Detail(0.5f).Sides(24).Sphere(0.5f).Build();
    const auto caster = MeshBuilder().Sides(6).Sphere(0.5f).Build();
    ASSERT_LT(coarse->TriangleCount(), fine->TriangleCount());
    ASSERT_LT(caster->TriangleCount(), coarse->TriangleCount());
    // The coarser copy takes over below a tenth of the picture's height, which lies between the
    // two sizes tried here.
    fine->SetCoarser(coarse, 0.1f);
    auto& ball = Place({0, 0, -8}, Material::Lit(kRed), fine);
    // Without a shadow the count holds only the triangles of the picture itself.
    ball.castsShadows = false;
    const auto drawn = [] {
        Graphics::DrawFrame();
        return Graphics::TrianglesDrawn();
    };
    EXPECT_EQ(drawn(), fine->TriangleCount());
    ball.transform.SetPosition({0, 0, 10});
    EXPECT_EQ(drawn(), coarse->TriangleCount());

    Spawn<Light>().shadows = LightShadows::Hard;
    ball.castsShadows = true;
    // The same copy is drawn twice, once into the shadow and once into the picture.
    EXPECT_EQ(drawn(), 2 * coarse->TriangleCount()) << "the coarser copy casts, when there is no caster";
    coarse->SetCaster(caster);
    EXPECT_EQ(drawn(), coarse->TriangleCount() + caster->TriangleCount());
    coarse->SetCaster(std::make_shared<Mesh>(std::vector<MeshVertex>{}, std::vector<std::uint32_t>{}));
    EXPECT_EQ(drawn(), coarse->TriangleCount()) << "a caster without triangles casts nothing";

    // What shows through a hiding thing is a flat colour: its outline comes from the coarsest copy, however near.
    ball.castsShadows = false;
    ball.seenThrough = kRed.WithAlpha(0.5f);
    ball.transform.SetPosition({0, 0, -8});
    // The ball is near, so it is drawn fine, and the coarse triangles come on top for the outline.
    EXPECT_EQ(drawn(), fine->TriangleCount() + coarse->TriangleCount());
}

TEST_F(DrawingTest, TexturesStandUprightAndScroll) {
    const auto texture = Texture::Paint(8, 8, [](Vec2 uv) { return uv.y < 0.5f ? kRed : kBlue; });
    texture->repeats = true;
    const auto material = Material::Unlit();
    material->texture = texture;
    Place({-1.5f, 0, 0}, material, MeshBuilder().Quad({2, 2}).Build());
    auto& sprite = Spawn<SpriteRenderer>();
    sprite.sprite = Sprite::Create(texture);
    // Eight pixels at four to a unit make the sprite two units wide, the same as the quad.
    sprite.sprite->pixelsPerUnit = 4;
    sprite.transform.SetPosition({1.5f, 0, 0});
    EXPECT_TRUE(Looks(Seen({-1.5f, 0.5f, 0}), kRed));
    EXPECT_TRUE(Looks(Seen({1.5f, 0.5f, 0}), kRed));

    // One and a half heights: the half swaps the colours, and the whole one goes past the
    // texture's edge, so this works only because the texture repeats.
    material->textureOffset = {0, 1.5f};
    EXPECT_TRUE(Looks(Seen({-1.5f, 0.5f, 0}), kBlue));
}

TEST_F(DrawingTest, ASheetShowsLaterWritesAndAnIdleTransientIsMadeAgain) {
    auto texture = Texture::Sheet(8, 8);
    // The list is filled anew for each frame and the texture is captured by reference, so
    // assigning to it later changes what the rectangle shows. The v coordinate runs from 1 to 0
    // because the screen's y goes up and the texture's rows go down.
    Overlay::Get().OnDrawScreen.Subscribe(&camera, [&](OverlayList& list) {
        list.AddRect(texture, {{0, 0}, {80, 80}}, {0, 1}, {1, 0}, kWhite);
    });
    texture->Write(0, 0, 8, 4, std::vector(32, Pixel::From(kRed)));
    EXPECT_TRUE(Looks(AtScreen(40, 60), kRed));
    // The second write fills the lower four rows after the sheet has been drawn once. The upper
    // half must keep its red.
    texture->Write(0, 4, 8, 4, std::vector(32, Pixel::From(kGreen)));
    EXPECT_TRUE(Looks(AtScreen(40, 60), kRed));
    EXPECT_TRUE(Looks(AtScreen(40, 20), kGreen));

    int made = 0;
    const auto transient = Texture::Transient(1, 1, [&] { return ++made, std::vector{Pixel::From(kBlue)}; });
    // The pairs are seconds without use and how often the pixels have been made by then. Five
    // seconds are not enough to let the texture go; sixty are.
    for (const auto& [idleSeconds, expected] : {std::pair{0, 1}, {5, 1}, {60, 2}}) {
        texture = nullptr;
        RunSeconds(idleSeconds);
        // A frame is drawn without the transient, so that the wait ends in a picture that does not
        // use it.
        AtScreen(0, 0);
        texture = transient;
        EXPECT_TRUE(Looks(AtScreen(40, 40), kBlue));
        EXPECT_EQ(made, expected);
    }
}

// The card lets go of a mesh that has not been drawn for a while; drawn again, it is sent again, whole.
TEST_F(DrawingTest, AMeshLetGoWhileUnseenIsDrawnAgainAsItWas) {
    Place({-1.5f, 0, 0}, Material::Unlit(kRed));
    auto& unseen = Place({1.5f, 0, 0}, Material::Unlit(kGreen), MeshBuilder().Box(Vec3(1)).Build());
    EXPECT_TRUE(Looks(Seen({1.5f, 0, 0}), kGreen));
    unseen.SetEnabled(false);
    RunSeconds(60);
    // The frame is drawn without the disabled cube, which gives the card its chance to let the
    // mesh go.
    EXPECT_TRUE(Looks(Seen({1.5f, 0, 0}), kBlack));
    unseen.SetEnabled(true);
    EXPECT_TRUE(Looks(Seen({1.5f, 0, 0}), kGreen));
    EXPECT_TRUE(Looks(Seen({-1.5f, 0, 0}), kRed));
}

// Making a texture can take a picture of its own, as an arena's card does; it is made before the frame is drawn.
TEST_F(DrawingTest, ATextureThatTakesAPictureIsMadeBeforeTheFrameThatShowsItIsDrawn) {
    const auto pictureOf = [](Color color) {
        // The picture is only described here. Its pixels are painted when somebody first asks for
        // them, which may be while another texture is being made.
        Picture picture{8, 8};
        picture.interface.AddRect(nullptr, {{0, 0}, {8, 8}}, {}, {}, color);
        return DrawLater(std::move(picture));
    };
    int made = 0;
    const auto card = Texture::Transient(8, 8, [&] { return ++made, pictureOf(kBlue)->Pixels(); });
    std::shared_ptr<Texture> another;
    bool showing = true;
    Overlay::Get().OnDrawScreen.Subscribe(&camera, [&](OverlayList& list) {
        if (!showing) return;
        list.AddRect(card, {{0, 0}, {40, 40}}, {0, 1}, {1, 0}, kWhite);
        if (another) list.AddRect(another, {{40, 0}, {80, 40}}, {0, 1}, {1, 0}, kWhite);
        list.AddRect(nullptr, {{80, 0}, {120, 40}}, {}, {}, kRed);
    });
    EXPECT_TRUE(Looks(AtScreen(20, 20), kBlue));
    // Idle long enough to be let go, the card is still held when the next frame begins, and making the other picture
    // must not let it go in the midst of that frame.
    showing = false;
    RunSeconds(60);
    showing = true;
    another = pictureOf(kGreen);
    // All three places are read from one capture. Separate looks would draw new frames, and a
    // fault in the first frame alone could be missed in the later ones.
    const auto frame = Graphics::CaptureScreen();
    const auto at = [&](int x, int y) { return frame->At(x, Screen::height - 1 - y); };
    EXPECT_TRUE(Looks(at(20, 20), kBlue));
    EXPECT_TRUE(Looks(at(60, 20), kGreen));
    EXPECT_TRUE(Looks(at(100, 20), kRed));
    EXPECT_EQ(made, 1);  // Shown again in time, it is kept.
    Overlay::Get().OnDrawScreen.Unsubscribe(&camera);
}

// Odd sides too: each level rounds down, and a level left out would make the picture draw as nothing.
TEST_F(DrawingTest, AMipmappedPictureDrawnSmallShowsTheMeanOfItsPixelsAtAnySize) {
    for (const glm::ivec2& size : {glm::ivec2(64, 64), glm::ivec2(63, 17), glm::ivec2(1, 40)}) {
        const auto checks = Texture::Paint(size.x, size.y, [&](Vec2 uv) {
            const glm::ivec2 cell(uv * Vec2(size));
            // Neighbouring pixels alternate between red and blue, so a picture shrunk without
            // levels would pick single pixels and show one of the two colours instead of their
            // mean.
            return (cell.x + cell.y) % 2 ? kRed : kBlue;
        });
        checks->mipmaps = true;
        Overlay::Get().OnDrawScreen.Subscribe(&camera, [&](OverlayList& list) {
            list.AddRect(checks, {{10, 10}, {12, 12}}, {0, 1}, {1, 0}, kWhite);
        });
        const Pixel seen = AtScreen(11, 11);
        EXPECT_TRUE(Looks(seen, {0.5f, 0, 0.5f})) << size.x << 'x' << size.y;
        // Without this the rectangle of the last size would still be drawn in the next round.
        Overlay::Get().OnDrawScreen.Unsubscribe(&camera);
    }
}

// Stretching a scene to the screen costs the processor more than the pixels that a mild scale saves.
TEST_F(DrawingTest, WithoutAGraphicsCardAMildScaleIsDrawnWholeAndAStrongOneStretched) {
    // The turn gives the cube slanted edges. Stretching a smaller picture mixes colours along
    // them, while a picture drawn whole with antialiasing off has nothing but pure red and black.
    Place({0.3f, 0.2f, 0}, Material::Unlit(kRed)).transform.SetEuler({0, 0, 30});
    Graphics::antiAliasing = false;
    const auto onlyRedAndBlack = [] {
        const auto picture = Graphics::CaptureScreen();
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                const Pixel seen = picture->At(x, y);
                if (seen != Pixel{255, 0, 0, 255} && seen != Pixel{0, 0, 0, 255}) return false;
            }
        }
        return true;
    };
    const struct {
        bool card;
        float scale;
        bool whole;
    } cases[] = {
        {false, 1, true}, {false, 0.9f, true}, {false, 0.85f, true}, {false, 0.3f, false}, {true, 0.9f, false}};
    for (const auto& each : cases) {
        Device::hasGraphicsCard = each.card;
        Graphics::renderScale = each.scale;
        EXPECT_EQ(onlyRedAndBlack(), each.whole) << "card " << each.card << ", scale " << each.scale;
    }
    // The last case turned the card on, and the flag is static.
    Device::hasGraphicsCard = false;
}

TEST_F(DrawingTest, TheInterfaceIsClippedBatchedAndSharpAtAnyRenderScale) {
    Overlay::Get().OnDrawScreen.Subscribe(&camera, [](OverlayList& list) {
        list.AddRect(nullptr, {{0, 0}, {100, 100}}, {}, {}, kRed);
        list.SetTransform(ComposeMatrix({10, 10, 500}, {}, Vec3(2)));
        // The clip is given in the list's own units: doubled and moved by 10 it covers x from 10
        // to 31 and y from 10 to 30. Pixel 30 is therefore the last green one, and 9 and 31 stay
        // red. The green rectangle itself would cover all of the red.
        list.SetClip(Rect{{0, 0}, {10.5f, 10}});
        list.AddRect(nullptr, {{-50, -50}, {50, 50}}, {}, {}, kGreen);
    });
    Place({0, 3, 0}, Material::Unlit(kBlue));
    for (const bool antiAliasing : {false, true}) {
        Graphics::antiAliasing = antiAliasing;
        Graphics::renderScale = 0.3f;
        EXPECT_TRUE(Looks(AtScreen(30, 29), kGreen));
        EXPECT_TRUE(Looks(AtScreen(31, 29), kRed));
        EXPECT_TRUE(Looks(AtScreen(9, 29), kRed));
        EXPECT_TRUE(Looks(Seen({0, 3, 0}), kBlue));
        // One call is for the cube and one for both rectangles, though a transform and a clip were
        // set between them.
        EXPECT_EQ(Graphics::DrawCalls(), 2);
    }
}

TEST_F(DrawingTest, ParticlesShowAsSpritesAsMeshesOrOverTheInterface) {
    auto& system = Spawn<ParticleSystem>();
    system.startSize = 2;
    system.colorOverLife = Gradient::Between(kRed, kBlue);
    system.Emit(1);
    EXPECT_TRUE(Looks(Seen({}), kRed));
    // With its life almost over, the particle has reached the blue end of the gradient.
    system.Particles()[0].remainingLifetime = 0.001f;
    system.mesh = cube;
    system.material = Material::Unlit();
    // This is close to a corner of the cube's front face: the cube of size 1 is drawn at the
    // particle's size of 2 and so reaches from -1 to 1.
    EXPECT_TRUE(Looks(Seen({0.9f, 0.9f, -1}), kBlue));

    system.overInterface = true;
    // Over the interface, position and size are in pixels of the screen. The particle must also be
    // gone from the world, as the black at the origin shows.
    system.Particles()[0].position = {30, 40, 0};
    system.Particles()[0].size = 20;
    EXPECT_TRUE(Looks(AtScreen(30, 40), kBlue));
    EXPECT_TRUE(Looks(Seen({}), kBlack));
}

TEST_F(DrawingTest, APortraitOutlivesItsModelAndOpensNoSurfaceUntilUsed) {
    // An earlier test in the same process may have opened a surface, so the state is compared and
    // not expected to be closed.
    const bool hadSurface = GlSurface::Exists();
    SceneObject& model = Place({40, 0, 0}, Material::Unlit(kRed), MeshBuilder().Sphere(3).Build()).object;
    model.SetActive(false);
    const auto portrait = TakePortrait(model, {.width = 100, .height = 100});
    const auto view = camera.RenderToTexture(20, 30, true);
    // Neither picture has been painted yet, so both must hold all they need without the model.
    model.Destroy();
    RunFrames(2);
    EXPECT_EQ(GlSurface::Exists(), hadSurface);

    // Its first use is in the middle of another picture.
    Overlay::Get().OnDrawScreen.Subscribe(&camera, [&](OverlayList& list) {
        list.AddRect(portrait, {{0, 0}, {100, 100}}, {0, 1}, {1, 0}, kWhite);
    });
    EXPECT_TRUE(Looks(AtScreen(50, 50), kRed));
    EXPECT_TRUE(Looks(portrait->At(8, 50), kRed));
    // The ball fills the portrait up to a small margin, whose edge lies between columns 2 and 8.
    EXPECT_TRUE(Looks(portrait->At(2, 50), kClear));
    // Half-covered pixels at the rim must keep the full red and differ in alpha alone. Red mixed
    // with an empty background would show as a dark line round the portrait.
    for (const Pixel pixel : portrait->Pixels()) ASSERT_TRUE(pixel.a == 0 || pixel.r > 245) << "A dark fringe";
    EXPECT_TRUE(Looks(view->At(10, 15), kClear));
}

TEST_F(DrawingTest, APicturePaintedInBandsIsThePicturePaintedWhole) {
    const auto lit = Material::Lit(kWhite);
    SceneObject& model =
        Place({40, 0, 0}, lit,
              MeshBuilder().Sphere(1.5f).Paint(kRed, kBlue).At(0, 1.6f, 0).Box(Vec3(1)).Paint(kGreen).Build())
            .object;
    model.SetActive(false);
    const PortraitOptions options{.width = 90, .height = 151, .viewAngles{20, 150, 0}};
    const auto whole = TakePortrait(model, options), inBands = TakePortrait(model, options);
    Painter& painter = GlSurface::Current().GetPainter();
    const int most = painter.mostPixelsInABand;
    // A limit as large as the portrait makes it one band. Painting waits for the first call of
    // Pixels, so the limit has to be set before each of the two calls.
    painter.mostPixelsInABand = options.width * options.height;
    whole->Pixels();
    // A row has 90 pixels, so 1000 leave room for 11 whole rows.
    painter.mostPixelsInABand = 1000;  // Fourteen bands of 11 rows, the last overlapping the one before.
    inBands->Pixels();
    // The painter belongs to the surface and outlives this test, so its limit is put back.
    painter.mostPixelsInABand = most;

    int shown = 0, apart = 0;
    for (std::size_t i = 0; i < whole->Pixels().size(); ++i) {
        const Pixel a = whole->Pixels()[i], b = inBands->Pixels()[i];
        shown += a.a > 0;
        // A pixel counts as different when one of its channels is off by more than 2 levels.
        apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 2;
    }
    // Two empty portraits would agree as well, so enough of the model has to show.
    EXPECT_GT(shown, 3000);
    EXPECT_LE(apart, 10);
}

TEST_F(DrawingTest, ACaptureToAFileShowsTheEndOfTheFrameAndAFailureIsLogged) {
    Graphics::CaptureScreenToFile(dataFolder / "shot.png");
    // The path goes through a file as if it were a folder, so saving must fail. The first picture
    // must still be written.
    Graphics::CaptureScreenToFile(dataFolder / "shot.png" / "impossible.png");
    // The sky is set after the captures were asked for. It is in the file only because the picture
    // is taken when the frame ends.
    camera.sky = Sky{kRed, kGreen, kBlue};
    RunFrames(1);
    const auto shot = Texture::Decode(Files::Read(dataFolder / "shot.png").value());
    EXPECT_EQ(shot->Size(), Screen::Size());
    EXPECT_TRUE(Looks(shot->At(5, 0), kRed));
    EXPECT_TRUE(Looks(shot->At(5, 319), kBlue));
    EXPECT_EQ(Logged("Cannot save the screen"), 1);
}

}  // namespace
}  // namespace kb
