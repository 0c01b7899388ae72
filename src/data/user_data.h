#pragma once

#include <algorithm>

#include "data/user_base.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/records/record.h"

namespace kb {

// The player's counters, mirrored as analytics user properties. Counts below 1 and empty texts are ignored.
class UserAnalysic : public UserBase {
public:
    int versionInstall() const { return _versionInstall; }
    int versionCurrent() const { return _versionCurrent; }
    int session() const { return _session; }
    std::int64_t totalPlay() const { return _totalPlay; }
    std::int64_t totalTimePlay() const { return _totalTimePlay; }
    std::int64_t totalAdInterstitial() const { return _totalAdInterstitial; }
    std::int64_t totalAdRewarded() const { return _totalAdRewarded; }
    std::int64_t totalAdBanner() const { return _totalAdBanner; }
    // The test group: the first read draws "A", "B" or "C" unless one was offered before, and it never changes.
    const std::string& abTesting();
    const std::string& source() const { return _source; }
    const std::string& country() const { return _country; }
    const std::string& ipAddress() const { return _ipAddress; }

    void SetVersionInstall(int value);
    void SetVersionCurrent(int value);
    void SetSession(int value);
    void SetTotalPlay(std::int64_t value);
    void SetTotalTimePlay(std::int64_t value);
    void SetTotalAdInterstitial(std::int64_t value);
    void SetTotalAdRewarded(std::int64_t value);
    void SetTotalAdBanner(std::int64_t value);
    void SetAbTesting(const std::string& value);
    void SetSource(const std::string& value);
    void SetCountry(const std::string& value);
    void SetIpAddress(const std::string& value);

protected:
    void ListMembers(Members& members);

private:
    int _versionInstall = 0;
    int _versionCurrent = 0;
    int _session = 0;
    std::int64_t _totalPlay = 0;
    std::int64_t _totalTimePlay = 0;
    std::int64_t _totalAdInterstitial = 0;
    std::int64_t _totalAdRewarded = 0;
    std::int64_t _totalAdBanner = 0;
    std::string _abTesting;
    std::string _source;
    std::string _country;
    std::string _ipAddress;
};

// The player's progression, and the buffs in hand.
class UserUpdateData {
public:
    static constexpr StoredName kStoredName{"UserUpdateData"};

    int level = 1;
    int winStreak = 0;  // Negative for losses in a row.
    int rankPointsEarn = 0;
    float playCount = 0;
    float winCount = 0;  // Weighted by the streaks.

    int buffHealthCount() { return Repaired(_buffHealthCount); }
    int buffDamageCount() { return Repaired(_buffDamageCount); }
    int buffWeaponCount() { return Repaired(_buffWeaponCount); }
    int buffShieldCount() { return Repaired(_buffShieldCount); }
    void SetBuffHealthCount(int value) { _buffHealthCount = value; }
    void SetBuffDamageCount(int value) { _buffDamageCount = value; }
    void SetBuffWeaponCount(int value) { _buffWeaponCount = value; }
    void SetBuffShieldCount(int value) { _buffShieldCount = value; }

    void ListMembers(Members& members);

private:
    static int Repaired(int& count) { return count = std::max(count, 0); }

    int _buffHealthCount = 1;
    int _buffDamageCount = 1;
    int _buffWeaponCount = 1;
    int _buffShieldCount = 1;
};

// The player's profile.
class UserData : public UserAnalysic {
public:
    static constexpr StoredName kStoredName{"UserData"};

    // The size of the change (always positive), and the new balance.
    static inline Event<int, int> OnCoinChanged;
    static inline Event<int, int> OnDiamondChanged;
    static inline Event<int, int> OnStarChanged;

    int live = 15;
    int liveCountDown = 0;
    float latencyUser = 0;
    int totalCoinEarn = 0;
    int totalCoinSpend = 0;
    int totalDiamondEarn = 0;
    int totalDiamondSpend = 0;
    int totalStarEarn = 0;
    int totalStarSpend = 0;
    double limitedPassTimeCountDown = 0;

    // Never none.
    std::shared_ptr<UserUpdateData> updateData();
    DateTime lastTimeUpdate() const;
    DateTime fistTimeOpen() const;
    bool isRemovedAds() const { return _isRemovedAds; }
    // At least 1 and below 2: anything else is reset to 1.
    float scaleCoin();
    int totalCoin() const { return coin; }
    int totalDiamond() const { return diamond; }
    // A stored 0 is recounted from the stages.
    int totalStar();
    // The end of a period without adverts, in DateTime ticks. One more than 30 days away is cut to a minute.
    std::int64_t limitedDateTime();
    int totalPurchased() const { return _totalPurchased; }

    void SetUpdateData(std::shared_ptr<UserUpdateData> value);
    void SetLastTimeUpdate(DateTime value) { _lastTimeUpdate = value.ToText(); }
    void SetFistTimeOpen(DateTime value) { _fistTimeOpen = value.ToText(); }
    void SetIsRemovedAds(bool value);
    void SetScaleCoin(float value) { _scaleCoin = value; }
    void SetTotalCoin(int value);
    void SetTotalDiamond(int value);
    void SetTotalStar(int value);
    void SetLimitedDateTime(std::int64_t value);
    void SetTotalPurchased(int value);

    void ListMembers(Members& members);

private:
    std::shared_ptr<UserUpdateData> _updateData = std::make_shared<UserUpdateData>();
    std::string _lastTimeUpdate = DateTime::From(1999, 1, 1).ToText();
    std::string _fistTimeOpen = WallClock::Now().ToText();
    bool _isRemovedAds = false;
    float _scaleCoin = 1;
    int coin = 0;
    int diamond = 0;
    int star = 0;
    int _totalPurchased = 0;
    std::int64_t _limitedDateTime = 0;
};

}  // namespace kb
