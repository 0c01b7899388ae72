/*
 * Plays fingers, keys, text and the wheel into canvas controls and checks what they report and
 * where they end up. Input is posted to the shared Input object and takes effect when a frame
 * runs, which the helpers do after posting. Button clicks gather by name in one list, so a case
 * can tell which control answered and in what order. Distances given to the finger are pixels,
 * while scroll offsets are canvas units, so 150 pixels of drag scroll 200 units.
 */
#include <gmock/gmock.h>

#include "canvas_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/inspect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/core/frame_time.h"
#include "engine/render/camera.h"

namespace kb {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasTest {
protected:
    Button& AddButton(RectTransform& parent, const std::string& name, Vec2 position = {}) {
        Button& button = Put<Button>(parent, name, position);
        // The name is captured by copy because the handler outlives this call.
        button.onClick.Subscribe(&button, [this, name] { clicks.push_back(name); });
        return button;
    }
    // A window of 400 x 400 on the top of a list 2000 long.
    ScrollView& AddList() {
        ScrollView& view = Put<ScrollView>(root, "List", {}, {400, 400});
        view.horizontal = false;
        view.content = view.rect.AddChild("Content").Place(Anchor::kTop, {}, {400, 2000});
        return view;
    }
    // Zero at the top of the list, growing as the content moves up. With 2000 units in a window of
    // 400 it ends at 1600.
    static float Scrolled(const ScrollView& view) { return view.content->AnchoredPosition().y; }
    void Press(Key key) {
        Input::Get().PostKey(key);
        RunFrames();
    }
    void Type(std::string text) {
        Input::Get().PostText(std::move(text));
        RunFrames();
    }

    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AButtonSinksUnderTheFingerAndClicksWhenItIsLiftedThere) {
    Button& button = AddButton(root, "Play");
    // The image covers the button, so the press lands on a child and has to reach its parent.
    Put<Image>(button.rect, "Face");
    std::vector<bool> presses;
    button.onPressedChanged.Subscribe(&button, [&](bool pressed) { presses.push_back(pressed); });
    Down(Middle(button));
    EXPECT_TRUE(Input::Get().Fingers()[0].overInterface);
    EXPECT_TRUE(clicks.empty());
    // The button is 150 pixels wide on screen, so 40 to the side of its middle is still on it.
    Up(Middle(button) + Vec2(40, 0));
    EXPECT_THAT(presses, ElementsAre(true, false));
    EXPECT_THAT(clicks, ElementsAre("Play"));

    // A press that starts on empty screen belongs to no control, so lifting the finger over the
    // button adds no click.
    Down({10, 10});
    EXPECT_FALSE(Input::Get().Fingers()[0].overInterface);
    Up(Middle(button));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ControlsTest, AnInterruptedPressClicksNothing) {
    const std::function<void(Button&)> interruptions[] = {
        [](Button&) { Input::Get().PostCancelFingers(); },
        [](Button&) {
            Input::Get().PostFingerUp(0, {10, 10});
        },
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.object.Add<CanvasGroup>().interactable = false; },
        [](Button& button) { button.object.SetActive(false); },
        [](Button& button) { button.object.Destroy(); },
        [this](Button&) { Put<Image>(root, "Popup"); },
    };
    for (const auto& interrupt : interruptions) {
        // Whatever earlier rounds left behind stays on the canvas, and each new button is added
        // above it. The handle can be tested after the round that destroys its button, where a
        // reference would dangle.
        const Handle<Button> button = AddButton(root, "Buy");
        // The middle of the screen, where the button lies.
        Down({270, 480});
        EXPECT_TRUE(button->IsPressed());
        interrupt(*button);
        RunFrames();
        Up({270, 480});
        EXPECT_FALSE(button && button->IsPressed());
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlsTest, TheTopmostTakesTheTouch) {
    Button& under = AddButton(root, "Under");
    AddButton(root, "Over");
    Label("Texts let touches through");
    Tap(Middle(under));
    Image& veil = Put<Image>(root, "Veil");
    // Full transparency does not let touches through. The second tap is swallowed, which is why
    // three names come from four taps.
    veil.color.a = 0;
    Tap(Middle(under));
    veil.object.Add<CanvasGroup>().takesPointer = false;
    Tap(Middle(under));
    // A canvas of its own with a higher order lifts the first button above its later sibling.
    Canvas& lifted = under.object.Add<Canvas>();
    lifted.overrideSorting = true;
    lifted.sortingOrder = 1;
    Tap(Middle(under));
    EXPECT_THAT(clicks, ElementsAre("Over", "Over", "Under"));

    const auto controls = Inspect::Controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(std::tuple(controls[0].name, controls[0].reachable), std::tuple("Over", false));
    EXPECT_EQ(std::tuple(controls[1].name, controls[1].reachable), std::tuple("Under", true));
    EXPECT_TRUE(Near(controls[1].screenRect.Size(), {150, 75}));
}

TEST_F(ControlsTest, TouchesFollowTurnsAndScalesAndStopAtClips) {
    RectTransform& holder = Put<RectTransform>(root, "Holder", {}, {400, 100});
    Button& button = AddButton(holder, "Turned");
    button.transform.SetLocalEuler({0, 0, 90});
    // Zero depth leaves a 3D matrix without an inverse, yet a flat control must still be found by
    // its width and height.
    button.transform.SetLocalScale({1, 1, 0});
    // Turned upright, the button reaches 75 pixels up and 37.5 to the side, so 60 pixels is inside
    // one way and outside the other.
    const Vec2 above = Middle(button) + Vec2(0, 60), beside = Middle(button) + Vec2(60, 0);
    EXPECT_EQ(Inspect::ObjectAt(above), &button.object);
    EXPECT_EQ(Inspect::ObjectAt(beside), nullptr);
    // The holder is 100 units high, 37.5 pixels either way from the middle, so the point 60 pixels
    // up is cut off.
    holder.clipsChildren = true;
    EXPECT_EQ(Inspect::ObjectAt(above), nullptr);
    button.transform.SetLocalScale(Vec3(0));
    EXPECT_EQ(Inspect::ObjectAt(Middle(button)), nullptr);
}

TEST_F(ControlsTest, OnAWorldCanvasOnlyLiveControlsTakeTouches) {
    Camera& camera = Spawn<Camera>();
    camera.transform.SetPosition({0, 4, -8});
    camera.transform.LookAt({});
    Canvas& tag = Spawn<Canvas>([](Canvas& made) { made.space = CanvasSpace::World; });
    tag.transform.SetPosition({1, 2, 0});
    tag.transform.SetLocalScale(Vec3(0.01f));
    Put<Image>(tag.rect, "Plate", {}, {400, 400});
    Button& flag = AddButton(tag.rect, "Flag", {50, 0});
    // The button reaches 100 by 50 units from its middle, so (90, 40) is just inside. The point
    // (90, 60) used below misses it but is still on the plate, which takes no touch here.
    const Vec2 onFlag(camera.WorldToScreenPoint(flag.transform.TransformPoint({90, 40, 0})));
    Tap(onFlag);
    EXPECT_THAT(clicks, ElementsAre("Flag"));
    EXPECT_EQ(Inspect::ObjectAt(Vec2(camera.WorldToScreenPoint(flag.transform.TransformPoint({90, 60, 0})))), nullptr);
    flag.SetInteractable(false);
    EXPECT_EQ(Inspect::ObjectAt(onFlag), nullptr);
}

TEST_F(ControlsTest, ANameOverSomeoneAtTheEdgeOfTheScreenIsDrawnWhollyOnIt) {
    Camera& camera = Spawn<Camera>();
    camera.transform.SetPosition({0, 4, -8});
    camera.transform.LookAt({});
    Canvas& tag = Spawn<Canvas>([](Canvas& made) { made.space = CanvasSpace::World; });
    tag.transform.SetLocalScale(Vec3(0.01f));
    tag.rect.SetSize({200, 50});
    Text& name = Put<Text>(tag.rect, "Name", {}, {200, 50});
    name.SetText("FuzzyMuffin");
    const auto shown = [] {
        const auto texts = Inspect::Texts();
        return texts.empty() ? Rect{} : texts[0].screenRect;
    };
    const float width = shown().Size().x;
    // A width near zero would let the comparisons below pass without a visible name.
    ASSERT_GT(width, 20);
    // Its middle on the left edge, then wholly beyond it.
    float x = 0;
    while (camera.WorldToScreenPoint({x, 0, 0}).x > 0 && x > -100) x -= 0.01f;
    // Centred on the edge, half the name shows unless the canvas is kept on screen. Three units
    // further out nothing shows, even with keepOnScreen set.
    for (const auto& [keepOnScreen, at, seen] :
         {std::tuple{false, x, width / 2}, {true, x, width}, {true, x - 3, 0.0f}}) {
        tag.keepOnScreen = keepOnScreen;
        tag.transform.SetPosition({at, 0, 0});
        // Nearer the edge, the perspective draws it a little wider.
        EXPECT_NEAR(shown().Size().x, seen, width * 0.05f) << keepOnScreen << " " << at;
    }
    // The canvas comes to the edge, and the name in the middle of it a little way in.
    tag.transform.SetPosition({x, 0, 0});
    // keepOnScreen is still true from the last case.
    EXPECT_GT(shown().min.x, 1);
    EXPECT_LT(shown().min.x, 20);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    ToggleGroup& group = root.object.Add<ToggleGroup>();
    Toggle &a = Put<Toggle>(root, "A", {0, 200}), &b = Put<Toggle>(root, "B");
    std::vector<std::string> changes;
    for (Toggle* toggle : {&a, &b}) {
        toggle->SetGroup(group);
        toggle->shownWhenOn = toggle->object.AddChild("Tick");
        toggle->onValueChanged.Subscribe(
            toggle, [&, toggle](bool on) { changes.push_back(toggle->Name() + (on ? "+" : "-")); });
    }
    // Turning B on first turns A off. The second tap on B changes nothing, because the group does
    // not yet allow having none on.
    for (Toggle* toggle : {&a, &b, &b}) Tap(Middle(*toggle));
    EXPECT_THAT(changes, ElementsAre("A+", "A-", "B+"));
    EXPECT_FALSE(a.shownWhenOn->IsActiveSelf());
    group.allowSwitchOff = true;
    Tap(Middle(b));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeSteps) {
    Slider& slider = Put<Slider>(root, "Quality", {}, {400, 80});
    slider.fillRect = slider.rect.AddChild("Fill").Stretch();
    slider.handleRect = slider.rect.AddChild("Handle");
    slider.SetMaxValue(4);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { values.push_back(value); });

