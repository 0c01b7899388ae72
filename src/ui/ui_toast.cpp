/*
 * Slides a single text panel in from a marker, keeps it off controls the player could press, and
 * slides it out when its time is up. Show puts the request into the shared elapsedTime and
 * toastType, then slides the panel in, or fades to the new text if a toast is already up. AutoHide
 * counts elapsedTime down and Hide just sets it to zero, so both ways of leaving go through that
 * one routine. Status settles when a slide ends; leaving marks a slide out under way.
 */
#include "ui/ui_toast.h"

#include "audio/sound_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/inspect.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "screens/game_ui_manager.h"

namespace kb {
namespace {

constexpr float kSlideSeconds = 0.125f;
constexpr float kFadeSeconds = 0.15f;
// Time for the panel to be laid out around its new text.
constexpr float kSettleSeconds = 0.05f;
// Canvas units between the panel and a control that it moves below.
constexpr float kClearance = 12;
// Tries at a place, each past the control that the last one covered.
constexpr int kPlaces = 8;
// Seconds between looks, while a toast is shown, at what it covers.
constexpr float kLookSeconds = 0.25f;

const ResetWithScene reset(UIToast::elapsedTime, UIToast::toastType, UIToast::Status);

bool Exists() {
    if (!UIToast::instance) Log::Warning("[UIToast]  instance NULL");
    return static_cast<bool>(UIToast::instance);
}

int LengthIn16BitUnits(std::string_view text) {
    int length = 0;
    // An emoji such as U+1F600 adds 2 and an accented letter such as U+00E9 adds 1, whatever their
    // length in UTF-8.
    for (const char32_t character : DecodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

void UIToast::SetUp() {
    // Show may come before the first frame, so only the first of the two callers does the work. A
    // second run would take the panel's hidden or moved place for its authored one.
    if (std::exchange(placed, true)) return;
    if (closeButton) closeButton->onClick.Subscribe(this, [] { Hide(); });
    deActive->SetActive(false);
    mainTransform->transform.SetLocalPosition({});
    endAnchorredPosition = contentTransform->AnchoredPosition();
    starAnchorredPosition = contentStartPos->AnchoredPosition();
    contentTransform->SetAnchoredPosition(starAnchorredPosition);
}

void UIToast::Show(const std::string& mes, Icon icon, ToastType type, float timeAutoHide) {
    if (Exists()) instance->Show(mes, type, timeAutoHide, std::move(icon));
}

void UIToast::Show(std::string mes, ToastType type, float timeAutoHide, Icon icon, std::string soundEffect) {
    if (GameUIManager::HideObjAds()) return;
    SetUp();
    toastType = type;
    elapsedTime = timeAutoHide;
    if (iconImage && icon) iconImage->sprite = icon;
    if (iconImage && !icon) ShowTypeIcon(soundEffect);
    SoundManager::Play(soundEffect);

    const std::string text(Trim(WithLineBreaks(mes)));
    // The same text already on screen is not animated again. Its time was renewed above, and the
    // running AutoHide reads that same elapsedTime.
    if (Status == UIAnimStatus::IsShow && !leaving && text == latestText) return Log::Warning("Sample mes... return");
    latestText = text;
    // Two AutoHide routines would both subtract from elapsedTime, and the toast would go in half
    // the time.
    countdown.Stop();
    Tweens::Kill(contents.Get());
    // On its way out the panel may still have the status IsShow, so leaving is asked as well.
    Status == UIAnimStatus::IsHide || leaving ? SlideIn(text) : SwapText(text);
    deActive->SetActive(type == ToastType::Loading);
    countdown = StartRoutine(AutoHide());
}

std::string UIToast::WithLineBreaks(const std::string& mes) const {
    if (LengthIn16BitUnits(mes) <= maxLengthToSplit) return mes;
    // Only the first ending found in this order is used, and longer ones come first because "... "
    // also contains ". ". The text "Oops... Don't do that! Touching...!" has 35 units and stays
    // whole at the default limit of 36; were it two units longer, it would break after "Oops..."
    // but not after "that!".
    for (const std::string end : {"...!", "...", ".", "!?", "!"}) {
        if (Contains(mes, end + " ")) return Replace(mes, end + " ", end + "\n");
    }
    return mes;
}

void UIToast::ShowTypeIcon(std::string& soundEffect) {
    // The entries stand in the order of ToastType, whose value is the index: Error is 2 and picks
    // iconError. A new type needs its entry at the same position.
    const std::pair<Icon, std::string> kinds[] = {
        {iconLoading, ""}, {iconNotification, soundNotification}, {iconError, soundError}, {iconUnlock, soundUnlock}};
    const auto& [icon, sound] = kinds[static_cast<int>(toastType)];
    if (icon) iconImage->sprite = icon;
    if (!sound.empty()) soundEffect = sound;
}

void UIToast::SetFitting(bool fitting) {
    if (contentSizeFitter) contentSizeFitter->SetEnabled(fitting);
}

Rect UIToast::PanelAt(Vec2 anchoredPosition, float height) const {
    const RectTransform& panel = *contentTransform;
    const Vec2 scale(panel.transform.WorldScale());
    // Shifts the present pivot by the anchored difference in world units, so a place can be judged
    // without moving the panel. At scale 2, a place 10 units higher puts the pivot 20 higher, and
    // a height of 40 becomes 80.
    const Vec2 pivot = Vec2(panel.transform.Position()) + (anchoredPosition - panel.AnchoredPosition()) * scale;
    const Vec2 size = Vec2(panel.Width(), height) * scale;
    return {pivot - panel.Pivot() * size, pivot + (Vec2(1) - panel.Pivot()) * size};
}

// A control counts when a touch would reach it but for the toast. The search goes down from the authored place, below
// each control that the panel would cover; failing that, up from the foot of the screen, above the banner's room.
// Where nothing is clear, the place tried that covers the fewest controls wins, and of equals the one nearest an edge.
Vec2 UIToast::ClearPlace() {
    const auto isOurs = [this](const SceneObject& object) {
        return &object == &mainTransform->object || object.transform.IsChildOf(mainTransform->transform);
    };
    // For as long as the look takes, touches pass through the toast.
    auto& group = mainTransform->object.GetOrAdd<CanvasGroup>();
    // The toast would otherwise block the controls under it, and they would not count as
    // reachable.
    const bool takesPointer = std::exchange(group.takesPointer, false);
    std::vector<Rect> controls;
    for (const Inspect::VisibleControl& control : Inspect::Controls()) {
        if (control.reachable && control.interactable && control.control && !isOurs(control.control->object))
            controls.push_back(control.screenRect);
    }
    group.takesPointer = takesPointer;
    // The preferred height fits the text just set, so callers must set the text first; the panel's
    // own rect may still have the size of the last one.
    const float height = Layout::PreferredSize(*contentTransform, 1);
    const float scale = contentTransform->transform.WorldScale().y;
    const Rect screen = mainTransform->WorldRect();
    const float top = screen.max.y, bottom = screen.min.y + footRoom * scale;
    Vec2 fewest = endAnchorredPosition;
    std::size_t fewestCovered = SIZE_MAX;
    float fewestFromEdge = INFINITY;
    // True means that nothing is covered. That place is in fewest by then, since 0 beats the count
    // of each place tried before it.
    const auto search = [&](Vec2 place, bool down) {
        for (int attempt = 0; attempt < kPlaces; ++attempt) {
            const Rect panel = PanelAt(place, height);
            if (panel.min.y < bottom || panel.max.y > top) return false;
            std::optional<float> edge;
            std::size_t covered = 0;
            for (const Rect& control : controls) {
                const bool overlaps = control.min.x < panel.max.x && panel.min.x < control.max.x &&
                                      control.min.y < panel.max.y && panel.min.y < control.max.y;
                if (!overlaps) continue;
                ++covered;
                // The lowest bottom on the way down, or the highest top on the way up, so that one
                // step passes all the covered controls.
                edge = down ? std::min(edge.value_or(control.min.y), control.min.y)
                            : std::max(edge.value_or(control.max.y), control.max.y);
            }
            const float fromEdge = std::min(panel.min.y - bottom, top - panel.max.y);
            if (std::pair(covered, fromEdge) < std::pair(fewestCovered, fewestFromEdge))
                std::tie(fewest, fewestCovered, fewestFromEdge) = std::tuple(place, covered, fromEdge);
            if (!edge) return true;
            // Going down at scale 2, with the panel's top at 500 and the edge at 440, the step is
            // 60 / 2 + 12 = 42 canvas units. The top lands at 416, which is 12 canvas units below
            // the edge.
            place.y +=
                down ? -((panel.max.y - *edge) / scale + kClearance) : (*edge - panel.min.y) / scale + kClearance;
        }
        return false;
    };
    const Rect authored = PanelAt(endAnchorredPosition, height);
    // Puts the panel's lower side kClearance above the reserved foot: from 300, with bottom at 100
    // and scale 2, it goes down 100 - 12 = 88 canvas units, to 124.
    const Vec2 foot{endAnchorredPosition.x, endAnchorredPosition.y - (authored.min.y - bottom) / scale + kClearance};
    if (!search(endAnchorredPosition, true)) search(foot, false);
    return fewest;
}

void UIToast::MoveClear() {
    const Vec2 place = ClearPlace();
    // A difference under one unit is left alone, so the regular looks do not keep restarting the
    // slide.
    if (glm::distance(place, shownPosition) < 1) return;
    shownPosition = place;
    Tweens::Kill(&contentTransform->transform, true);
    Tweens::AnchoredMove(*contentTransform, place, kSlideSeconds).SetRealTime();
}

void UIToast::SlideIn(const std::string& text) {
    Status = UIAnimStatus::IsAnimationShow;
    leaving = false;
    message->SetText(text);
    SetFitting(false);
    Tweens::Kill(&contentTransform->transform);
    contentTransform->SetAnchoredPosition(starAnchorredPosition);
    shownPosition = ClearPlace();
    Tweens::AnchoredMove(*contentTransform, shownPosition, kSlideSeconds)
        .SetDelay(kSettleSeconds)
        .SetRealTime()
        .OnStart([this, alpha = text.empty() ? 0.0f : 1.0f] {
            contents->alpha = alpha;
            SetFitting(true);
        })
        .OnComplete([] { Status = UIAnimStatus::IsShow; });
}

void UIToast::SwapText(const std::string& text) {
    Tweens::Fade(*contents, 0, kFadeSeconds).SetRealTime().OnComplete([this, text] {
        message->SetText(text);
        SetFitting(false);
        // If the time ran out during the fade, the panel is already heading for the marker and
        // must not be pulled back.
        if (!leaving) MoveClear();
        Tweens::Fade(*contents, text.empty() ? 0 : 1, kFadeSeconds)
            .SetDelay(kSettleSeconds)
            .SetRealTime()
            .OnStart([this] { SetFitting(true); });
    });
}

Routine UIToast::AutoHide() {
    float sinceLook = 0;
    while (elapsedTime > 0) {
        elapsedTime -= Time::Delta();
        // Looks go by real time, so they continue while the game clock, and the countdown with it,
        // stands still.
        sinceLook += Time::RealDelta();
        // What opens under the toast may put a control where it is.
        if (sinceLook >= kLookSeconds && Status == UIAnimStatus::IsShow && !Tweens::IsTweening(contents.Get())) {
            sinceLook = 0;
            MoveClear();
        }
        co_await NextFrame();
    }
    leaving = true;
    deActive->SetActive(false);
    Tweens::Kill(&contentTransform->transform);
    Tweens::AnchoredMove(*contentTransform, starAnchorredPosition, kSlideSeconds).SetRealTime().OnComplete([] {
        Status = UIAnimStatus::IsHide;
    });
}

void UIToast::Hide(bool /*active*/) {
    if (Exists()) elapsedTime = 0;
}

void UIToast::Close() {
    if (toastType != ToastType::Loading) Hide();
}

void UIToast::Test() {
    constexpr std::array kSamples = {"With music we are the one!",
                                     "Let's the music!",
                                     "Let's the music!",
                                     "",
                                     "Got music!?",
                                     "Touching heaven on frequency!",
                                     "Oops... Don't do that! Touching...!"};
    ShowNotice(kSamples[indexTest]);
    indexTest = (indexTest + 1) % static_cast<int>(kSamples.size());
}

}  // namespace kb
