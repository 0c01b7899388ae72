/*
 * Assembles a world-space canvas above a fighter and returns its HUDPlayer with the handles filled
 * in. BuildOverheadDisplay makes the canvas and a bottom-aligned column, then adds the level
 * badge, the profile row, the health bar and the star progress bar in that order; the row of stars
 * hangs from the last bar. Sizes inside the canvas are in its own units, which the scale on the
 * overhead object turns into metres. The result is a starting state, with full bars, a hidden
 * badge and no flag picture; later changes go through the handles.
 */
#include "content/fighter/overhead_display.h"

#include "content/look/palette.h"
#include "content/look/sprites.h"
#include "engine/anim/constraints.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "fighters/hud/hud_base.h"
#include "fighters/hud/hud_player.h"
#include "screens/home/fake_user_data_ui.h"

namespace kb {
namespace {

// In metres above the fighter's root, unlike the sizes below, which are in canvas units.
constexpr float kHeight = 2;
// Any larger, and the bars of two fighters in reach of each other overlap.
constexpr float kMetresPerUnit = 0.0105f;
// 84 units at 0.0105 m each make a bar about 0.88 m wide.
constexpr float kBarWidth = 84;
constexpr int kStarCount = 11;

Image& AddImage(RectTransform& rect, look::SpritePtr sprite, Color color = kWhite) {
    auto& image = rect.object.Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.takesPointer = false;
    return image;
}

// The sprite's corners have a radius of 16, and slicing keeps them round while the middle
// stretches. The border scale brings them to the radius asked for: 9 gives 9 / 16 = 0.5625.
Image& AddPill(RectTransform& rect, Color color, float radius) {
    Image& image = AddImage(rect, look::RoundedSprite(16), color);
    image.type = ImageType::Sliced;
    image.borderScale = radius / 16;
    return image;
}

constexpr float kProfileWidth = 260, kFlagWidth = 28, kProfileSpacing = 5;

Text& AddText(RectTransform& rect, float size) {
    auto& text = rect.object.Add<Text>();
    text.fontSize = size;
    text.wrap = false;
    text.outlineWidth = size / 9;
    text.outlineColor = look::kInk;
    return text;
}

// The fill lies in an inset rect, so that a full bar still shows the track as a rim. For the
// health bar, 18 high with a rim of 3, the track's radius is 9 and the fill's is 6, which keeps
// the two curves concentric.
HUDBase& AddBar(RectTransform& parent, const char* name, Vec2 size, float rim) {
    RectTransform& track = parent.AddChild(name).SetSize(size);
    AddPill(track, look::kInk, size.y / 2);
    RectTransform& fill = track.AddChild("Inside").Stretch(Padding::All(rim)).AddChild("Fill").Stretch();
    // Nothing here may take a touch that is meant for the drag pad.
    track.object.Add<CanvasGroup>().takesPointer = false;
    auto& slider = track.object.Add<Slider>();
    // The slider is a gauge here: code sets its value, and the player cannot drag it.
    slider.SetInteractable(false);
    slider.fillRect = fill;
    slider.SetValue(1);
    auto& bar = track.object.Add<HUDBase>();
    bar.slider = slider;
    bar.sliderImage = AddPill(fill, kWhite, size.y / 2 - rim);
    return bar;
}

template <class Group>
Group& AddGroup(RectTransform& rect, float spacing) {
    auto& group = rect.object.Add<Group>();
    group.spacing = spacing;
    return group;
}

TextField& AddNameField(RectTransform& row) {
    // The width is left at zero because the profile row's layout group controls the widths of its
    // children.
    RectTransform& rect = row.AddChild("Name").SetSize({0, 26});
    auto& sizer = AddGroup<HorizontalLayoutGroup>(rect, 0);
    sizer.controlChildWidth = true;
    Text& hint = AddText(rect.AddChild("Hint").SetSize({0, 26}), 20);
    hint.SetText("You " + Icon("edit"));
    Text& text = AddText(rect.AddChild("Text").SetSize({0, 26}), 20);
    // The longest name that a player may type would run over the flag; it shrinks instead.
    text.minFontSize = 10;
    // What the flag and the gap leave of the row: 260 - 28 - 5 = 227 units.
    text.object.Add<LayoutElement>().maxSize.x = kProfileWidth - kFlagWidth - kProfileSpacing;
    auto& field = rect.object.Add<TextField>();
    field.textComponent = text;
    field.placeholder = hint;
    field.characterLimit = look::kLongestName;
    return field;
}

FakeUserDataUI& AddProfile(RectTransform& parent) {
    RectTransform& row = parent.AddChild("Profile").SetSize({kProfileWidth, 26});
    AddGroup<HorizontalLayoutGroup>(row, kProfileSpacing).controlChildWidth = true;
    auto& profile = row.object.Add<FakeUserDataUI>();

    RectTransform& frame = row.AddChild("Flag").SetSize({kFlagWidth, 22});
    frame.object.Add<LayoutElement>().preferredSize = {kFlagWidth, 22};
    AddPill(frame, look::kInk, 4);
    profile.flag = AddImage(frame.AddChild("Cloth").Stretch(Padding::All(2)), nullptr);
    profile.editFlagButton = frame.object.Add<Button>();
    // White leaves the tinted picture as it is, so a flag that cannot be edited does not look
    // greyed out.
    profile.editFlagButton->disabledTint = kWhite;
    profile.displayName = AddNameField(row);

    // The group sits on the whole row, so the flag follows the name: both take touches while the
    // name is editable and let them through otherwise. The callback keeps a reference to the
    // group, which must outlive the subscription.
    auto& touches = row.object.Add<CanvasGroup>();
    profile.displayName->onInteractableChanged.Subscribe(
        &touches, [&touches](bool editable) { touches.takesPointer = editable; });
    return profile;
}

// The negative spacing overlaps the stars: 11 * 18 - 10 * 5 = 148 units, which fits the row's 160.
// The handles come in the order of creation, so an index into them is a place in the row.
std::vector<Handle<Transform>> AddStars(RectTransform& bar) {
    RectTransform& row = bar.AddChild("Stars").Place(Anchor::kBottom, {0, -15}, {160, 18});
    AddGroup<HorizontalLayoutGroup>(row, -5);
    std::vector<Handle<Transform>> stars;
    for (int i = 0; i < kStarCount; ++i) {
        RectTransform& star = row.AddChild("Star").SetSize({18, 18});
        AddImage(star, look::ArtSprite(look::Art::Star, 48));
        stars.emplace_back(star.transform);
    }
    return stars;
}

}  // namespace

HUDPlayer& BuildOverheadDisplay(SceneObject& fighterRoot) {
    SceneObject& overhead = fighterRoot.AddChild("Overhead");
    auto& hud = overhead.Add<HUDPlayer>();
    hud.canvas = overhead.Add<Canvas>();
    hud.canvas->space = CanvasSpace::World;
    hud.canvas->keepOnScreen = true;
    hud.rotationConstraint = overhead.Add<RotationConstraint>();
    // With the pivot at the bottom edge the canvas grows upward from its anchor point, and the
    // content never sinks into the head as rows are added.
    RectTransform& rect = hud.canvas->rect.SetPivot(Anchor::kBottom).SetSize({260, 100});
    overhead.transform.SetLocalPosition(kUp * kHeight);
    overhead.transform.SetLocalScale(Vec3{kMetresPerUnit});

    RectTransform& column = rect.AddChild("Group").Stretch();
    auto& stack = AddGroup<VerticalLayoutGroup>(column, -1);
    stack.childAlignment = Anchor::kBottom;
    // Keeps room under the last bar for the stars, which are the bar's children and so are not
    // counted by this stack.
    stack.padding.bottom = 16;
    hud.group = column.object;

    RectTransform& level = column.AddChild("Level").SetSize({36, 22});
    AddPill(level, look::kPurple.base, 11);
    hud.levelUp = AddText(level.AddChild("Number").Stretch(), 16);
    hud.levelGroup = level.object;
    level.object.SetActive(false);

    hud.fakeUserDataUI = AddProfile(column);
    hud.healthSlider = AddBar(column, "Health", {kBarWidth, 18}, 3);
    hud.levelProcess = AddBar(column, "StarProgress", {kBarWidth - 20, 8}, 2);
    // Needs the progress bar to exist already, since the stars are placed relative to its track
    // and move with it.
    hud.stars = AddStars(RectTransform::Of(hud.levelProcess->object));
    hud.healthUserColor = look::kGreen.light;
    hud.healthEnemyColor = look::kRed.base;
    hud.levelUserColor = hud.levelEnemyColor = look::kYellow.light;
    return hud;
}

}  // namespace kb