    // The slider spans 120 to 420 pixels, so 190 is 0.93 of a step and rounds to 1. The finger
    // then leaves it sideways and upwards, yet the value follows and stops at 4. Each step is
    // reported once, however many frames it lasts.
    Drag({190, 480}, {340, 200}, 30);
    Up({530, 680});
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4));
    // Rounds to 1, a quarter of the range: 100 of 400 units filled and the handle at 120 + 75 =
    // 195 pixels. The tap on the disabled slider moves neither.
    slider.SetValue(1.2f);
    slider.SetInteractable(false);
    Tap({400, 480});
    EXPECT_EQ(slider.fillRect->Width(), 100);
    EXPECT_TRUE(Near(slider.handleRect->WorldRect().Center(), {195, 480}));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    TextField& field = Put<TextField>(root, "Name");
    field.textComponent = Put<Text>(field.rect, "Text");
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe(&field, [&](std::string text) { ended.push_back(text); });

    Type("ignored");
    Tap(Middle(field));
    // The line break is dropped, leaving three characters. Left and Backspace then remove the
    // emoji whole, though it takes several bytes, and leave room for three characters of the next
    // text. The "<b>" stays as typed and is not read as markup.
    Type("Ж\n😀世");
    Press(Key::Left);
    Press(Key::Backspace);
    Type("<b>too long");
    EXPECT_EQ(field.textComponent->PlainText(), "Ж<b>世");
    Press(Key::Enter);

    Tap(Middle(field));
    Press(Key::Backspace);
    // Escape brings back the text from before this edit and still reports it as ended. The field
    // uses the key up, so other code does not see it pressed.
    Press(Key::Escape);
    EXPECT_FALSE(Input::Get().WasPressed(Key::Escape));

    Tap(Middle(field));
    Press(Key::Backspace);
    // A tap elsewhere keeps the edit and takes the focus away, so the text typed next goes
    // nowhere.
    Tap({10, 10});
    Type("ignored");
    EXPECT_THAT(ended, ElementsAre("Ж<b>世", "Ж<b>世", "Ж<b>"));
    EXPECT_EQ(field.GetText(), "Ж<b>");
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonScrollsAndCoastsEvenWhilePaused) {
    Time::SetScale(0);
    ScrollView& list = AddList();
    // Content runs from +1000 to -1000 around its centre, so 700 is 300 below the top and inside
    // the window.
    Button& cell = AddButton(*list.content, "Cell", {0, 700});
    const Vec2 start = Middle(cell);
    Drag(start, {0, 150});
    EXPECT_FALSE(cell.IsPressed());
    EXPECT_NEAR(Scrolled(list), 200, 0.1);
    Up(start + Vec2(0, 150));
    EXPECT_TRUE(clicks.empty());
    RunSeconds(0.3f);
    // 200 units in ten frames is about 1200 a second, so coasting for 0.3 seconds carries it well
    // past 400, even at a time scale of zero.
    EXPECT_GT(Scrolled(list), 400);

    Down(Middle(list));
    const float caught = Scrolled(list);
    RunSeconds(0.2f);
    EXPECT_EQ(Scrolled(list), caught);
}

