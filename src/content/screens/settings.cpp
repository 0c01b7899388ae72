/*
 * Builds the settings popup and the flag picker from shared parts and hands their controls to the
 * objects that act on them. The settings card is filled row by row, and the managers found with
 * InScene get references to its switches, sliders and labels, so they have to be in the scene
 * first. The flag picker makes no cells itself: it gives PopupFlag a template, and the cells made
 * from it share one toggle group. Both popups rearrange themselves through FollowShape when the
 * screen is wide or tall.
 */
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "content/screens/home_parts.h"
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "foundation/localized_manager.h"
#include "foundation/quality_manager.h"
#include "match/input_manager.h"
#include "screens/home/popup_flag.h"
#include "services/gpgs_manager.h"
#include "ui/ui_localized_text.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

using namespace look;

constexpr float kRowGap = 10;

// A switch under its name, for three in a row.
template <class Setting = UIToggle>
Setting& SwitchTile(RectTransform& row, const char* name, const char* glyph, const Words& words) {
    // Three tiles and the two gaps between them add up to kRowWidth.
    RectTransform& tile = Named(name, Plate(row, {(kRowWidth - 2 * kRowGap) / 3, 160}, kSand, 24)).rect;
    At(Anchor::kTop, {0, -10}, Glyph(tile, glyph, 44));
    At(Anchor::kTop, {0, -56}, InkLabel(tile, words, 26, tile.Width() - kGap));
    auto& setting = Switch(tile, true).object.template Add<Setting>();
    Stored(setting);
    // The control is looked up by its child name, which must stay the one that Switch gives it.
    At(Anchor::kBottom, {0, 10}, RectTransform::Of(tile.transform.Find("Switch")->object));
    return setting;
}

void AddSwitches(RectTransform& card) {
    RectTransform& row = Row(card, kRowGap);
    InScene<MusicManager>().musicToggle = SwitchTile(row, "Music", "music_note", Tr("base_Music"));
    // SoundManager takes the toggle inside the setting, MusicManager the setting itself.
    InScene<SoundManager>().soundToggle = SwitchTile(row, "Sound", "volume_up", Tr("base_Sound")).toggle;
    SwitchTile<UIVibrate>(row, "Vibration", "vibration", Tr("base_Vibration"));
}

// The quality and the latency are stored by their managers.
void AddSliders(RectTransform& card) {
    UISlider& quality = SliderRow(card, "QualitySlider", "high_quality", Tr("base_Graphics"), 0, 3, 2, true);
    // The text beside this slider is a translated word set through qualityStatus, so the slider
    // must not write its own number there.
    quality.autoSaveLoad = quality.autoUpdateStatus = false;
    auto& graphics = InScene<QualityManager>();
    graphics.graphicSlider = quality;
    graphics.qualityStatus = quality.valueText->object.Add<UILocalizedText>();
    graphics.qualityStatus->uiText = quality.valueText;

    // Unlike the other two sliders, this one keeps the autoSaveLoad that SliderRow gave it.
    UISlider& deadZone = SliderRow(card, "DeadZone", "touch_app", Tr("base_DeadZone"), 2, 50, 10, true);
    // The steps 2 to 50 stand for 0.02 to 0.50, hence the two decimals below.
    deadZone.scaleValue = 0.01f;
    deadZone.valueFormat = "0.00";
    InScene<InputManager>().speedMinSlider = deadZone;

    UISlider& latency = SliderRow(card, "LatencySlider", "timer", Tr("base_Latency"), 0, 100, 25, true);
    // One step is 0.005 s, which takes three decimals to show: step 25 reads 0.125 s and step 100
    // reads 0.500 s.
    latency.scaleValue = 0.005f;
    latency.valueFormat = "0.000";
    latency.valueName = " s";
    // In upper case the unit would read " S".
    latency.toUpper = latency.autoSaveLoad = false;
    InScene<MusicManager>().latencySlider = latency;
}

