/*
 * Fills and shows one reusable banner. Show replaces the picture, texts and click action before it
 * starts the animation, and Hide releases the banner through `inUse`.
 */
#include "screens/ui_new_unlock.h"

#include "audio/sound_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/ui_animation.h"

namespace kb {

void UINewUnlock::Show(std::shared_ptr<Sprite> sprite, const std::string& titleText, const std::string& descriptionText,
                       bool showWatchAd, bool showLetsPlay, Action actionOnClick, std::string soundFx,
                       float timeDelay) {
    // Checked before `inUse` is set, so a banner without these parts does not count as taken.
    if (!button || !icon || !title) return;
    inUse = true;
    // Otherwise a click would also run the action of the previous Show.
    button->onClick.Clear();
    Tweens::Kill(&button->transform, true);
    if (actionOnClick) button->onClick.Subscribe(this, std::move(actionOnClick));

    icon->sprite = sprite ? sprite : defaultIcon;
    if (watchAd) watchAd->SetActive(showWatchAd);
    if (letsPlay) letsPlay->SetActive(showLetsPlay);
    title->SetText(titleText);
    if (description) description->SetText(descriptionText);

    anim->timeDelayIn = timeDelay;
    // The sound goes with the animation's callback, which holds its own copy of the name.
    anim->Show([soundFx] { SoundManager::Play(soundFx); }, nullptr, false);
}

void UINewUnlock::Hide() {
    anim->Hide([this] { inUse = false; });
}

}  // namespace kb
