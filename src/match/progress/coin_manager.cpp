/*
 * Keeps the player's coin total and its on-screen counter in step, and works out prices and
 * rewards from the settings, the level and the stage. Amounts pass through `Saturated`, so large
 * products stop at the limits of `int`. Reading and changing the total tolerate missing user data
 * or a missing instance, but the win and loss bonuses need the instance, the settings and the user
 * data to exist.
 */
#include "match/progress/coin_manager.h"

#include <fmt/core.h>

#include <limits>

#include "data/counter.h"
#include "data/data_manager.h"
#include "services/ads_manager.h"
#include "ui/particle_lock_at.h"
#include "ui/ui_text_number.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

// What things cost and pay when the settings give no base.
constexpr int kFlatCoins = 50;

// Rounds down, so 12.9 gives 12, and 3e9 gives 2147483647. NaN is caught first because it would
// pass through the clamp, and converting it to `int` is undefined.
int Saturated(double coins) {
    if (std::isnan(coins)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::floor(coins), Limits::min(), Limits::max()));
}

int BaseTimes(int count) {
    const auto config = DataManager::GameConfig();
    // Without a usable base, `count` is ignored: a base of 1 at level 7 pays 50. The product below
    // is taken in `double` so that it cannot overflow before it is limited.
    if (!config || config->coinUpdateLevelBase < 2) return kFlatCoins;
    return Saturated(static_cast<double>(config->coinUpdateLevelBase) * count);
}

int PlayerLevel() { return DataManager::UserData() ? DataManager::UserUpdateData()->level : 1; }
int StageIndex() { return DataManager::CurrentStage() ? DataManager::CurrentStage()->index : 0; }

}  // namespace

void CoinManager::WhenCreated() {
    instance = this;
    DataManager::OnLoaded.Subscribe(this, [this](auto) {
        if (number) number->DOAnimation(0, totalCoin(), 0);
    });
}

int CoinManager::totalCoin() { return DataManager::UserData() ? DataManager::UserData()->totalCoin() : 0; }

void CoinManager::SetTotalCoin(int value) {
    if (const auto user = DataManager::UserData()) user->SetTotalCoin(value);
}

// Negative amounts spend coins: they emit no particles and the counter changes with no count time.
// The total is stored before the check for a counter, so coins are kept even when nothing can show
// them.
void CoinManager::Add(int numb, Transform* fromTrans, Transform* toTrans) {
    const int start = totalCoin();
    SetTotalCoin(Counter::Added(start, numb));
    if (!instance || !instance->number) return;
    float countTime = 0;
    if (numb > 0) {
        const auto coins = instance->particle;
        // The burst only suggests the amount: 3 coins emit 25 particles and 1000 emit 256.
        if (coins && fromTrans)
            coins->Emit(std::clamp(numb, 24, 255) + 1, fromTrans, toTrans ? toTrans : instance->defaultTarget);
        countTime = coins ? coins->StartLifetime() / 2 : 0.5f;
    }
    instance->number->DOAnimation(start, totalCoin(), countTime);
}

int CoinManager::CoinUpgrade() { return BaseTimes(PlayerLevel()); }
int CoinManager::CoinStageBonus() { return BaseTimes(StageIndex()); }

int CoinManager::CoinBonusWin() {
    const CoinManager& self = *instance;
    const float progress =
        InverseLerp(self.coinUpgradeLevelMin, self.coinUpgradeLevelMax, static_cast<float>(StageIndex()) + 1);
    // Runs from the maximum factor at a curve value of 0 to the minimum at 1. With 2 and 1 as the
    // ends, 0.25 gives 1.75; a curve beyond 0 to 1 overshoots them.
    const float factor = LerpUnclamped(self.coinUpgradeDeltaMax, self.coinUpgradeDeltaMin,
                                       self.coinUpgradeDeltaCurve.Evaluate(progress));
    const float setScale = DataManager::GameConfig()->winScaleCoin;
    // A scale of 0 or less counts as 1, so an unset one does not wipe out the bonus.
    const float bonus = (setScale > 0 ? setScale : 1) * static_cast<float>(CoinStageBonus());
    return Saturated(factor * bonus * DataManager::UserData()->scaleCoin());
}

int CoinManager::CoinBonusLost() { return Saturated(instance->coinRateLose * static_cast<float>(CoinBonusWin())); }

int CoinManager::CoinByAds() {
    if (!instance || !DataManager::UserData()) return kFlatCoins;
    // The multiplier shrinks with the level: 5 at level 1, 3 at level 3, and 2 from level 4 on.
    // With a base of 100, level 3 pays 300 × 3 = 900.
    return Saturated(CoinUpgrade() * std::clamp(6.0 - PlayerLevel(), 2.0, 5.0));
}

std::string CoinManager::CoinByAdsFormat(int fontSize) {
    return fmt::format("<size={}>+</size>{}", fontSize, CoinByAds());
}

void CoinManager::GetByAds(Transform* from, const std::string& placement, std::function<void(AdEvent)> status) {
    // The result arrives later, when `from` may be gone, hence the handle. The reward is computed
    // on success, from the level at that time, and `status` hears every result after the coins or
    // the notice.
    const auto onResult = [source = Handle(from), status](AdEvent result) {
        if (result == AdEvent::Success) {
            Add(CoinByAds(), source.Get());
            UIToast::ShowNotice("Thanks for loving me...!");
        } else {
            AdsManager::ShowNoticeOnFail(result);
        }
        CallIfSet(status, result);
    };
    AdsManager::ShowVideoReward(onResult, placement, "MoreCoin");
}

}  // namespace kb
