/*
 * Lays out the reward popup, the rating popup and the new-unlock banner. A builder makes a panel,
 * adds the component that runs it, then creates the pictures, labels and buttons and stores them
 * in that component's fields. What happens on a press is mostly left to the component; the
 * builders themselves supply the back actions of the two popups. The reward popup also rearranges
 * itself when the screen's shape changes.
 */
#include "content/screens/gift_popups.h"

#include <fmt/core.h>

#include "content/look/look.h"
#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "screens/game_ui_manager.h"
#include "screens/popup_rating.h"
#include "screens/popup_reward.h"
#include "screens/ui_new_unlock.h"

namespace kb {
namespace {

using namespace look;

// A wrapped box rattles to be opened; a picture of the prize only breathes.
std::shared_ptr<const StateGraph> GiftGraph() {
    const auto tilt = [](float time, float degrees) { return Keyframe<Vec3>{time, {0, 0, degrees}}; };
    const auto grow = [](float time, float size) { return Keyframe<Vec3>{time, Vec3(size)}; };
    // Starts and ends at size 1, so the loop has no visible seam.
    const ClipRef breathe =
        Clip("Idle", 1.6f).Looping().Scale("", {grow(0, 1), grow(0.8f, 1.04f), grow(1.6f, 1)}).Share();
    // The swings shrink from 9 degrees to nothing by 0.58 seconds, and the box then rests for 0.72
    // seconds before the loop of 1.3 starts again.
    const ClipRef rattle =
        Clip("Highlight", 1.3f)
            .Looping()
            .Turn("", {tilt(0, 0), tilt(0.1f, 9), tilt(0.22f, -9), tilt(0.34f, 6), tilt(0.46f, -4), tilt(0.58f, 0)})
            .Scale("", {grow(0, 1), grow(0.2f, 1.1f), grow(0.58f, 1)})
            .Share();
    auto graph = std::make_shared<StateGraph>();
    graph->AddState("Idle", breathe);
    graph->AddState("Highlight", rattle);
    // The trigger has the same name as the state it leads to, and works from whichever state is
    // current. Whoever fires these triggers depends on the two strings, so a renamed state needs
    // its callers changed too.
    for (const char* state : {"Idle", "Highlight"}) graph->AnyStateTo(state).OnTrigger(state);
    return graph;
}

// Sets up a single burst that does not start by itself: the popup has to play it when the moment
// comes.
ParticleSystem& Shower(RectTransform& parent, std::string name, Art art, int count, Spread size) {
    auto& shower = Box(parent, std::move(name), {}).object.Add<ParticleSystem>();
    shower.overInterface = shower.realTime = true;
    shower.playWhenEnabled = shower.worldSpace = false;
    // Drawn at the largest size a particle can start with, so that none is a stretched smaller
    // picture.
    shower.sprite = ArtSprite(art, size.max);
    shower.duration = 0.1f;
    shower.bursts = {{0, count}};
    shower.shape = ParticleSystem::Shape::Circle;
    shower.radius = 40;
    shower.startSpeed = {400, 1300};
    shower.startLifetime = {0.7f, 1.2f};
    shower.startSize = size;
    shower.startRotation = {0, 360};
    shower.spin = {-260, 260};
    shower.drag = 2.5f;
    shower.gravity = 70;
    // Particles swell quickly and shrink to nothing instead of popping out of sight. One that
    // lives 1.2 seconds is at full size after 0.18 and begins to shrink at 0.84.
    shower.sizeOverLife = {{0, 0.6f}, {0.15f, 1}, {0.7f, 1}, {1, 0}};
    return shower;
}

// Puts the wrapped box and the opened prize in two areas over the same spot, and gives the popup
// both objects so that it can swap one for the other. The sunburst is made first to lie behind
// them, and the particles last to fly in front.
void BuildGift(PopupReward& popup, RectTransform& stage) {
    constexpr float kSize = 340;
    Over(Anchor::kCenter, {0, 50}, Sunburst(stage, 860, kYellow.light.WithAlpha(0.75f)));

    RectTransform& wrapped = Area(stage, "Wrapped");
    popup.giftCanvas = wrapped.object;
    RectTransform& gift = Popping(Over(Anchor::kCenter, {0, 50}, Box(wrapped, "Gift", Vec2(kSize))));
    popup.giftTransform = gift.transform;
    popup.giftSpriteDefault = ArtSprite(Art::Gift, kSize);
    popup.giftCover = Picture(gift, popup.giftSpriteDefault, Vec2(kSize), "Cover");
    // The animator is on the cover and not on the gift around it, so the rattle leaves alone the
    // transform that the popup holds as giftTransform.
    popup.giftAnimator = popup.giftCover->object.Add<Animator>(GiftGraph());
    popup.giftAnimator->realTime = true;

    RectTransform& opened = Area(stage, "Opened");
    popup.rewardCanvas = opened.object;
    RectTransform& prize = Box(opened, "Prize", Vec2(kSize));
    popup.rewardTransform = prize.transform;
    Picture(prize, Art::Star, 280);
    // Has no sprite yet, as the prize is not known while the screens are built.
    popup.imageReward = Picture(prize, nullptr, Vec2(kSize), "Reward");

    popup.rewardParticle = Shower(stage, "Confetti", Art::Sparkle, 70, {30, 70});
    popup.rewardParticle->startColors = {kYellow.light, kPink.light, kBlue.light, kGreen.light, kWhite};
    popup.itemParticle = Shower(stage, "Boosters", Art::Bolt, 14, {64, 96});
}

}  // namespace

void BuildRewardPopup(RectTransform& parent, GameUIManager& router) {
    const Panel panel = PopupPanel(parent, "PopupReward");
    auto& popup = panel.rect.object.Add<PopupReward>();
    popup.anim = panel.anim;
    // With no card behind the words, the screen under them must recede further.
    panel.rect.object.GetInChildren<Image>()->color.a = 0.95f;
    router.SetBackAction(panel.anim, [&popup] { popup.Close(); });

    // The present, the words and the choices share this stage, which can then be resized for the
    // screen's shape. The close button hangs from the panel instead and keeps its corner.
    RectTransform& stage = Box(panel.rect, "Stage", {});
    RectTransform& present = Box(stage, "Present", Vec2(kCanvasSize.x));
    BuildGift(popup, present);

    RectTransform& words = Box(stage, "Words", {640, 200});
    popup.titleDesGroup = words.object;
    popup.titleReward = Tinted(kYellow.light, At(Anchor::kTop, {}, Label(words, "", 64, 640)));
    popup.descriptionReward = At(Anchor::kTop, {0, -84}, Sized({620, 84}, Label(words, "", 34)));
    // A push message chooses these words.
    popup.titleReward->richText = popup.descriptionReward->richText = false;

    RectTransform& choices = Column(stage);
    popup.claimButton =
        Pulsing(PushButton(choices, "Claim", kGreen, Art::Gift, Tr("base_OpenGift"), kWideButtonSize)).button;
    popup.claimByAdsButton =
        Pulsing(PushButton(choices, "ClaimByAds", kPurple, Art::Video, Tr("base_GetItFree"), kWideButtonSize)).button;
    popup.selectButton = LinkButton(choices, "Select", Tr("base_CarryOn")).button;
    popup.closeButton =
        At(Anchor::kTopRight, {-kMargin, -kMargin}, IconButton(panel.rect, "Close", kRed, Art::Cross, 76)).button;

    // The words are low enough to be read under a toast. A tall screen has them over the present and the choices
    // under it; a wide one, too short for that, has the present beside the words with the choices under them.
    FollowShape(stage, [&stage, &present, &words, &choices](bool wide) {
        // On a wide screen the present goes 290 to the left and the rest 290 to the right; on a
        // tall one the offset is 0 and everything is centred. The wide words start 200 down and
        // are 200 high, so the choices at 420 follow after a gap of 20.
        const float side = wide ? 290 : 0;
        stage.SetSize(wide ? Vec2{1400, 720} : Vec2{kCanvasSize.x, 1000});
        Over(Anchor::kCenter, {-side, wide ? -160 : -80}, present);
        At(Anchor::kTop, {side, wide ? -200 : -150}, words);
        At(Anchor::kTop, {side, wide ? -420 : -750}, choices);
    });
}

void BuildRatingPopup(RectTransform& parent, GameUIManager& router) {
    constexpr int kStars = 5, kFewestForStore = 4;
    const Dialog dialog = Popup(parent, "PopupRating", Tr("base_RateUs"), kPink);
    auto& popup = dialog.root.Add<PopupRating>();
    popup.anim = dialog.anim;
    popup.title = dialog.title;
    // Going back counts as putting the rating off, the same as the popup's Later.
    router.SetBackAction(dialog.anim, [&popup] { popup.Later(); });

    Pulsing(Picture(dialog.rect, Art::Heart, 140), 0.08f);
    popup.message = Paragraph(dialog.rect, popup.messagesString, 28, 500);
    RectTransform& stars = Row(dialog.rect, 8);
    // Stars 1 to 3 go to lowButtons and 4 and 5 to highButtons. They are added in rising order, so
    // entry 0 of highButtons is the fourth star.
    for (int count = 1; count <= kStars; ++count) {
        Image& star = Named(fmt::format("Star{}", count), Picture(stars, Art::Star, 100));
        // The star has to take the pointer itself, since it is the picture that gets pressed.
        star.takesPointer = true;
        (count < kFewestForStore ? popup.lowButtons : popup.highButtons).emplace_back(Pressable(star.rect));
    }
    // The button comes late, into a place that is kept for it.
    RectTransform& footer = Box(dialog.rect, "Footer", {280, 88});
    popup.laterButton =
        PushButton(footer, "NoThanks", kSlate, Art::Hourglass, Tr("base_RateLater"), footer.Size()).button;
}

// The whole card is one button, and its labels start empty for UINewUnlock to fill. No back action
// is registered, so the banner does not take part in going back.
void BuildNewUnlockBanner(RectTransform& parent) {
    const Panel panel = SlidingPanel(parent, "NewUnlock", Edge::RightScreenEdge);
    auto& banner = panel.rect.object.Add<UINewUnlock>();
    banner.anim = panel.anim;

    const ButtonParts card = At(Anchor::kTop, {0, -260}, BlankButton(panel.rect, "OpenUnlock", kPurple, {620, 160}));
    banner.button = card.button;
    // Kept apart from the icon, so the banner still has it after showing another picture.
    banner.defaultIcon = ArtSprite(Art::OpenLock);
    banner.icon = At(Anchor::kLeft, {18, 0}, Picture(card.face, banner.defaultIcon, Vec2(116)));
    banner.title = Aligned(Anchor::kLeft, At(Anchor::kLeft, {150, 28}, Label(card.face, "", 40, 340)));
    banner.description = Aligned(Anchor::kLeft, At(Anchor::kLeft, {150, -26}, Label(card.face, "", 26, 340)));
    RectTransform& badges = At(Anchor::kRight, {-20, 0}, Column(card.face, 0));
    // The banner gets the objects of both badges, so it can show or hide either one whatever it is
    // drawn with.
    banner.watchAd = Picture(badges, Art::Video, 68).object;
    banner.letsPlay = Glyph(badges, "play_arrow", 68).object;
}

}  // namespace kb
