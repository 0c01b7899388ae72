#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/tween/curve.h"

namespace kb {

class ParticleLockAt;
class UITextNumber;
enum class AdEvent;

// Changes the player's balance, and knows what things cost and pay.
class CoinManager : public Component {
public:
    static inline Handle<CoinManager> instance;

    Handle<UITextNumber> number;
    Handle<ParticleLockAt> particle;
    Handle<Transform> defaultTarget;
    float coinRateLose = 0.35f;
    Curve coinUpgradeDeltaCurve;
    // The win reward's factor runs from "Max", where the curve is 0, to "Min", where it is 1.
    float coinUpgradeDeltaMin = 1.2f;
    float coinUpgradeDeltaMax = 0.35f;
    float coinUpgradeLevelMax = 100;
    float coinUpgradeLevelMin = 0;

    static int totalCoin();
    static void SetTotalCoin(int value);
    // Negative spends. A gain flies from `fromTrans` to `toTrans`, or to the default target.
    static void Add(int numb, Transform* fromTrans = nullptr, Transform* toTrans = nullptr);

    static int CoinUpgrade();
    static int CoinStageBonus();
    static int CoinBonusWin();
    static int CoinBonusLost();
    static int CoinByAds();
    static std::string CoinByAdsFormat(int fontSize);

    static void GetByAds(Transform* from, const std::string& placement, std::function<void(AdEvent)> status);
    void GetByAds(Transform* from) { GetByAds(from, Name(), {}); }
    void Test(int numb) { Add(numb); }

    void WhenCreated() override;
};

}  // namespace kb
