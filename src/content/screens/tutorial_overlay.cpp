/*
 * Dresses an existing button for a tutorial by adding children to it: a veil, a glow and a
 * pointing hand with a caption. AddTutorial builds them and hands the veil and the hand's animator
 * to UITutorialButton, while the glow is driven by the button's own animator through
 * HighlightGraph. The order of the calls matters, because glow and veil each move to the back as
 * they are made.
 */
#include "content/screens/tutorial_overlay.h"

#include "content/look/look.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "screens/hud/ui_tutorial_button.h"

namespace kb {
namespace {

using namespace look;

// Keeps a touch on the veil from reaching the button that the veil belongs to.
class TouchSink final : public Component, public PointerHandler {};

// Switches the glow when its state is entered. Nothing happens on leaving, so each state needs one
// of its own.
class Glowing final : public StateBehaviour {
public:
    Glowing(Handle<SceneObject> glow, bool on) : glow(glow), on(on) {}
    void OnStateEnter(Animator& /*animator*/, const StateInfo& /*stateInfo*/) override { glow->SetActive(on); }

private:
    Handle<SceneObject> glow;
    bool on;
};

std::shared_ptr<StateGraph> HighlightGraph(Handle<SceneObject> glow) {
    auto graph = std::make_shared<StateGraph>();
    graph->AddState("Normal").With<Glowing>(glow, false);
    graph->AddState("Highlighted").With<Glowing>(glow, true);
    // Each trigger has the name of the state it leads to; "Selected" is a second way into
    // "Highlighted".
    for (const char* state : {"Normal", "Highlighted"}) graph->AnyStateTo(state).OnTrigger(state);
    graph->AnyStateTo("Highlighted").OnTrigger("Selected");
    return graph;
}

SceneObject& BuildGlow(RectTransform& button) {
    RectTransform& glow = Area(button, "Glow");
    Sunburst(glow, std::min(button.Width(), button.Height()) * 2.4f);
    Pulsing(Skin(Area(glow, "Rim", Padding::All(-10)), RoundedSprite(38), kYellow.light), 0.07f);
    glow.object.SetActive(false);
    // Behind the button's own content.
    glow.transform.SetSiblingIndex(0);
    return glow.object;
}

SceneObject& BuildVeil(RectTransform& button) {
    // Larger than any screen, wherever on it the button is.
    Image& veil = Named("Veil", Stretched(Padding::All(-8000), Dimmer(button, kDim.WithAlpha(0.55f))));
    veil.object.Add<TouchSink>();
    // Goes behind the glow too, as the glow was made first.
    veil.transform.SetSiblingIndex(0);
    return veil.object;
}

Animator& BuildPointer(RectTransform& button, const Words& caption, Vec2 side) {
    constexpr float kHand = kTutorialHand, kCaptionWidth = 300;
    // Points from the button towards `side`, with a length of 1: (0, 1) for the top, (-1, 0) for
    // the left.
    const Vec2 away = (side - Anchor::kCenter) * 2.0f;
    RectTransform& pointer = Over(side, away * (kHand / 2 + 8), Box(button, "Pointer", Vec2(kHand)));
    Image& hand = Bobbing(Picture(pointer, Art::Hand, kHand), 10);
    // Turned to face the button: by 180 when it stands above, by 90 on the right, by -90 on the
    // left, and not at all below.
    hand.object.Get<IdleMotion>()->period = 0.7f;
    // The picture points up.
    hand.transform.SetLocalEuler({0, 0, away.y > 0 ? 180 : away.x * 90});
    // Half the hand plus half the caption's room: 100 up or down, or 208 sideways.
    const Vec2 offset = away * Vec2(kHand + kCaptionWidth, kHand + 84) / 2.0f;
    Over(Anchor::kCenter, offset, Label(pointer, caption, kLargeText, kCaptionWidth));
    return pointer.object.Add<Animator>();
}

}  // namespace

UITutorialButton& AddTutorial(const ButtonParts& button, const Words& caption, Vec2 side) {
    SceneObject& object = button.rect.object;
    object.Add<Canvas>().space = CanvasSpace::Nested;
    object.Add<Animator>(HighlightGraph(BuildGlow(button.rect))).realTime = true;
    auto& tutorial = object.Add<UITutorialButton>();
    tutorial.imageFade = BuildVeil(button.rect);
    Area(button.rect, "AboveVeil").object.Add<Image>().color = kClear;  // Takes the touches on the button itself.
    tutorial.animator = BuildPointer(button.rect, caption, side);
    return tutorial;
}

}  // namespace kb
