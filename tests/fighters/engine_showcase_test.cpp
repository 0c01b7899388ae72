/*
 * Puts a lit fight and a canvas full of widgets in a real window and works them with real mouse
 * and key events on a virtual display. The constructor builds the scene and keeps handles to the
 * widgets. The test then points at one widget after another and pumps window events until the
 * widget answers. The last click makes the player punch, which ties the canvas to the fight.
 */
#include "content/interface_scene.h"
#include "content/look/look.h"
#include "content/match/camera_rig.h"
#include "engine/canvas/inspect.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "fighters/fight_fixture.h"
#include "support/virtual_display.h"

namespace kb {
namespace {

using namespace look;

// All of the engine at once, in a real window: two lit fighters under a canvas with every widget and every script.
class EngineShowcase : public FightTest {
protected:
    EngineShowcase() {
        BuildSun();
        SceneObject::Create("Lawn").Add<MeshRenderer>(MeshBuilder().Disc(8).Paint(Color::Hex(0x8fd45c)).Build());
        Transform& eye = Spawn<Camera>().transform;
        eye.SetPosition({4, 5, -6});
        eye.LookAt({0, 0, 2});
        scene->Build([this] { BuildWidgets(BuildInterface().screens); });
    }

    void BuildWidgets(RectTransform& screen) {
        RectTransform& top = At(Anchor::kTop, {0, -16}, Column(screen));
        for (const char* line : {"Punch · Удар · Cú đấm", "拳击 · パンチ · 펀치 · 🥊😵"})
            Label(top, line, 44, 640);
        list = ScrollList(top, "List", {400, 200}).view;
        // The rows must come to more than the view's height of 200, or the wheel would have
        // nothing to scroll.
        for (int row = 1; row <= 8; ++row) Label(*list->content, fmt::format("<color=yellow>Round</color> {}", row));

        RectTransform& bottom = At(Anchor::kBottom, {0, 16}, Column(screen));
        RectTransform& pages = Row(bottom);
        auto& group = pages.object.Add<ToggleGroup>();
        for (int page = 0; page < 3; ++page) {
            Toggle& dot = PageDot(Box(pages, fmt::format("Page{}", page), {}));
            // The group is joined before the state is set, so that turning one dot on can turn the
            // others off.
            dot.SetGroup(group);
            dot.SetIsOn(page == 0);
            dots.push_back(dot);
        }
        Bar(bottom, "Bar", kGreen).slider.SetValue(0.6f);
        toggle = Switch(SettingRow(bottom, "Toggle", "music_note", "Music"), false);
        slider = Track(bottom, "Slider", 480);
        InputField(bottom, "Field", "Your name");
        punch = PushButton(bottom, "Punch", kRed, "sports_mma", "Punch").button;
    }

    // Input comes from outside the program, so stepping the scene is not enough: the window must
    // be polled on each pass before the condition can change.
    bool PlayUntil(const std::function<bool()>& condition) {
        return AwaitThreads(
            [&] {
                window.PollEvents();
                window.Present();
                return condition();
            },
            300);
    }

    // Moves the pointer to the middle of the widget and does the actions there, so a widget drawn
    // in one place but listening in another would fail.
    static void Use(const Component& widget, const std::string& actions) {
        VirtualDisplay::Do(VirtualDisplay::PointAt(RectTransform::Of(widget.object).WorldRect().Center()) + actions);
    }

    // Members are built in the order they are declared, so the display must stay above the window
    // that opens on it. It also outlives the window, as they are destroyed in reverse.
    const VirtualDisplay display;
    Window window{"Knockabout", 360, 640};
    std::vector<Handle<Toggle>> dots;
    Handle<ScrollView> list;
    Handle<Toggle> toggle;
    Handle<Slider> slider;
    Handle<Button> punch;
};

TEST_F(EngineShowcase, ARealMouseWorksEveryWidgetAndKnocksAFighterOut) {
    CharacterControl &player = Player(), &victim = Dummy();
    // One ordinary punch is then enough to kill.
    victim.template_->CurrentHp = 1;
    punch->onClick.Subscribe(&player, [&] { player.Attack = true; });
    const RigidBody& hips = *victim.SkinnedMeshAnimator->object.GetInChildren<RigidBody>();

    RunFrames();
    const Camera& eye = *Camera::Main();
    const Vec3 arrow = eye.WorldToScreenPoint(player.transform.FindDeep("PlayerArrow")->Position());
    // Compares the screen x of the arrow with that of a point 2.1 above the fighter. Its height is
    // left free.
    EXPECT_NEAR(arrow.x, eye.WorldToScreenPoint(player.transform.Position() + kUp * 2.1f).x, 4)
        << "The arrow strays from its fighter";

    // The window takes the focus along with the first click, and the keys typed later depend on
    // it.
    Use(*toggle, "windowfocus --sync click 1");
    ASSERT_TRUE(PlayUntil([&] { return toggle->IsOn(); }));
    Use(*dots[2], "click 1");
    ASSERT_TRUE(PlayUntil([&] { return dots[2]->IsOn(); }));
    EXPECT_FALSE(dots[0]->IsOn());
    // A click in the middle of the track asks for about half, which clears 0.4 with some room.
    Use(*slider, "click 1");
    ASSERT_TRUE(PlayUntil([&] { return slider->Value() > 0.4f; }));
    // Button 5 is the wheel turning down.
    Use(*list, "click 5");
    ASSERT_TRUE(PlayUntil([&] { return list->content->AnchoredPosition().y > 20; }));
    Use(*scene->Find<TextField>(), "click 1 key k key o");
    ASSERT_TRUE(PlayUntil([] { return std::ranges::count(Inspect::Texts(), "ko", &Inspect::VisibleText::text); }));
    Use(*punch, "click 1");
    ASSERT_TRUE(PlayUntil([&] { return victim.IsDead(); }));

    // Waits until the body has been handed to physics and has come to rest, so the picture shows a
    // settled scene.
    EXPECT_TRUE(RunUntil([&] { return !hips.IsKinematic() && hips.IsSleeping(); }));
    EXPECT_TRUE(Inspect::TextFaults().empty());
    Photograph("engine_showcase");
}

}  // namespace
}  // namespace kb
