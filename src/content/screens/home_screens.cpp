#include "content/screens/home_screens.h"

#include "content/interface_scene.h"
#include "content/screens/home_parts.h"
#include "content/screens/tutorial_overlay.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "screens/game_ui_manager.h"
#include "screens/home/fake_user_data_ui.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/home/popup_flag.h"
#include "screens/home/update_ui_manager.h"
#include "screens/hud/ui_tutorial_button.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_in_app.h"
#include "screens/shops/popup_theme.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

using namespace look;

FakeUserDataUI& AddProfile(RectTransform& parent) {
    RectTransform& row = Row(parent, 8, "Profile");
    auto& profile = row.object.Add<FakeUserDataUI>();
    const ButtonParts flag = BlankButton(row, "EditFlag", kSnow, {92, 84});
    profile.editFlagButton = flag.button;
    profile.flag = Picture(flag.face, nullptr, {68, 51});

    TextField& name = InputField(row, "EditName", Tr("base_YourName"), {256, 76});
    // As many of the widest letters as the field holds at the smallest readable size.
    name.characterLimit = kLongestName;
    name.textComponent->richText = false;
    name.textComponent->minFontSize = 16;
    for (RectTransform* line : {&name.textComponent->rect, &name.placeholder->rect}) {
        At(Anchor::kLeft, {kGap, 0}, Sized({192, 46}, *line));
    }
    Text& pencil = At(Anchor::kRight, {-14, 0}, Tinted(kSlate.base, InkLabel(name.rect, Icon("edit"), 30, 34)));
    pencil.wrap = false;
    profile.displayName = name;
    flag.button.disabledTint = name.disabledTint = kWhite;
    return profile;
}

// Returns the rail under the stage path's right end, where the header's other round buttons stack.
RectTransform& AddHeader(RectTransform& header, UIAnimation& home, UIAnimation& settings) {
    RectTransform& row = At(Anchor::kTopLeft, {kMargin, -kMargin + 4}, Row(header, 12));
    IconButton(row, "Settings", kBlue, "settings", 80).button.onClick.Subscribe(&settings, [&settings] {
        settings.Show();
    });
    FakeUserDataUI& profile = AddProfile(row);
    home.OnStart.Subscribe(&profile, &FakeUserDataUI::ShowPlayer);
    RectTransform& path = At(Anchor::kTop, {0, -132}, BuildStagePath(header));
    // A column, so that a button added here stands under the others and not on one that shows only later.
    const float underPath = -path.Height() - 132 - 20;
    return Named("Rail", At(Anchor::kTopRight, {-kMargin - 4, underPath}, Column(header, kGap)));
}

// Calls back whenever its object is switched on or off.
class Switched final : public Component {
public:
    std::function<void()> changed;

    void WhenEnabled() override { changed(); }
    void WhenDisabled() override { changed(); }
};

// A wide screen is too short for the level card above the buttons, where it would hide the fighter's legs: while the
// card is offered, the buttons stand at the right of one lower row and the card at its left.
void PlaceMainButtons(RectTransform& row, SceneObject& levelCard) {
    const auto place = [row = Handle<RectTransform>(row), card = Handle<SceneObject>(levelCard)] {
        Canvas* canvas = row && card ? row->object.GetInParent<Canvas>() : nullptr;
        if (!canvas) return;
        const bool beside = canvas->RootCanvas().Wide() && card->IsActiveSelf();
        At(Anchor::kBottom, {beside ? kWideHomeSide : 0, kBannerRoom + kMargin}, *row);
    };
    // The card may come or go while the home is away: the buttons look again each time they come back.
    levelCard.Add<Switched>().changed = place;
    row.object.Add<Switched>().changed = place;
    FollowShape(row, [place](bool) { place(); });
}

