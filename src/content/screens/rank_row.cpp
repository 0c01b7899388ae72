/*
 * Builds one strip of a ranking, with every measure taken from the strip's height, so that the
 * same code serves rows of different sizes; a small component hides the skull while the kill count
 * is empty.
 */
#include "content/screens/rank_row.h"

#include "engine/canvas/canvas.h"
#include "screens/hud/rank_ui_item.h"

namespace kb {
namespace {

using namespace look;

// Shows an icon only while the number beside it says something.
class NumberIcon final : public Component {
public:
    Handle<Text> number;
    Handle<Image> icon;

    // Runs every frame, so both handles must be set. A count of "0" is text too and keeps the
    // icon; only alpha changes.
    void AfterFrame() override { icon->color.a = number->GetText().empty() ? 0 : 1; }
};

Color MedalColor(int place) {
    return place == 1 ? kYellow.base : place == 2 ? kSnow.dark : place == 3 ? kOrange.base : kNight.light;
}

}  // namespace

RankUIItem& RankRow(RectTransform& parent, int place, Vec2 size) {
    // A height of 42 gives a radius and a font size of 21; 47 gives 23 and 24.
    const float unit = size.y, radius = std::floor(unit / 2), fontSize = std::round(unit * 0.5f);
    RectTransform& strip = Named("Rank" + std::to_string(place), Plate(parent, size, kSmoke, radius)).rect;
    auto& row = strip.object.Add<RankUIItem>();
    row.canvasGroup = strip.object.Add<CanvasGroup>();
    row.userMark = Skin(Area(strip, "Player"), OutlinedSprite(kGreen.base, radius)).object;

    RectTransform& medal = At(Anchor::kLeft, {}, Box(strip, "Medal", Vec2(unit)));
    Skin(medal, OutlinedSprite(MedalColor(place), radius));
    row.rankNumber = Label(medal, "", fontSize * 1.1f, unit);
    row.avatar = At(Anchor::kLeft, {unit * 1.1f, 0}, Picture(strip, nullptr, Vec2(0.68f, 0.51f) * unit, "Flag"));
    // The name starts 1.9 units in, and the 3.25 taken off leaves 1.35 at the right for number and
    // skull.
    Text& name = Aligned(Anchor::kLeft, Label(strip, "", fontSize, size.x - unit * 3.25f));
    name.richText = name.wrap = false;
    name.minFontSize = 11;
    row.displayName = At(Anchor::kLeft, {unit * 1.9f, 1}, name);

    auto& kills = strip.object.Add<NumberIcon>();
    kills.icon = At(Anchor::kRight, {-unit * 0.16f, 0}, Picture(strip, Art::Skull, unit * 0.56f));
    Text& number = Aligned(Anchor::kRight, Label(strip, "", fontSize, unit * 0.6f));
    // Both share one label, so writing the row's number also drives the icon.
    kills.number = row.number = At(Anchor::kRight, {-unit * 0.76f, 1}, number);
    row.iconKill = kills.icon->object;
    return row;
}

}  // namespace kb