void AddLanguage(RectTransform& card) {
    RectTransform& strip = SettingRow(card, "Language", "language", {});
    Text& name = Over(Anchor::kCenter, {36, 0}, InkLabel(strip, "", 30, 280));
    // Both arrows differ only in place and in `step`, the direction in which they move through the
    // languages.
    const auto arrow = [&](const char* id, const char* glyph, float x, int step) {
        Over(Anchor::kCenter, {x, 0}, IconButton(strip, id, kBlue, glyph, kSmallestTarget))
            .button.onClick.Subscribe(&name, [step] { LocalizedManager::NextLanguage(step); });
    };
    arrow("PreviousLanguage", "chevron_left", -148, -1);
    arrow("NextLanguage", "chevron_right", 222, 1);
    // The label starts empty and gets its text here, on each change of language. If no entry has
    // the current code, it keeps the text it had.
    LocalizedManager::onSetLocalized.Subscribe(&name, [&name](bool) {
        for (const LocalizationCode& language : LocalizedManager::languages) {
            if (language.code == LocalizedManager::stringCode) name.SetText(language.name);
        }
    });
}

// Applies the stored choice at start-up too, and then without a toast.
class LandscapeSetting final : public UIToggle {
public:
    void BeforeFirstFrame() override {
        UIToggle::BeforeFirstFrame();
        // Only the switched-on state is applied here; when it is off, the orientation stays as it
        // was.
        if (isOn()) Screen::orientation = ScreenOrientation::AutoRotation;
        // Subscribed after the base call, so that nothing the toggle does while starting up
        // reaches SupportLandScape.
        OnChangedAction(this, [this](bool) { UIManager::instance->SupportLandScape(*this); });
    }
};

void AddAccount(RectTransform& card) {
    constexpr Vec2 kSize{(kRowWidth - kRowGap) / 2, 80};
    auto& services = InScene<GPGSManager>();
    RectTransform& row = Row(card, kRowGap);
    const ButtonParts signIn = PushButton(row, "SignIn", kGreen, "account_circle", "Sign in", kSize);
    // The manager gets both the button and its label, so that it can change the caption along with
    // the sign-in state.
    services.signInButton = signIn.button;
    services.signInButtonContent = signIn.label;
    PushButton(row, "Feedback", kBlue, "mail", Tr("base_Feedback"), kSize).button.onClick.Subscribe(&services, [] {
        UIManager::Feedback();
    });
    services.status = Tinted(kSoftInk, InkLabel(card, "", 22, kRowWidth));
    // A status is shown literally, even if it contains something that looks like markup.
    services.status->richText = false;
}

// The version text doubles as a button, which is returned for the caller to wire up. Its box is
// kSmallestTarget high, because the small type alone would be hard to hit.
Button& AddVersion(RectTransform& card) {
    RectTransform& rect = Over(Anchor::kBottom, {0, 34}, Box(card, "Version", {kRowWidth, kSmallestTarget}));
    InScene<UIManager>().versionBuildTexts.emplace_back(Tinted(kSoftInk, InkLabel(rect, "", 20, kRowWidth)));
    return rect.object.Add<Button>();
}

void AuthorFlag(SceneObject& root, ToggleGroup& group) {
    RectTransform& rect = RectTransform::Of(root);
    auto& cell = root.Add<FlagUI>();
    cell.toggle = root.Add<Toggle>();
    // The group is shared by all cells of the picker, so choosing one flag switches the previous
    // one off.
    cell.toggle->SetGroup(group);
    cell.toggle->shownWhenOn = Skin(Area(rect, "Chosen"), OutlinedSprite(kYellow.base, 18)).object;
    cell.toggle->shownWhenOff = Skin(Area(rect, "Other"), RoundedSprite(18), kSand).object;
    cell.flag = Over(Anchor::kTop, {0, -50}, Picture(rect, nullptr, {112, 84}));
    Text& code = At(Anchor::kBottom, {0, 2}, InkLabel(rect, "", 20, 100));
    // Runs when the cell is switched off as well as on; Selected gets the toggle and can read the
    // state from it.
    cell.toggle->onValueChanged.Subscribe(&cell, [&cell](bool) { cell.Selected(*cell.toggle); });
    // A cell has no name until it is filled, so the code is written only then.
    cell.OnFilled.Subscribe(&cell, [&cell, &code] { code.SetText(UpperCase(cell.Name())); });
}

}  // namespace

