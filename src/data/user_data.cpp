/*
 * Keeps the player's counters, balances and progression, and passes selected changes on to
 * analytics and adverts. Counter setters store and send a value only when it differs. Changes of
 * coins, diamonds and stars run through Book, which also updates the lifetime totals and raises
 * the balance's event. Some getters repair or fill in the stored value as they read it, so they
 * are not const and may change what is saved next.
 */
#include "data/user_data.h"

#include <limits>

#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "foundation/date_time_converter.h"
#include "services/ads_manager.h"
#include "services/firebase_helper.h"

namespace kb {
namespace {

// Stores a changed value and sends it as a user property.
template <class T>
bool Report(T& field, const T& value, const char* property) {
    // An unchanged value sends nothing. The result tells the caller whether a follow-up is due, as
    // in SetLimitedDateTime.
    if (value == field) return false;
    field = value;
    FirebaseHelper::SetUser(property, value);
    return true;
}

// Because values below 1 are refused, a count that has started cannot be set back to 0 through its
// setter.
template <class T>
bool ReportCount(T& field, T value, const char* property) {
    return value >= 1 && Report(field, value, property);
}

// The totals saturate at their most, whatever a save file held.
void Book(int& balance, int value, int& earned, int& spent, const Event<int, int>& onChanged) {
    if (value == balance) return;
    // Widened before subtracting, since two int balances can lie further apart than an int holds:
    // from -2,000,000,000 to 2,000,000,000 is 4,000,000,000.
    const std::int64_t change = std::abs(std::int64_t{value} - balance);
    // The direction picks the total: going from 100 to 70 adds 30 to spent, and going back adds 30
    // to earned.
    Counter::Add(value < balance ? spent : earned, change);
    // Stored before the event, so a listener that reads the balance sees the new one.
    balance = value;
    // The totals receive the full change, but the event carries an int, so a larger change is cut
    // to the int maximum.
    onChanged.Raise(static_cast<int>(std::min<std::int64_t>(change, std::numeric_limits<int>::max())), value);
}

}  // namespace

// The two versions use Report directly, so unlike the counts they also accept values below 1.
void UserAnalysic::SetVersionInstall(int value) { Report(_versionInstall, value, "Version_Install"); }
void UserAnalysic::SetVersionCurrent(int value) { Report(_versionCurrent, value, "Version_Current"); }
void UserAnalysic::SetSession(int value) { ReportCount(_session, value, "Session"); }
void UserAnalysic::SetTotalPlay(std::int64_t value) { ReportCount(_totalPlay, value, "Total_Play"); }
void UserAnalysic::SetTotalTimePlay(std::int64_t value) { ReportCount(_totalTimePlay, value, "Total_TimePlay"); }
void UserAnalysic::SetTotalAdInterstitial(std::int64_t value) {
    ReportCount(_totalAdInterstitial, value, "Ad_Interstitial");
}
void UserAnalysic::SetTotalAdRewarded(std::int64_t value) { ReportCount(_totalAdRewarded, value, "Ad_Rewarded"); }
void UserAnalysic::SetTotalAdBanner(std::int64_t value) { ReportCount(_totalAdBanner, value, "Ad_Banner"); }

// The drawn letter is stored, so later reads return the same one. The property is sent on every
// read, not only on the first.
const std::string& UserAnalysic::abTesting() {
    if (_abTesting.empty()) _abTesting.push_back("ABC"[GameRandom().Range(0, 3)]);
    FirebaseHelper::SetUser("AB_Testing", _abTesting);
    return _abTesting;
}

// Only the first group counts: once one is drawn or offered, later offers do nothing. An empty
// offer equals the empty field and leaves the draw open.
void UserAnalysic::SetAbTesting(const std::string& value) {
    if (_abTesting.empty()) Report(_abTesting, value, "AB_Testing");
}

void UserAnalysic::SetSource(const std::string& value) {
    if (!value.empty()) Report(_source, value, "User_Source");
}

// Unlike the source, the country and the IP address are only stored here, not sent as user
// properties.
void UserAnalysic::SetCountry(const std::string& value) {
    if (!value.empty()) _country = value;
}

void UserAnalysic::SetIpAddress(const std::string& value) {
    if (!value.empty()) _ipAddress = value;
}

// UserBase has no list of its own, so its fields, the protected country code included, are listed
// here.
void UserAnalysic::ListMembers(Members& members) {
    members.Add("_totalAdBanner", _totalAdBanner);
    members.Add("name", name);
    members.Add("id", id);
    members.Add("email", email);
    members.Add("UserAnalysic+_versionInstall", _versionInstall);
    members.Add("UserAnalysic+_versionCurrent", _versionCurrent);
    members.Add("UserAnalysic+_session", _session);
    members.Add("UserAnalysic+_totalPlay", _totalPlay);
    members.Add("UserAnalysic+_totalTimePlay", _totalTimePlay);
    members.Add("UserAnalysic+_totalAdInterstitial", _totalAdInterstitial);
    members.Add("UserAnalysic+_totalAdRewarded", _totalAdRewarded);
    members.Add("UserAnalysic+_abTesting", _abTesting);
    members.Add("UserAnalysic+_source", _source);
    members.Add("UserAnalysic+_country", _country);
    members.Add("UserAnalysic+_ipAddress", _ipAddress);
    members.Add("UserBase+_countryCode", _countryCode);
}

void UserUpdateData::ListMembers(Members& members) {
    members.Add("level", level);
    members.Add("winStreak", winStreak);
    members.Add("rankPointsEarn", rankPointsEarn);
    members.Add("playCount", playCount);
    members.Add("winCount", winCount);
    members.Add("_buffHealthCount", _buffHealthCount);
    members.Add("_buffDamageCount", _buffDamageCount);
    members.Add("_buffWeaponCount", _buffWeaponCount);
    members.Add("_buffShieldCount", _buffShieldCount);
}

// The object is shared, so changes made through the result are changes to this profile.
std::shared_ptr<UserUpdateData> UserData::updateData() {
    if (!_updateData) _updateData = std::make_shared<UserUpdateData>();
    return _updateData;
}

// None is replaced by fresh defaults: level 1 and one of each buff.
void UserData::SetUpdateData(std::shared_ptr<UserUpdateData> value) {
    _updateData = value ? std::move(value) : std::make_shared<UserUpdateData>();
}

DateTime UserData::lastTimeUpdate() const { return DateTimeConverter::ToDateTime(_lastTimeUpdate); }
DateTime UserData::fistTimeOpen() const { return DateTimeConverter::ToDateTime(_fistTimeOpen); }

void UserData::SetIsRemovedAds(bool value) {
    // The exchange stores the new value and yields the old one, so the adverts are set up again
    // only on a real change and after the field holds it.
    if (std::exchange(_isRemovedAds, value) != value) AdsManager::SetArea();
}

float UserData::scaleCoin() {
    // Written as a negated range so that NaN, which fails every comparison, is reset too. 1.5 is
    // kept, while 0.5 and 2 become 1.
    if (!(_scaleCoin >= 1 && _scaleCoin < 2)) _scaleCoin = 1;
    return _scaleCoin;
}

void UserData::SetTotalCoin(int value) {
    // Must come before Book, which overwrites the coin balance that this test compares with.
    // Diamonds and stars have no such property.
    if (value != coin) FirebaseHelper::SetUser("Total_Coin", value);
    Book(coin, value, totalCoinEarn, totalCoinSpend, OnCoinChanged);
}

void UserData::SetTotalDiamond(int value) {
    Book(diamond, value, totalDiamondEarn, totalDiamondSpend, OnDiamondChanged);
}

int UserData::totalStar() {
    // Assigned directly and not through Book, so a recount neither counts as earned nor raises the
    // event. While the sum is 0, each read counts again.
    if (const auto stages = DataManager::StageDatas(); stages && star == 0) star = stages->TotalStars();
    return star;
}

void UserData::SetTotalStar(int value) { Book(star, value, totalStarEarn, totalStarSpend, OnStarChanged); }

std::int64_t UserData::limitedDateTime() {
    const DateTime now = WallClock::Now();
    // An end 45 days ahead becomes one minute from now, and one 20 days ahead or already past is
    // left alone. The cut is written straight to the field, without the report and advert update
    // of the setter.
    if (_limitedDateTime > now.AddDays(30).ticks) _limitedDateTime = now.AddMinutes(1).ticks;
    return _limitedDateTime;
}

// An end below 1 is refused by ReportCount, so passing 0 does not clear the period.
void UserData::SetLimitedDateTime(std::int64_t value) {
    if (ReportCount(_limitedDateTime, value, "Limited")) AdsManager::SetArea();
}

void UserData::SetTotalPurchased(int value) { ReportCount(_totalPurchased, value, "Total_Purchased"); }

void UserData::ListMembers(Members& members) {
    members.Add("live", live);
    members.Add("liveCountDown", liveCountDown);
    members.Add("latencyUser", latencyUser);
    members.Add("_updateData", _updateData);
    members.Add("_lastTimeUpdate", _lastTimeUpdate);
    members.Add("_fistTimeOpen", _fistTimeOpen);
    members.Add("_isRemovedAds", _isRemovedAds);
    members.Add("_scaleCoin", _scaleCoin);
    members.Add("coin", coin);
    members.Add("totalCoinEarn", totalCoinEarn);
    members.Add("totalCoinSpend", totalCoinSpend);
    members.Add("diamond", diamond);
    members.Add("totalDiamondEarn", totalDiamondEarn);
    members.Add("totalDiamondSpend", totalDiamondSpend);
    members.Add("star", star);
    members.Add("totalStarEarn", totalStarEarn);
    members.Add("totalStarSpend", totalStarSpend);
    members.Add("_totalPurchased", _totalPurchased);
    members.Add("_limitedDateTime", _limitedDateTime);
    members.Add("limitedPassTimeCountDown", limitedPassTimeCountDown);
    UserAnalysic::ListMembers(members);
}

}  // namespace kb