void AddMainButtons(RectTransform& footer, SceneObject& levelCard, GameUIManager& router, PopupCharacter& characters,
                    PopupTheme& themes) {
    constexpr Vec2 kTile{156, 156};
    RectTransform& row = Row(footer, 20);
    PlaceMainButtons(row, levelCard);

    const ButtonParts fighters = TileButton(row, "Characters", kOrange, Art::Glove, Tr("base_Fighters"), kTile);
    fighters.button.onClick.Subscribe(&characters, [] { PopupCharacter::Show(); });
    characters.notice = Badge(fighters.rect).rect.object;
    characters.tutorialButton = AddTutorial(fighters, Tr("base_TutorialFighters"));
    // Centred on the button, the caption would leave the screen.
    RectTransform& caption = characters.tutorialButton->animator->object.GetInChildren<Text>()->rect;
    caption.SetAnchoredPosition(caption.AnchoredPosition() + Vec2(64, 0));

    const ButtonParts play =
        Pulsing(PushButton(row, "Play", kYellow, "play_arrow", Tr("base_Play"), {320, 156}), 0.02f);
    play.button.onClick.Subscribe(&router, &GameUIManager::LoadGameToPlay);

    const ButtonParts arenas = TileButton(row, "Themes", kTeal, "landscape", Tr("base_Arenas"), kTile);
    arenas.button.onClick.Subscribe(&themes, [] { PopupTheme::Show(); });
    themes.notice = Badge(arenas.rect).rect.object;
}

bool IsPlayerBusy() {
    const auto isUp = [](const Handle<UIAnimation>& popup) { return popup && popup->Status() != UIAnimStatus::IsHide; };
    return GameAchievementUIManager::IsRewardOnItsWay() || GameStateManager::isBusy ||
           std::ranges::any_of(UIManager::listPopup(), isUp);
}

// A lesson's veil would cover the rewards, so they come first. Then one lesson at a time, the level-up's before the
// shop's.
Routine PointOutNews() {
    constexpr float kLongerThanAGapBetweenPopups = 0.2f;
    while (IsPlayerBusy()) {
        while (IsPlayerBusy()) co_await NextFrame();
        co_await Seconds(kLongerThanAGapBetweenPopups);
    }
    const GameUIManager& router = *GameUIManager::instance;
    if (router.mainScreen->Status() != UIAnimStatus::IsShow) co_return;
    router.updateScreen->UpdateDisplay();
    PopupCharacter& characters = *router.popupCharacters;
    GameUIManager::TutorialIsShowing ? characters.CheckHasNewUnlock() : characters.ShowTutorial();
    PopupTheme::instance->CheckHasNewUnlock();
}

}  // namespace

void UsableOnlyAtRest(UIAnimation& panel) {
    auto& group = panel.object.GetOrAdd<CanvasGroup>();
    panel.OnStatusChanged.Subscribe(
        &group, [&group](UIAnimStatus status) { group.interactable = status == UIAnimStatus::IsShow; });
}

void BuildHomeScreens(const Interface& interface, GameUIManager& router) {
    RectTransform& popups = interface.popups;
    PopupCharacter& characters = BuildCharacterShop(popups);
    PopupTheme& themes = BuildThemeShop(popups);
    router.popupCharacters = characters;
    router.popupInApp = BuildCoinOffer(popups);
    BuildCoinCounter(popups);
    PopupFlag& flags = BuildFlagPicker(popups);
    router.popupFlags = flags;
    const SettingsPopup settings = BuildSettings(popups);
    BuildDebugConsole(interface.overlays, settings.version, router);
    router.SetBackAction(*characters.anim, [&characters] { characters.Hide(); });
    router.SetBackAction(*themes.anim, [] { PopupTheme::Hide(); });
    router.SetBackAction(*flags.anim, [&flags] { flags.Hide(); });

    const Panel home = ScreenPanel(interface.screens, "Home");
    home.anim.timeAnimationIn = 0.05f;
    UsableOnlyAtRest(home.anim);
    router.mainScreen = home.anim;
    RectTransform& rail =
        AddHeader(SlidingPanel(home.rect, "Header", Edge::TopScreenEdge).rect, home.anim, settings.anim);
    router.updateScreen = BuildLevelUp(home.rect, rail);
    AddMainButtons(SlidingPanel(home.rect, "Footer", Edge::BottomScreenEdge).rect,
                   *router.updateScreen->updateLevelGameObject, router, characters, themes);
    home.anim.OnShowCompleted.Subscribe(&router, [&anim = home.anim] { anim.StartRoutine(PointOutNews()); });
}

}  // namespace kb
