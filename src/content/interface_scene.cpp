/*
 * Builds the canvas with its layers, the message box, the toast, and the sound and music managers,
 * and returns references for the code that adds the screens. Whatever is added to the root later
 * lies further forward, so the order of calls in BuildInterface decides what covers what. The
 * helpers build the widgets and then hand them to PopupMes and UIToast through their fields.
 */
#include "content/interface_scene.h"

#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "audio/spectrum_extend.h"
#include "content/look/look.h"
#include "content/screens/banner_room.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "ui/popup_mes.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace look;

void BuildMessageBox(RectTransform& root) {
    const Dialog dialog = Popup(root, "PopupMes", "");
    auto& box = dialog.root.Add<PopupMes>();
    box.anim = dialog.anim;
    box.title = dialog.title;
    box.message = Paragraph(dialog.rect, "", 34);
    // Keeps the box from shrinking around a short question.
    box.message->object.Get<LayoutElement>()->minSize.y = 140;

    RectTransform& choices = Row(dialog.rect);
    constexpr Vec2 kSize{264, 100};
    // No tick or cross: some questions have their "yes" on the cancel button.
    const ButtonParts cancel = PushButton(choices, "Cancel", kRed, {}, "", kSize);
    const ButtonParts confirm = PushButton(choices, "Confirm", kGreen, {}, "", kSize);
    box.cancelButton = cancel.button;
    box.cancelButtonContent = cancel.label;
    box.confirmButton = confirm.button;
    box.confirmButtonContent = confirm.label;
}

void BuildToast(RectTransform& root) {
    constexpr float kIcon = 72;
    RectTransform& main = Area(root, "Toast");
    auto& toast = main.object.Add<UIToast>();
    toast.mainTransform = main;
    // Made before the card, so it lies behind it, and its clear colour leaves the screen undimmed.
    toast.deActive = Dimmer(main, kClear).object;
    // An empty rect that only marks a place: 420 above the top edge, out of view, while the card
    // is pinned 124 below that edge.
    toast.contentStartPos = At(Anchor::kTop, {0, 420}, Box(main, "Hidden", {}));
    toast.footRoom = kBannerRoom;

    RectTransform& panel = At(Anchor::kTop, {0, -124}, Card(main, {640, 116}, kNight, "CloseToast")).rect;
    toast.contentTransform = panel;
    toast.closeButton = panel.object.Add<Button>();
    panel.object.Add<VerticalLayoutGroup>().padding = {.top = kGap, .bottom = kGap + kLip};
    toast.contentSizeFitter = panel.object.Add<ContentSizeFitter>();
    // Only the height follows the message; the width stays at 640.
    toast.contentSizeFitter->fitHeight = true;

    RectTransform& line = Row(panel);
    toast.contents = line.object.Add<CanvasGroup>();
    toast.iconImage = Picture(line, Art::Info, kIcon);
    // A width of 504 and the icon's 72 leave 64 of the card's 640 for the gap and the margins.
    toast.message = Aligned(Anchor::kLeft, Tinted(kWhite, Paragraph(line, "", 30, 504)));
    // Limits how far a long message can stretch the card.
    toast.message->object.Get<LayoutElement>()->maxSize.y = 240;

    toast.iconLoading = ArtSprite(Art::Hourglass, kIcon);
    toast.iconNotification = ArtSprite(Art::Info, kIcon);
    toast.iconError = ArtSprite(Art::Warning, kIcon);
    toast.iconUnlock = ArtSprite(Art::OpenLock, kIcon);
    toast.iconTip = ArtSprite(Art::Bulb, kIcon);
    // The loading and tip icons are given no sound here.
    toast.soundNotification = "sfx_toast_notice";
    toast.soundError = "sfx_toast_error";
    toast.soundUnlock = "sfx_toast_unlock";
}

MusicManager& BuildMusic() {
    SceneObject& object = SceneObject::Create("MusicManager");
    auto& music = object.Add<MusicManager>();
    music.audioSourceReal = object.Add<AudioSource>();
    music.defaultClip = AudioClip::LoadStreamed("tracks/theme");
    // Shares the music's own source, so the spectrum is that of the music.
    object.Add<SpectrumExtend>().audioSource = music.audioSourceReal;
    return music;
}

}  // namespace

Interface BuildInterface() {
    auto& canvas = SceneObject::Create("Canvas").Add<Canvas>();
    canvas.referenceSize = kCanvasSize;
    canvas.wideReferenceSize = kWideCanvasSize;
    canvas.FitToScreen();
    RectTransform& root = canvas.rect;
    auto& manager = root.object.Add<UIManager>();
    manager.uiContainer = root;
    manager.appIdDROI = Application::Identifier();
    manager.email = Settings::GetString("feedbackEmail");

    RectTransform& screens = Area(root, "Screens");
    RectTransform& popups = Area(root, "Popups");
    // Its parent is the root and not `popups`, so it covers popups that are added to that layer
    // later.
    BuildMessageBox(root);
    RectTransform& overlays = Area(root, "Overlays");
    BuildToast(root);

    auto& sound = SceneObject::Create("SoundManager").Add<SoundManager>();
    return {root, screens, popups, overlays, manager, sound, BuildMusic()};
}

}  // namespace kb
