/*
 * Carries an earned reward from its counter to the popup. Each Get method starts a routine that
 * queues an offer, and OfferAtHome shows the front of the queue once the player has been at home
 * for a moment. The offer works out its content when it is shown, and hands the popup an action
 * that grants the reward and saves. An outfit differs: it is given for a watched video, or
 * replaced by coins when no locked character fits.
 */
#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/localized_manager.h"
#include "match/game_state_manager.h"
#include "match/progress/coin_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/popup_reward.h"
#include "services/ads_manager.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

constexpr float kSecondsAtHomeFirst = 0.65f;
constexpr float kSecondsToOpenGift = 0.5f;

// Takes a 64-bit product and cuts it to the range of an int: 3000000 times 1000 gives 2147483647
// instead of wrapping, and a negative product gives 0.
int Clamped(std::int64_t amount) { return static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT32_MAX)); }
int OneMore(int count) { return Counter::Added(count, 1); }

void ShowCoinReward() {
    // The base may come from remote configuration.
    const int coins =
        Clamped(std::int64_t{DataManager::UserUpdateData()->level} * DataManager::GameConfig()->coinUpdateLevelBase);
    const auto grant = [coins] {
        CoinManager::Add(coins, PopupReward::RewardTransform().Get());
        DataManager::Save(true);
    };
    PopupReward::Show({}, grant, "+" + std::to_string(coins), "Thanks for play!", {}, {}, true);
}

// Rolls 0, 1 and 2 stand for one buff each, while 3 and above give a shield, which makes it the
// likeliest. Saving is left to the caller.
void GrantRandomBuff() {
    const int roll = GameRandom().Range(0, 5);
    if (const auto effect = PopupReward::ItemParticle()) effect->Play();
    UserUpdateData& buffs = *DataManager::UserUpdateData();
    if (roll == 0) buffs.SetBuffWeaponCount(OneMore(buffs.buffWeaponCount()));
    if (roll == 1) buffs.SetBuffHealthCount(OneMore(buffs.buffHealthCount()));
    if (roll == 2) buffs.SetBuffDamageCount(OneMore(buffs.buffDamageCount()));
    if (roll >= 3) buffs.SetBuffShieldCount(OneMore(buffs.buffShieldCount()));
}

// Saves last, so that the unlock and the new choice are stored together.
template <class Data>
void Award(ItemDatas<Data>& catalog, const std::shared_ptr<Data>& item) {
    item->isUnlocked = true;
    catalog.SetCurrent(item);
    DataManager::Save(true);
}

// Opens the popup with watching a video as its action and no direct grant. A successful result
// claims the popup, and the award follows half a second later. The path is held by handle and
// tested, since it may be gone by the time the video ends.
void OfferForVideo(GameAchievementUIManager& path, const std::shared_ptr<CharacterData>& character) {
    const auto award = [owner = Handle(path), character] {
        Award(*DataManager::CharacterDatas(), character);
        // The unlock changes the outfit count, so the path is counted and drawn again.
        if (owner) owner->UpdateUI();
    };
    const auto onResult = [owner = Handle(path), award](AdEvent result) {
        if (result != AdEvent::Success || !owner) return;
        PopupReward::Claim();
        PopupReward::GrantAfter(kSecondsToOpenGift, award);
    };
    const auto watch = [onResult, character] { AdsManager::ShowVideoReward(onResult, "PopupReward", character->id); };
    PopupReward::Show(watch, {}, "Special offer", "Get it right now!", character->main);
}

}  // namespace

void GameAchievementUIManager::GetThemeReward(int completeCount) {
    UIManager::DoStartCoroutine(DOGetThemeReward(completeCount));
}
void GameAchievementUIManager::GetOutfitReward(const std::string& /*key*/) {
    UIManager::DoStartCoroutine(DOGetOutfitReward());
}
void GameAchievementUIManager::GetCoinReward(int /*completeCount*/) { UIManager::DoStartCoroutine(DOGetCoinReward()); }
void GameAchievementUIManager::GetGiftReward(int /*completeCount*/) { UIManager::DoStartCoroutine(DOGetGiftReward()); }

// A reward earned in a match raises the flag and waits frame by frame. The Idle handler set up in
// WhenCreated lowers it, 0.65 seconds pass, and the offer is shown if the player is still at home.
Routine GameAchievementUIManager::OfferAtHome(Action offer) {
    rewardsOnTheirWay.push_back(std::move(offer));
    // A quick player is in the next match before the pause is over; the reward then waits for the next visit.
    do {
        if (GameStateManager::CurrentState() != GameState::Idle) isWaitingForClaim = true;
        while (isWaitingForClaim) co_await NextFrame();
        co_await Seconds(kSecondsAtHomeFirst);
    } while (GameStateManager::CurrentState() != GameState::Idle);
    // OfferAllRewardsNow may have emptied the queue during the wait.
    if (IsRewardOnItsWay()) OfferNextReward();
}

// The queue must not be empty. The offer is taken out before it is called, so IsRewardOnItsWay no
// longer counts it while it runs.
void GameAchievementUIManager::OfferNextReward() {
    const Action offer = std::move(rewardsOnTheirWay.front());
    rewardsOnTheirWay.pop_front();
    offer();
}

void GameAchievementUIManager::OfferAllRewardsNow() {
    while (IsRewardOnItsWay()) OfferNextReward();
}

Routine GameAchievementUIManager::DOGetThemeReward(int completeCount) {
    return OfferAtHome([this, completeCount] {
        const auto& themes = DataManager::ThemeDatas()->list;
        const auto theme = themes[completeCount % themes.size()];
        const auto grant = [theme, placement = Name()] {
            Award(*DataManager::ThemeDatas(), theme);
            AdsManager::ShowInterstitial({}, placement, "GetThemeReward");
        };
        PopupReward::Show({}, grant, LocalizedManager::Translated(theme->name), "New land is unlocked!", theme->main,
                          {}, true);
    });
}

Routine GameAchievementUIManager::DOGetOutfitReward() {
    return OfferAtHome([this] {
        auto candidates = DataManager::CharacterDatas()->GetNotUnlockedList(UnlockType::All);
        // With no locked character left, no popup appears; coins stand in only when there are some
        // but none fits yet.
        if (candidates.empty()) return;
        const std::int64_t step = std::max(DataManager::GameConfig()->characterUnlockStep, 1);
        // With a step of 5, the character of index 2 is kept from stage 10 on. The step is at
        // least 1, because 0 would let characters of any index through at once.
        std::erase_if(candidates, [step](const auto& character) {
            return !character->isPublish || currentStageIndex < character->index * step;
        });
        candidates.empty() ? ShowCoinReward() : OfferForVideo(*this, GameRandom().Pick(candidates));
    });
}

Routine GameAchievementUIManager::DOGetCoinReward() {
    return OfferAtHome([this] {
        ShowCoinReward();
        AdsManager::ShowInterstitial({}, Name(), "GetCoinReward");
    });
}

Routine GameAchievementUIManager::DOGetGiftReward() {
    return OfferAtHome([this] {
        const auto grant = [placement = Name()] {
            // Rolled only when the reward is granted, so the popup cannot name the buff
            // beforehand.
            GrantRandomBuff();
            DataManager::Save(true);
            AdsManager::ShowInterstitial({}, placement, "GetGiftReward");
        };
        PopupReward::Show({}, grant, "Buff Items", "Thanks for loving me!", {}, {}, true);
    });
}

}  // namespace kb
