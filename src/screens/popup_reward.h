#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class Animator;
class Button;
class Image;
class ParticleSystem;
struct Sprite;
class Text;
class UIAnimation;

// The one gift popup. Rewards wait their turn, and each is granted at most once.
class PopupReward : public Component {
public:
    using Picture = std::shared_ptr<Sprite>;

    static inline Handle<PopupReward> instance;

    Handle<UIAnimation> anim;
    Handle<SceneObject> giftCanvas;
    Handle<Image> giftCover;
    Picture giftSpriteDefault;
    Handle<Transform> giftTransform;
    Handle<Animator> giftAnimator;
    Handle<SceneObject> titleDesGroup;
    Handle<Text> titleReward;
    Handle<Text> descriptionReward;
    Handle<SceneObject> rewardCanvas;
    Handle<Transform> rewardTransform;
    Handle<ParticleSystem> rewardParticle;
    Handle<ParticleSystem> itemParticle;
    Handle<Image> imageReward;
    Handle<Button> claimButton, claimByAdsButton, selectButton, closeButton;
    Action onClaim;
    Action onSelect;
    bool autoSelect = false;
    // Seconds from the opening to the automatic grant.
    float timeHideOnClaim = 0.25f;
    bool isClaimed = false;

    // All empty without a popup.
    static Handle<Transform> GiftTransform() { return instance ? instance->giftTransform : nullptr; }
    static Handle<Transform> RewardTransform() { return instance ? instance->rewardTransform : nullptr; }
    static Handle<ParticleSystem> ItemParticle() { return instance ? instance->itemParticle : nullptr; }

    // `onClaim` offers a video: its owner shows it, and then calls Claim or Hide. `onSelect` is the grant.
    // With `autoSelect` the gift opens and is granted without a press.
    static void Show(Action onClaim, Action onSelect, std::string title = "", std::string description = "",
                     Picture spriteCover = {}, Picture spriteReward = {}, bool autoSelect = false);
    // Opens the gift.
    static void Claim();
    void Claim(float timeAnimation);
    static void Hide();
    // What the back key does: the close button's work, when that is offered.
    void Close();
    // A grant that waits a moment for the opening to be seen, and is made at once if the game may close meanwhile.
    static void GrantAfter(float seconds, Action grant);
    // For when the game may be closed: grants the gift on show, if it needs no further press, and those put off.
    static void GrantWhatIsShown();
    // For when the game is closing: grants, unseen, every gift that needs no further press.
    static void GrantWhatIsOwed();

    void WhenCreated() override;

private:
    struct Offer {
        Action onClaim, onSelect;
        std::string title, description;
        Picture cover, reward;
        bool autoSelect;
    };
    // A press counts only while the reward is Offered, so the first one wins.
    enum class Phase { Offered, Opening, Settled };

    static Routine Serve(Handle<PopupReward> popup);
    void Fill(const Offer& offer);
    void BindButtons();
    void Reveal(float timeAnimation);
    void StopOpening();
    void GrantAndHide();

    std::deque<Offer> waiting;
    // Each is emptied once it has run.
    std::vector<std::shared_ptr<Action>> putOff;
    RoutineHandle serving;
    Phase phase = Phase::Settled;
};

}  // namespace kb
