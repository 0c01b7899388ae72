#include "content/screens/home_parts.h"
#include "data/data_manager.h"
#include "engine/canvas/canvas.h"
#include "foundation/debug_mode.h"
#include "match/arena/environment_manager.h"
#include "match/progress/coin_manager.h"
#include "screens/game_ui_manager.h"
#include "services/ads_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace look;

constexpr float kWidth = 624;
constexpr float kLogHeight = 360, kLogText = 18;
// The card on a tall screen, and around the column of its contents.
constexpr Vec2 kTallCard{kWidth + 48, 1064}, kCardMargins{48, 78};

RectTransform& AddLog(RectTransform& card, DebugMode& debug) {
    RectTransform& well = Plate(card, {kWidth, kLogHeight}, kInk, 20).rect;
    const ListParts list = Stretched(Padding::All(6), ScrollList(well, "Log", {}));
    Text& log = Aligned(Anchor::kTopLeft, Tinted(kWhite, Paragraph(list.content, "", kLogText, kWidth - 36)));
    log.font = Font::Sans;
    log.richText = false;
    log.object.Get<LayoutElement>()->maxSize.y = -1;
    debug.textLog = log;
    return well;
}

void AddCommands(RectTransform& card, DebugMode& debug) {
    constexpr Vec2 kSize{(kWidth - 20) / 3, 76};
    RectTransform& grid = Grid(card, 3, kSize, 10, "Commands");
    const auto command = [&](const std::string& name, const Symbol& symbol, Action action = {}) -> Button& {
        Button& button = PushButton(grid, name, kBlue, symbol, Tr("base_" + name), kSize).button;
        if (action) button.onClick.Subscribe(&debug, std::move(action));
        return button;
    };
    command("UnlockAll", Art::OpenLock, GameUIManager::UnlockAllCharacter);
    command("NextStage", "skip_next", [] { GameUIManager::NextStage(1); });
    command("AddCoins", Art::Coin, [] { CoinManager::instance->Test(1000); });
    command("FillBuffs", Art::Shield, [] { GameUIManager::AddBuff(99); });
    command("ClearBuffs", Art::Cross, [] { GameUIManager::AddBuff(0); });
    command("AutoPlay", "android", [&debug] { debug.SwitchAutoPlay(); });
    command("CheckSongs", "cloud_download", GameUIManager::DownLoadAllGameContent);
    command("TestToast", Art::Info, [] { UIToast::instance->Test(); });
    debug.sendDebugButton = command("SendLog", "send");
    InScene<AdsManager>().interstitialButton = command("TestAdvert", "tv");
    InScene<AdsManager>().videoRewarded = command("TestVideo", Art::Video);
    InScene<UIManager>().takeScreenshot = command("Screenshot", "photo_camera");

    // The commands need the saved game.
    auto& group = grid.object.Add<CanvasGroup>();
    group.interactable = false;
    DataManager::OnLoaded.Subscribe(&group, [&group](auto) { group.interactable = true; });
}

void AddSwitches(RectTransform& card, DebugMode& debug, GameUIManager& router) {
    router.hideObjAds = SwitchRow(card, "HideOverlays", "visibility_off", Tr("base_HideOverlays"), false);
    Toggle& green = Captioned(Switch(SettingRow(card, "GreenScreen", "videocam", Tr("base_GreenScreen")), false));
    auto& arena = InScene<EnvironmentManager>();
    green.onValueChanged.Subscribe(&arena, &EnvironmentManager::SetGreenScreen);
    debug.debugModeToggle =
        Captioned(Switch(SettingRow(card, "DebugSwitch", "bug_report", Tr("base_DebugMode")), false));
}

}  // namespace

void BuildDebugConsole(RectTransform& overlays, Button& hiddenButton, GameUIManager& router) {
    RectTransform& root = Area(overlays, "DebugMode");
    auto& debug = root.object.Add<DebugMode>();
    debug.buttonDebugModeButton = hiddenButton;
    RectTransform& console = Area(root, "Console");
    debug.debugGroup = {console.object};

    RectTransform& panel = Area(console, "Panel");
    Dimmer(panel);
    RectTransform& card = Card(panel, kTallCard, kNight).rect;
    RectTransform& column = Over(Anchor::kCenter, {0, kLip / 2}, Column(card, 10));
    RectTransform& log = AddLog(column, debug);
    AddCommands(column, debug);
    AddSwitches(column, debug, router);
    // On a wide screen the log stands beside the commands and switches, as tall as they are, and its type is as many
    // pixels high as on a tall one. The card is lifted clear of the banner and has room at its top for the close
    // button, which would otherwise be over a command.
    SideBySide(column, 1);
    FollowShape(card, [&card, &column, &log, &text = *debug.textLog](bool wide) {
        // The close button stands out 30 above the card, and the banner 68 into the screen's 864.
        constexpr float kCloseRoom = 56, kLift = 18;
        // The screen's units are smaller there.
        text.fontSize = wide ? 20 : kLogText;
        Layout::Rebuild(column);
        const RectTransform& beside = RectTransform::Of(column.transform.Find("Sides/Second")->object);
        log.SetSize({kWidth, wide ? beside.Height() : kLogHeight});
        Layout::Rebuild(column);
        card.SetSize(wide ? column.Size() + kCardMargins + Vec2(0, kCloseRoom) : kTallCard);
        card.SetAnchoredPosition({0, wide ? kLift : 0});
        column.SetAnchoredPosition({0, kLip / 2 - (wide ? kCloseRoom / 2 : 0)});
    });
    debug.logPanel = panel.object;
    panel.object.SetActive(false);

    RectTransform& tab = At(Anchor::kLeft, {4, 0}, Named("ShowConsole", Plate(console, Vec2(kSmallestTarget)))).rect;
    Glyph(tab, "bug_report", 48);
    Toggle& open = tab.object.Add<Toggle>();
    debug.showLogPanelToggle = open;
    const auto close = [&open] { open.SetIsOn(false); };
    CloseButton(card, "Close").button.onClick.Subscribe(&debug, close);
    debug.debugModeIsOffEvent.Subscribe(&debug, close);
    tab.transform.SetSiblingIndex(0);

    // Start-up hides this button even when debug mode was left on; and the console should not be in its picture.
    Button& picture = *InScene<UIManager>().takeScreenshot;
    open.onValueChanged.Subscribe(&picture, [&picture](bool) { picture.object.SetActive(true); });
    picture.onClick.Subscribe(&debug, close);
}

}  // namespace kb