SettingsPopup BuildSettings(RectTransform& popups) {
    const Dialog dialog = Popup(popups, "PopupSettings", Tr("base_Settings"));
    auto& column = *dialog.rect.object.Get<VerticalLayoutGroup>();
    column.spacing = kRowGap;
    column.padding.top = 70;
    column.padding.bottom = 46;
    // The capture binds to the animation itself and not to the local `dialog`, which is gone by
    // the time the button is pressed.
    CloseButton(dialog.rect, "Close").button.onClick.Subscribe(&dialog.anim, [&anim = dialog.anim] { anim.Hide(); });
    // The order of these calls counts: SideBySide below splits the card after four rows, which are
    // the switches and the three sliders.
    AddSwitches(dialog.rect);
    AddSliders(dialog.rect);
    AddLanguage(dialog.rect);
    SwitchRow<LandscapeSetting>(dialog.rect, "Landscape", "screen_rotation", Tr("base_Landscape"), false);
    AddAccount(dialog.rect);
    Button& version = AddVersion(dialog.rect);
    // The switches and sliders beside the rest, and the version under the rest.
    SideBySide(dialog.rect, 4);
    // Moves the version from the middle of the card to the middle of the right-hand column, half a
    // row and half a gap further. Its height above the edge stays as it is.
    FollowShape(version.rect, [&rect = version.rect](bool wide) {
        rect.SetAnchoredPosition({wide ? (kRowWidth + kGap) / 2 : 0, rect.AnchoredPosition().y});
    });
    return {dialog.anim, version};
}

PopupFlag& BuildFlagPicker(RectTransform& popups) {
    const Dialog dialog = Popup(popups, "PopupFlag", Tr("base_YourFlag"));
    auto& picker = dialog.root.Add<PopupFlag>();
    picker.anim = dialog.anim;
    const ListParts list = ScrollGrid(dialog.rect, "Flags", {556, 820}, 4, {128, 122}, 8);
    picker.backButton = CloseButton(dialog.rect, "Close").button;
    picker.contentRect = list.content;
    auto& group = list.content.object.Add<ToggleGroup>();
    // On a wide screen, twice the columns and some four rows in view.
    FollowShape(dialog.rect, [&card = dialog.rect, list](bool wide) {
        auto& grid = *list.content.object.Get<GridLayoutGroup>();
        grid.columns = wide ? 8 : 4;
        // Eight cells of 128 with seven gaps of 8 take exactly 1080; four cells with three gaps
        // take 536 of the 556.
        list.rect.SetSize(wide ? Vec2{1080, 540} : Vec2{556, 820});
        card.SetSize({list.rect.Width() + 2 * kMargin, card.Height()});
        list.content.MarkLayoutDirty();
    });
    picker.item = Template("Flag", [&group](SceneObject& root) { AuthorFlag(root, group); });

    // Among some 250, the player's own would be hard to find.
    dialog.anim.OnStart.Subscribe(&picker, [&picker, &view = list.view] {
        // With no flag chosen yet, the list stays where it is.
        if (!picker.currentUI) return;
        // The position read next is only right once pending layout has been done.
        Layout::Flush();
        // The cell's y counts downwards as negative. Taking off half the view puts the cell in the
        // middle: at y = -2410 in a view 820 high, the depth is 2000.
        const float depth = -RectTransform::Of(picker.currentUI->object).AnchoredPosition().y - view.rect.Height() / 2;
        // A position of 1 is the top and 0 the bottom, hence the subtraction. With content 4820
        // high, a depth of 2000 out of 4000 gives 0.5. The clamp keeps the first and last rows
        // from scrolling past the ends.
        view.SetVerticalNormalizedPosition(1 - Clamp01(depth / (view.content->Height() - view.rect.Height())));
    });
    return picker;
}

}  // namespace kb
