/*
 * Builds the home screen's signs of progress: the path of stages, the level card with its upgrade
 * button, the rank points and the coin counter. The labels and pictures are handed to components
 * that fill them in later, so most of them start empty. The path and the level panel get
 * components of their own, whereas the coin counter is wired into the CoinManager already in the
 * scene and follows the game's state to show or hide itself.
 */
#include "content/screens/home_parts.h"
#include "content/screens/tutorial_overlay.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "match/game_state_manager.h"
#include "match/progress/coin_manager.h"
#include "match/progress/game_achievement_data.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/home/update_ui_manager.h"
#include "screens/hud/ui_tutorial_button.h"
#include "services/gpgs_manager.h"
#include "ui/particle_lock_at.h"
#include "ui/ui_text_number.h"

namespace kb {
namespace {

using namespace look;

// As many as the stage counter's step.
constexpr int kPathNodes = 5;

// Makes one stop of the path. The item component gets the disc and the reward picture to fill,
// while the check and the marker are run from here through OnFilled.
void AddNode(RectTransform& row) {
    constexpr float kSide = 60;
    RectTransform& rect = Box(row, "Node", Vec2(kSide));
    auto& node = rect.object.Add<StageProcessUIItem>();
    node.background = Skin(Box(rect, "Disc", Vec2(kSide)), OutlinedSprite(kWhite, kSide / 2 - 1));
    node.backgroundTransform = node.background->transform;
    node.iconImage = Picture(rect, nullptr, Vec2(50), "Reward");
    node.iconGameObject = node.iconImage->object;
    Image& check = Picture(rect, Art::Check, 36);
    Image& marker = Bobbing(Over(Anchor::kBottom, {0, -14}, Picture(rect, Art::ArrowUp, 34)), 3);
    // A passed stage shows the check, the current one the marker, and any other neither. Both are
    // set at every fill, so a node that is filled again keeps no sign of its former stage.
    node.OnFilled.Subscribe(&node, [&node, &check, &marker] {
        check.object.SetActive(node.Data().status == GameStageStatus::Pass);
        marker.object.SetActive(node.Data().status == GameStageStatus::Current);
    });
}

// Writes the two number labels into the caller's handles. The plus sign is a label of its own, so
// the gain's text is the bare number.
void AddStat(RectTransform& card, float y, Art art, Handle<Text>& current, Handle<Text>& gain) {
    RectTransform& row = At(Anchor::kLeft, {140, y}, Row(card, 6, "Stat"));
    Picture(row, art, 42);
    current = Snug(InkLabel(row, "", 34, 90));
    Spacer(row, 0);
    RectTransform& more = Row(row, 0, "Gain");
    Tinted(kGreen.dark, Snug(InkLabel(more, "+", 26, 20)));
    gain = Tinted(kGreen.dark, Snug(InkLabel(more, "", 26, 56)));
}

void AddLevelCard(RectTransform& section, UpdateUIManager& panel) {
    RectTransform& card = Card(section, {672, 140}).rect;
    // Beside the main buttons on a wide screen, its middle level with theirs.
    FollowShape(card, [&card](bool wide) {
        // On a wide screen the card's right edge is at -352 + 336 = -16 from the middle, which is
        // its half of the gap of 32. On a tall one its foot is 68 + 204 = 272 above the screen's.
        At(Anchor::kBottom, wide ? Vec2{-kWideHomeSide, kBannerRoom + kMargin + 8} : Vec2{0, kBannerRoom + 204}, card);
    });
    RectTransform& crest =
        Skin(At(Anchor::kLeft, {18, 4}, Box(card, "Crest", {108, 102})), FaceSprite(kPurple, 24)).rect;
    At(Anchor::kTop, {0, -8}, Label(crest, Tr("base_Level"), 22, 92));
    panel.levelCurrentLabel = At(Anchor::kBottom, {0, 2}, Label(crest, "", 48, 92));
    // The rows at 29 and -21 centre on 4, the height at which the crest and the button stand too.
    AddStat(card, 29, Art::Heart, panel.hpCurrentLabel, panel.hpNextLabel);
    AddStat(card, -21, Art::Glove, panel.dmgCurrentLabel, panel.dmgNextLabel);

    // The button's centre is 154 from the card's right edge and half its width is 136, which
    // leaves the same margin of 18 as the crest has on the left.
    const ButtonParts buy = Over(Anchor::kRight, {-154, 4}, BlankButton(card, "LevelUp", kGreen, {272, 108}));
    At(Anchor::kTop, {0, -6}, Label(buy.face, Tr("base_LevelUp"), 28, 240));
    RectTransform& price = At(Anchor::kBottom, {0, 6}, Row(buy.face, 6));
    Picture(price, Art::Coin, 42);
    panel.updateCostLabel = Snug(Label(price, "", 36, 180));
    panel.updateButton = buy.button;
    panel.noticeObject = Badge(buy.rect).rect.object;
    panel.uITutorialButton = AddTutorial(buy, Tr("base_TutorialLevelUp"));
    // Above the button the hint would run to the screen's edge in the longer languages; left of the hand it has room.
    Text& hint = *panel.uITutorialButton->animator->object.GetInChildren<Text>();
    // Both are placed by their middles, so the shift is half the hand, the gap and half the hint.
    // With the text aligned right, a short hint still ends next to the hand.
    hint.rect.SetAnchoredPosition({-(kTutorialHand / 2 + kGap + hint.rect.Width() / 2), 0});
    hint.alignment = Anchor::kRight;
}

Text& AddRankPoints(RectTransform& section, Vec2 place) {
    RectTransform& pill = At(Anchor::kTop, place, Plate(section, {176, 44}, kSmoke, 22)).rect;
    // The star is 48 high in a pill of 44 and starts 4 outside it, so it overlaps the rounded end
    // on purpose.
    At(Anchor::kLeft, {-4, 0}, Picture(pill, Art::Star, 48));
    return At(Anchor::kRight, {-12, 0}, Label(pill, "", kSmallText, 118));
}

}  // namespace

RectTransform& BuildStagePath(RectTransform& parent) {
    RectTransform& rect = Named("StagePath", Plate(parent, {672, 164}, kSmoke, 36)).rect;
    auto& path = rect.object.Add<GameAchievementUIManager>();
    path.passColor = kGreen.base;
    path.currentColor = kYellow.base;
    path.nextColor = kSnow.dark;
    path.iconGift = ArtSprite(Art::Gift, 64);
    path.iconSpin = ArtSprite(Art::Star, 64);
    path.iconBoss = ArtSprite(Art::Skull, 64);
    path.iconCoin = ArtSprite(Art::Coin, 64);
    path.iconOutfit = ArtSprite(Art::Crown, 64);
    path.iconCompleted = ArtSprite(Art::Check, 64);
    path.KeyRewards = {{GameAchievementKeys::COINACHIEVEMENT, GameStageType::Coin},
                       {GameAchievementKeys::GIFTACHIEVEMENT, GameStageType::Gift},
                       {GameAchievementKeys::OUTFITACHIEVEMENT, GameStageType::Outfit}};

    path.currentStageLabel = At(Anchor::kTop, {0, -6}, Label(rect, "", 44, 380));
    // The bar reaches 210 to either side of the middle. Five nodes of 60 with gaps of 16 take up
    // 364, or 182 to a side, and the land pictures begin at 192. The bar is made first so that the
    // nodes lie on it and the pictures cover its last 18 at both ends.
    Over(Anchor::kCenter, {0, -18}, Plate(rect, {420, 12}, kSlate.base, 6));
    RectTransform& nodes = Over(Anchor::kCenter, {0, -18}, Row(rect, 16, "Nodes"));
    for (int i = 0; i < kPathNodes; ++i) AddNode(nodes);
    path.currentEnvi = At(Anchor::kLeft, {8, 0}, Picture(rect, nullptr, Vec2(136), "ThisLand"));
    path.nextEnvi = At(Anchor::kRight, {-8, 0}, Picture(rect, nullptr, Vec2(136), "NextLand"));
    return rect;
}

UpdateUIManager& BuildLevelUp(RectTransform& home, RectTransform& rail) {
    constexpr float kUnderPath = -316;
    const Panel fading = FadingPanel(home, "Upgrades");
    auto& panel = fading.rect.object.Add<UpdateUIManager>();
    panel.contentTrasform = fading.rect.transform;

    // The button is on the rail and not in the fading panel, so it does not fade with it; the
    // panel gets its object to control it separately.
    const ButtonParts board = IconButton(rail, "Leaderboard", kPurple, Art::Trophy);
    // The service's instance is looked up at the press, not now, while the scene is still being
    // built.
    board.button.onClick.Subscribe(&panel,
                                   [] { GPGSManager::instance->ShowLeaderboard(UpdateUIManager::LeaderboardId()); });
    panel.leaderBoardGameObject = board.rect.object;

    RectTransform& section = Area(fading.rect, "Level");
    panel.updateLevelGameObject = section.object;
    // No label of wins over plays: a streak counts extra, so two wins would read "3/2".
    panel.rankPointLabel = AddRankPoints(section, {-244, kUnderPath});
    AddLevelCard(section, panel);
    return panel;
}

void BuildCoinCounter(RectTransform& parent) {
    const Tag counter =
        At(Anchor::kTopRight, {-kMargin, -kMargin - 2}, Named("CoinCounter", Chip(parent, Art::Coin, "0", 208)));
    // The CoinManager must already be in the scene, because InScene dereferences what it finds.
    auto& coins = InScene<CoinManager>();
    coins.number = counter.label.object.Add<UITextNumber>();
    coins.number->uiText = counter.label;
    // An empty box over the coin's picture, which gives the flying coins a point to aim at.
    coins.defaultTarget = Over(Anchor::kLeft, {36, 0}, Box(counter.rect, "Purse", {})).transform;

    auto& group = counter.rect.object.Add<CanvasGroup>();
    // Starts unseen and stays so until the first change of state. Fading the group leaves the
    // objects active, so the purse keeps its place as a target.
    group.alpha = 0;
    GameStateManager::OnStateChanged.Subscribe(&group, [&group](GameState, GameState) {
        const GameState state = GameStateManager::CurrentState();
        const bool betweenMatches = state == GameState::Idle || state == GameState::InShop ||
                                    state == GameState::Complete || state == GameState::GameOver;
        group.alpha = betweenMatches ? 1 : 0;
    });

    // Made under the parent and not under the counter, so the counter's alpha does not hide the
    // coins in flight.
    coins.particle = FlyingCoins(parent);
}

}  // namespace kb
