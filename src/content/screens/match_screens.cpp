/*
 * Builds what a match puts on the screen: the HUD with its rank board, four buff buttons and pause
 * menu, then the kill feed, the big centre text and the result screen. The functions create the
 * objects and store them in the fields of the HUD, the rank board, the feed and the router, which
 * is how those reach them during play. The feed and the centre text hang directly under the
 * screens, not under the HUD panel, so hiding that panel leaves them up. Two subscriptions outlive
 * the building: the game state switches the pause menu, and the result screen's status hides the
 * feed.
 */
#include "content/screens/match_screens.h"

#include "content/interface_scene.h"
#include "content/look/look.h"
#include "content/screens/banner_room.h"
#include "content/screens/rank_row.h"
#include "content/screens/result_screen.h"
#include "content/screens/tutorial_overlay.h"
#include "engine/canvas/canvas.h"
#include "screens/game_ui_manager.h"
#include "screens/hud/count_down_ui_ingame.h"
#include "screens/hud/rank_ui_item.h"
#include "screens/hud/rank_ui_manager.h"
#include "screens/hud/status_ui_manager.h"
#include "screens/hud/ui_in_game.h"
#include "screens/hud/ui_tutorial_button.h"
#include "screens/result/ui_game_over.h"

namespace kb {
namespace {

using namespace look;

constexpr float kBuffSize = 104, kBuffPitch = 128;

// What one buff button is made of, passed on to be wired. The references point at objects that the
// scene holds, so a copy of this struct is cheap and owns nothing.
struct BuffParts {
    Button& button;
    Image& picture;
    Text& count;
    SceneObject& free;
    SceneObject& advert;
    UITutorialButton& tutorial;
};

// Each has a place of its own, so that none moves under the thumb when its neighbour is used up.
BuffParts BuffButton(RectTransform& hud, int place, std::string name, const Swatch& swatch, Art art, const char* key) {
    // Places run from 0 to 3, and 1.5 is their middle, so the four centres lie at -192, -64, 64
    // and 192 around the screen's middle. The pitch of 128 leaves 24 between buttons 104 wide.
    // Half a button is added to the height because the point is a centre, not a foot.
    const Vec2 centre{(static_cast<float>(place) - 1.5f) * kBuffPitch, kAboveBanner + kBuffSize / 2};
    const ButtonParts parts =
        Over(Anchor::kBottom, centre, BlankButton(hud, std::move(name), swatch, {kBuffSize, kBuffSize + 4}));
    Image& picture = Picture(parts.face, art, 74);
    RectTransform& free = Over(Anchor::kTopRight, {-8, -6}, Box(parts.face, "Free", {44, 44}));
    Skin(free, OutlinedSprite(kRed.base, 22));
    Image& advert = Over(Anchor::kTopRight, {-10, -6}, Named("Video", Picture(parts.face, Art::Video, 50)));
    UITutorialButton& tutorial = AddTutorial(parts, Tr(key));
    tutorial.onlyInPlay = true;
    return {parts.button, picture, Label(free, "", 26, 36), free.object, advert.object, tutorial};
}

void BuildBuffs(RectTransform& rect, UIInGame& hud, GameUIManager& router) {
    // The HUD has separate fields for each buff, so they come in by reference and are filled here.
    // The tutorial goes back to the caller, since it belongs to the router and not to the HUD.
    const auto wire = [](const BuffParts& parts, auto& button, auto& count, auto& free, auto& advert) {
        button = parts.button;
        count = parts.count;
        free = parts.free;
        advert = parts.advert;
        return Handle(parts.tutorial);
    };
    router.buffHealth = wire(BuffButton(rect, 0, "BuffHealth", kGreen, Art::Heart, "base_BuffHealth"),
                             hud.healthUpButton, hud.healthUpFreeCount, hud.healthUpFree, hud.healthUpAds);
    router.buffShield = wire(BuffButton(rect, 1, "BuffShield", kTeal, Art::Shield, "base_BuffShield"), hud.shieldButton,
                             hud.shieldFreeCount, hud.shieldFree, hud.shieldAds);
    router.buffDamage = wire(BuffButton(rect, 2, "BuffDamage", kOrange, Art::Glove, "base_BuffDamage"),
                             hud.damageUpButton, hud.damageUpFreeCount, hud.damageUpFree, hud.damageUpAds);
    // Kept in a variable, unlike the other three, because its picture is needed once more below:
    // the HUD gets a handle to it, and it grows from 74 to 84.
    const BuffParts weapon = BuffButton(rect, 3, "BuffWeapon", kBlue, Art::Sword, "base_BuffWeapon");
    router.buffWeapon = wire(weapon, hud.weaponButton, hud.weaponFreeCount, hud.weaponFree, hud.weaponAds);
    hud.weaponImage = Sized(Vec2(84), weapon.picture);
}

void BuildRankBoard(RectTransform& hud) {
    constexpr Vec2 kRow{268, 42};
    RectTransform& corner = At(Anchor::kTopLeft, {kMargin, -kMargin}, Box(hud, "RankBoard", {kRow.x, 300}));
    auto& board = corner.object.Add<RankUIManager>();
    board.killNumber = At(Anchor::kTopLeft, {}, Chip(corner, Art::Skull, "0", 176)).label;
    // Hangs on the HUD and not on the corner box, so that it is centred on the whole screen.
    board.missionLabel = At(Anchor::kTop, {0, -kMargin - 14}, Label(hud, "", kBodyText, 280));
    RectTransform& rows = At(Anchor::kTopLeft, {0, -84}, Column(corner, 6));
    int place = 0;
    // The order of this list is the order on the board. The player's own row comes last and so
    // gets place 4, which has the plain medal colour.
    for (auto* row : {&board.rank_1, &board.rank_2, &board.rank_3, &board.rank_user})
        *row = RankRow(rows, ++place, kRow);
}

void BuildPause(RectTransform& rect, UIInGame& hud) {
    hud.pauseButton = At(Anchor::kTopRight, Vec2(-kMargin), IconButton(rect, "Pause", kBlue, "pause", 80)).button;

    RectTransform& menu = Named("PauseMenu", Dimmer(rect)).rect;
    RectTransform& card = Popping(Card(menu, {540, 388})).rect;
    Over(Anchor::kTop, {0, 2}, Banner(card, Tr("base_Paused"), kBlue, 380));
    const ButtonParts resume = PushButton(card, "Resume", kGreen, "play_arrow", Tr("base_Resume"), kWideButtonSize);
    hud.resumeButton = At(Anchor::kTop, {0, -92}, resume).button;
    hud.backButton =
        At(Anchor::kTop, {0, -236}, PushButton(card, "Back", kBlue, "home", Tr("base_Home"), {440, 100})).button;
    // The subscription below acts on a change of state and not at once, so the menu has to be
    // hidden by hand first. After that, any state but Pause hides it.
    menu.object.SetActive(false);
    GameStateManager::OnStateChanged.Subscribe(&menu, [&menu](GameState, GameState) {
        menu.object.SetActive(GameStateManager::CurrentState() == GameState::Pause);
    });
}

UIInGame& BuildHud(RectTransform& screens, GameUIManager& router) {
    const Panel panel = ScreenPanel(screens, "InGameScreen");
    auto& hud = panel.rect.object.Add<UIInGame>();
    hud.anim = panel.anim;
    BuildRankBoard(panel.rect);
    BuildBuffs(panel.rect, hud, router);
    BuildPause(panel.rect, hud);
    return hud;
}

// Flag and name, what happened, and for a kill the victim's flag and name.
StatusUIItem& FeedLine(RectTransform& feed, std::string name, float y, const Symbol& event, bool withVictim = false) {
    constexpr float kHeight = 42;
    RectTransform& line = At(Anchor::kTopRight, {0, y}, Row(feed, 8, std::move(name)));
    Skin(line, RoundedSprite(kHeight / 2), kSmoke);
    line.object.Get<HorizontalLayoutGroup>()->padding = {.left = 16, .right = 16, .top = 4, .bottom = 4};
    auto& item = line.object.Add<StatusUIItem>();
    item.canvasGroup = line.object.Add<CanvasGroup>();
    // The line stays active but starts transparent, so the feed is empty until something raises
    // this alpha.
    item.canvasGroup->alpha = 0;
    item.contentSizeFitter = line.object.Get<ContentSizeFitter>();
    // Adds a flag and a name at the end of the row. The order of the calls below is therefore the
    // order from left to right: fighter, event, victim.
    const auto fighter = [&line](Handle<Image>& flag, Handle<Text>& label) {
        flag = Picture(line, nullptr, {28, 21}, "Flag");
        label = Snug(Label(line, "", 22, 118));
        // Names are shown letter for letter, so markup typed into one has no effect, and they stay
        // on one line.
        label->richText = label->wrap = false;
    };
    fighter(item.avatar, item.playerName);
    Emblem(line, event, kHeight - 8);
    // Without a victim, avatarOther and playerNameOther stay unset, as on the revive, leave and
    // join lines.
    if (withVictim) fighter(item.avatarOther, item.playerNameOther);
    return item;
}

RectTransform& BuildFeed(RectTransform& screens) {
    RectTransform& corner = At(Anchor::kTopRight, {-kMargin, -120}, Box(screens, "Feed", {400, 200}));
    auto& feed = corner.object.Add<StatusUIManager>();
    feed.killStatus = FeedLine(corner, "Kill", 0, Art::Glove, true);
    feed.reviceStatus = FeedLine(corner, "Revive", -48, Art::Heart);
    feed.leaveStatus = FeedLine(corner, "Leave", -96, "logout");
    // Under the tip, which is still up while the rivals arrive.
    feed.joinStatus = FeedLine(corner, "Join", -144, "login");
    return corner;
}

void BuildCentreText(RectTransform& screens) {
    // Above the fighters, who keep to the middle of the screen. A long call shrinks to a width from which it can still
    // pop in a fifth larger on the narrowest screen.
    constexpr float kWidth = (kCanvasSize.x - 2 * kMargin) / 1.2f;
    Text& text = Named("CentreText", Tinted(kYellow.light, Label(screens, "", kHugeText, kWidth)));
    text.wrap = false;
    auto& centre = Over(Anchor::kCenter, {0, 280}, text).object.Add<CountDownUIIngame>();
    centre.sideMargin = kMargin;
    centre.txt = text;
    centre.tform = text.transform;
    centre.canvasGroup = text.object.Add<CanvasGroup>();
}

}  // namespace

// The order matters: the result screen is added last, to lie in front of the rest, and its status
// can be followed only once it exists. The feed returns when that screen is fully hidden, not
// while it is still fading.
void BuildMatchScreens(const Interface& interface, GameUIManager& router) {
    RectTransform& screens = interface.screens;
    // These two speak while the HUD is hidden: as a match is set up, and after the player's fall.
    auto& feed = BuildFeed(screens).object.Add<CanvasGroup>();
    BuildCentreText(screens);
    router.inGameScreen = BuildHud(screens, router);
    router.gameOverScreen = BuildResultScreen(screens);
    // The rivals fight on behind the result, where their news would only be clutter.
    router.gameOverScreen->anim->OnStatusChanged.Subscribe(
        &feed, [&feed](UIAnimStatus status) { feed.alpha = status == UIAnimStatus::IsHide ? 1 : 0; });
}

}  // namespace kb
