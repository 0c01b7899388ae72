/*
 * Shows queued gifts one at a time and runs their grants. Show adds an offer, and a single Serve
 * coroutine fills the popup, brings it in and waits for it to hide before taking the next. `phase`
 * ties the parts together: Fill sets Offered, Claim moves to Opening, the end of Reveal either
 * grants or returns to Offered for a last press, and GrantAndHide ends at Settled. The opening
 * steps and the grant buttons check the phase before acting. The GrantWhat calls cut this short
 * when the game may close.
 */
#include "screens/popup_reward.h"

#include "audio/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/render/particle_system.h"
#include "match/game_state_manager.h"
#include "ui/particle_lock_at.h"
#include "ui/ui_manager.h"
#include "ui/ui_toggle.h"

namespace kb {
namespace {

// A full opening has three parts: a shake of 3 x 0.25 s, a reveal of 0.25 s and, with the default
// timeHideOnClaim, another 0.25 s before an automatic grant, so 1.25 s in all.
constexpr float kOpeningSeconds = 0.25f;
constexpr float kRewardHeight = 150;

void ShowOrHide(Handle<Text> label, const std::string& text) {
    if (!label) return;
    label->object.SetActive(!text.empty());
    label->SetText(text);
}

}  // namespace

void PopupReward::WhenCreated() {
    instance = this;
    // Out here they play on after the popup has hidden.
    for (const Handle<ParticleSystem>& effect : {rewardParticle, itemParticle}) {
        if (!effect) continue;
        effect->transform.SetParent(transform.Parent(), false);
        effect->transform.SetLocalPosition({});
    }
}

void PopupReward::Show(Action onClaim, Action onSelect, std::string title, std::string description, Picture spriteCover,
                       Picture spriteReward, bool autoSelect) {
    if (!instance) return;
    instance->waiting.push_back({onClaim, onSelect, title, description, spriteCover, spriteReward, autoSelect});
    // One coroutine drains the whole queue; a second would have two gifts competing for the same
    // popup.
    if (!instance->serving.IsRunning()) instance->serving = UIManager::DoStartCoroutine(Serve(instance));
}

Routine PopupReward::Serve(Handle<PopupReward> popup) {
    while (!popup->waiting.empty()) {
        // Nobody would see a gift open behind an advert. The coins of the last one fly to the counter across where
        // the next one's title comes in: they land first.
        while (GameStateManager::isBusy || ParticleLockAt::AnyFlying()) co_await NextFrame();
        // Taken off the queue before it is shown, so GrantWhatIsOwed cannot grant it once from the
        // popup and again from `waiting`.
        const Offer offer = std::move(popup->waiting.front());
        popup->waiting.pop_front();
        popup->Fill(offer);

        const Action whenShown = [popup, trigger = offer.cover ? "Idle" : "Highlight"] {
            if (popup->giftAnimator) popup->giftAnimator->SetTrigger(trigger);
            if (popup->autoSelect) popup->Claim(kOpeningSeconds);
        };
        // A show is dropped while another popup is coming in. A gift granted meanwhile, as on a pause, is not shown:
        // it would come up settled, with no button to leave by.
        while (popup->anim->Status() == UIAnimStatus::IsHide && popup->phase != Phase::Settled) {
            popup->anim->Show(nullptr, whenShown, true);
            co_await NextFrame();
        }
        while (popup->anim->Status() != UIAnimStatus::IsHide || popup->phase == Phase::Opening) co_await NextFrame();
        popup->phase = Phase::Settled;
    }
}

void PopupReward::Fill(const Offer& offer) {
    // Comes first, while the phase is still Settled: a tween callback of the last gift then stops
    // at its phase check and cannot touch the new one.
    StopOpening();
    ShowOrHide(titleReward, UpperCase(offer.title));
    ShowOrHide(descriptionReward, offer.description);
    giftCover->sprite = offer.cover ? offer.cover : giftSpriteDefault;
    giftCover->object.SetActive(true);
    imageReward->sprite = offer.reward;
    imageReward->object.SetActive(offer.reward != nullptr);
    giftCanvas->SetActive(true);
    rewardCanvas->SetActive(false);

    onClaim = offer.onClaim;
    onSelect = offer.onSelect;
    autoSelect = offer.autoSelect;
    phase = Phase::Offered;
    BindButtons();
}

void PopupReward::BindButtons() {
    const auto bind = [this](Button& button, bool visible, Action action) {
        button.object.SetActive(visible);
        button.onClick.Clear();
        button.onClick.Subscribe(this, action);
    };
    const auto whileOffered = [this](Action action) {
        return [this, action] {
            if (phase == Phase::Offered) CallIfSet(action);
        };
    };
    // Which buttons show, by example: a video offer without autoSelect has the video, select and
    // close buttons; with autoSelect, only the video button. An offer with just onSelect has
    // claim, select and close.
    bind(*claimByAdsButton, onClaim != nullptr, whileOffered(onClaim));
    bind(*claimButton, !onClaim && onSelect && !autoSelect, whileOffered([this] {
        // Makes the opening end in an automatic grant, so this press is the last one needed.
        autoSelect = true;
        Claim(kOpeningSeconds);
    }));
    bind(*selectButton, !autoSelect, whileOffered([this] { GrantAndHide(); }));
    bind(*closeButton, !autoSelect, Hide);
}

void PopupReward::Claim() {
    if (instance) instance->Claim(kOpeningSeconds);
}

void PopupReward::Claim(float timeAnimation) {
    if (phase != Phase::Offered) return;
    phase = Phase::Opening;
    UIVibrate::Vibrate();
    for (const Handle<Button>& button : {claimButton, claimByAdsButton, selectButton}) button->object.SetActive(false);
    // Close stays only if select will be offered after the reveal; otherwise the popup goes on to
    // hide by itself.
    if (autoSelect || !onSelect) closeButton->object.SetActive(false);

    Tweens::Kill(giftTransform.Get());
    Tweens::Shake(*giftTransform, 3 * timeAnimation, {10, 10, 0})
        .SetRealTime()
        .OnUpdate([gift = giftTransform] { gift->SetLocalPosition(glm::round(gift->LocalPosition())); })
        .OnComplete([this, timeAnimation] { Reveal(timeAnimation); });
}

void PopupReward::Reveal(float timeAnimation) {
    if (phase != Phase::Opening) return;
    SoundManager::Play("sfx_unlock");
    giftCanvas->SetActive(false);
    if (rewardParticle) rewardParticle->Play();

    Tweens::Kill(rewardTransform.Get());
    rewardTransform->SetLocalScale(Vec3(0.5f));
    rewardTransform->SetLocalPosition(giftTransform->LocalPosition());
    rewardCanvas->SetActive(true);
    Tweens::Scale(*rewardTransform, 1.0f, timeAnimation).SetRealTime();
    Tweens::LocalMove(*rewardTransform, Axis::Y, kRewardHeight, timeAnimation).SetRealTime().OnComplete([this] {
        if (phase != Phase::Opening) return;
        if (autoSelect || !onSelect) {
            const auto grant = [this] {
                if (phase == Phase::Opening) GrantAndHide();
            };
            // Tied to rewardTransform, the target StopOpening kills, so that it is not left
            // running for the next gift.
            Tweens::DelayedCall(rewardTransform.Get(), timeHideOnClaim, grant, true);
            return;
        }
        // Back to Offered, or a press on the select button would be ignored.
        phase = Phase::Offered;
        selectButton->object.SetActive(true);
    });
}

// Each step of an opening goes on only while it is Opening.
void PopupReward::StopOpening() {
    Tweens::Kill(giftTransform.Get(), true);
    Tweens::Kill(rewardTransform.Get(), true);
}

void PopupReward::GrantAndHide() {
    // The phase is settled and onSelect emptied before the grant runs, so a call back into the
    // popup from the grant cannot pay it twice.
    phase = Phase::Settled;
    anim->Hide();
    CallIfSet(std::exchange(onSelect, nullptr));
}

void PopupReward::Hide() {
    if (!instance) return;
    // A gift that has begun to open is still granted.
    if (instance->phase == Phase::Offered && !instance->autoSelect) instance->phase = Phase::Settled;
    instance->anim->Hide();
}

void PopupReward::GrantAfter(float seconds, Action grant) {
    if (!instance) return CallIfSet(grant);
    // Shared by the timer and `putOff`: whichever comes first empties the action before running
    // it, and the other finds nothing to do.
    const auto owed = std::make_shared<Action>(std::move(grant));
    std::erase_if(instance->putOff, [](const auto& done) { return !*done; });
    instance->putOff.push_back(owed);
    Tweens::DelayedCall(
        instance.Get(), seconds, [owed] { CallIfSet(std::exchange(*owed, nullptr)); }, true);
}

void PopupReward::GrantWhatIsShown() {
    if (!instance) return;
    if (instance->phase != Phase::Settled && instance->autoSelect) {
        // The order matters: the callbacks of the tweens that StopOpening ends must find the phase
        // already Settled, or the opening would carry on.
        instance->GrantAndHide();
        instance->StopOpening();
    }
    // Swapped out first, because a grant may call GrantAfter and grow `putOff` during the loop.
    for (const auto& owed : std::exchange(instance->putOff, {})) CallIfSet(std::exchange(*owed, nullptr));
}

void PopupReward::GrantWhatIsOwed() {
    if (!instance) return;
    GrantWhatIsShown();
    // Of three waiting gifts, two with autoSelect, those two are granted; the third still needed a
    // press and is dropped.
    for (const Offer& offer : std::exchange(instance->waiting, {})) {
        if (offer.autoSelect) CallIfSet(offer.onSelect);
    }
    // A grant just made may have put itself off.
    GrantWhatIsShown();
}

void PopupReward::Close() {
    if (closeButton->object.IsActiveSelf()) Hide();
}

}  // namespace kb