TEST_F(ControlsTest, AFingerThatRestsBeforeLiftingFlingsNothing) {
    ScrollView& list = AddList();
    Drag(Middle(list), {0, 75}, 5);
    // Resting lets the speed of the drag die away, so the list stays at the 100 units it was
    // dragged.
    RunSeconds(0.4f);
    Up(Middle(list) + Vec2(0, 75));
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(list), 100, 0.1);
}

TEST_F(ControlsTest, AListGivesAtItsEndAndSpringsBack) {
    ScrollView& list = AddList();
    Drag(Middle(list), {0, -300});
    // The finger pulls 400 units past the top, but the list gives way by less than half of that.
    EXPECT_LT(Scrolled(list), -50);
    EXPECT_GT(Scrolled(list), -200);
    Up(Middle(list) - Vec2(0, 300));
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(list), 0, 0.01);
    EXPECT_EQ(list.velocity, Vec2());

    list.movement = ScrollMovement::Clamped;
    Drag(Middle(list), {0, -300});
    EXPECT_NEAR(Scrolled(list), 0, 0.01);
}

TEST_F(ControlsTest, TheWheelAndTheNormalisedPositionStayWithinTheContent) {
    ScrollView& list = AddList();
    Vec2 told;
    list.onValueChanged.Subscribe(&list, [&](Vec2 position) { told = position; });
    // A notch is worth 120 units. A hundred of them stop at the end, 1600, and one back gives
    // 1480. The normalised position counts from 1 at the top, so 240 reads as 0.85.
    for (const auto& [notches, expected] : {std::pair(-2.0f, 240.0f), {-100.0f, 1600.0f}, {1.0f, 1480.0f}}) {
        Input::Get().PostWheel(Middle(list), {0, notches});
        RunSeconds(0.6f);
        EXPECT_NEAR(Scrolled(list), expected, 0.1);
        EXPECT_NEAR(told.y, 1 - expected / 1600, 1e-3);
    }
    // As while its panel is about to grow into view.
    list.transform.SetLocalScale(Vec3(0));
    // (1 - 0.75) * 1600 = 400. At zero scale the world rectangles are empty, so this has to come
    // from the unscaled sizes.
    list.SetVerticalNormalizedPosition(0.75f);
    EXPECT_NEAR(Scrolled(list), 400, 0.1);

    // Content shorter than the window has nowhere to scroll and returns to the top.
    list.content->SetSize({400, 100});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(list), 0, 0.01);
}

TEST_F(ControlsTest, OtherComponentsOnTheListHearItsDrags) {
    struct Listener : Component, DragHandler {
        void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
        void OnEndDrag(const PointerEvent&) override { heard += "end "; }
        std::string heard;
    };
    ScrollView& list = AddList();
    const Listener& listener = list.object.Add<Listener>();
    // A tap without movement begins no drag, so it adds nothing to what is heard.
    Tap(Middle(list));
    Drag(Middle(list), {0, 60});
    // Cancelling the fingers must still end the drag, or listeners would wait for an end that
    // never comes.
    Input::Get().PostCancelFingers();
    RunFrames();
    EXPECT_EQ(listener.heard, "begin end ");
    EXPECT_FALSE(list.IsDragging());
}

}  // namespace
}  // namespace kb
