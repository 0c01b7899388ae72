/*
 * Turns game, advert and session happenings into named events with key and value data. Most of
 * them pass through LogEvent, which settles the form of the name and then either prints the event
 * in debug mode or sends it to both analytics services. The data comes from the current profile
 * and stage, so these must be loaded for most reports to carry anything. Advert statuses arrive by
 * subscription to AdsManager, while leaving the app is reported from the pause and quit hooks.
 * Counts that become part of an event name are grouped first, which limits the number of different
 * names.
 */
#include "services/analytics_manager.h"

#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "fighters/character_manager.h"
#include "foundation/debug_mode.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "sdk/analytics.h"
#include "services/ads_manager.h"
#include "services/attribution.h"
#include "services/event_names.h"
#include "services/firebase_helper.h"

namespace kb {
namespace {

// A limit for skipping, not for clamping: 99,999 is still reported, while 100,000 is not sent at
// all.
constexpr int kLargestCurrencyValue = 99'999;
constexpr int kLastFirstTimeStage = 9;
// Leaving this soon after an advert is put down to the advert.
constexpr double kAdvertContextSeconds = 3;

// Counts up to 9 stand as they are, and larger ones lose their last digit: 7 gives "7", 10 and 19
// both give "1x", and 123 gives "12x".
std::string Bucket(std::int64_t count) { return count <= 9 ? ToText(count) : ToText(count / 10) + "x"; }

int DaysSinceFirstOpen(const UserData& user) { return (WallClock::Now() - user.fistTimeOpen()).Days(); }

// The base is taken by value, so the caller's data is untouched. Fields are appended without
// looking for duplicates, so a repeated key would appear twice.
EventData With(EventData base, const EventData& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

std::string DebugLine(const std::string& name, const EventData& data) {
    if (data.empty()) return name;
    std::string pairs;
    for (const auto& [key, value] : data) {
        pairs += fmt::format("{}\"{}\": [{}]", pairs.empty() ? "" : ",", key, ValueText(value));
    }
    return name + "\n{" + pairs + "}";
}

// The highest of the milestones that the count has reached, or 0.
int Milestone(int count, std::initializer_list<int> descending) {
    // The first match wins, so the list must run from high to low. With 100, 50, 25, 10 a count of
    // 60 gives 50; in rising order it would give 10.
    const auto reached = std::ranges::find_if(descending, [count](int milestone) { return count >= milestone; });
    return reached == descending.end() ? 0 : *reached;
}

// Chooses how the win and play counts are sent. Starts and fails send them as text, completions as
// numbers.
enum class Counts { AsText, AsNumbers };

// False when there is no profile or no stage to report on.
bool LogStage(const std::string& outcome, Counts counts) {
    const auto user = DataManager::UserData();
    if (!user || !DataManager::CurrentStage()) return false;
    const auto progress = user->updateData();
    const auto player = CharacterManager::MainUser();
    // The return type is spelled out because the two branches return a string and a float, which
    // the compiler could not deduce as one type.
    const auto count = [counts](float value) -> EventValue {
        if (counts == Counts::AsText) return ToText(value);
        return value;
    };
    const std::string level = AnalyticsManager::CurrentLevel();
    // The first event is the same for all levels and carries the level as a field. The second has
    // the level in its name, such as "level_3_fail", and carries the stage's own totals.
    AnalyticsManager::LogEvent("level_" + outcome, {{"level_index", level},
                                                    {"testing_ab", user->abTesting()},
                                                    {"process", player ? player->kill : 0},
                                                    {"win", count(progress->winCount)},
                                                    {"play", count(progress->playCount)},
                                                    {"level_user", ToText(progress->level)}});
    AnalyticsManager::LogEvent("level_" + level + "_" + outcome, AnalyticsManager::logStage());
    return true;
}

void CountAdvert(UserData& user, AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return user.SetTotalAdInterstitial(Counter::Added(user.totalAdInterstitial(), 1));
        case AdType::VideoReward:
            return user.SetTotalAdRewarded(Counter::Added(user.totalAdRewarded(), 1));
        case AdType::Banner:
            return user.SetTotalAdBanner(Counter::Added(user.totalAdBanner(), 1));
    }
}

}  // namespace

std::string ToText(ItemAction action) {
    constexpr const char* kNames[] = {"Select", "Purchase", "NotEnought", "Purchased"};
    return kNames[static_cast<int>(action)];
}

void AnalyticsManager::WhenCreated() {
    instance = this;
    DataManager::OnLoaded.Subscribe(this, &AnalyticsManager::OnDataLoaded);
    // This subscription is the one route by which adverts are counted in the profile.
    AdsManager::OnStateChanged.Subscribe(this, &AnalyticsManager::OnAdStateChanged);
}

// Coming back is reported as well as leaving; the flag decides the prefix in LogLeaving. Quitting
// always counts as leaving.
void AnalyticsManager::WhenAppPaused(bool paused) { LogLeaving(paused); }
void AnalyticsManager::WhenAppQuits() { LogLeaving(true); }

void AnalyticsManager::LogEvent(std::string eventName, const EventData& eventData) {
    if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
    eventName = CutEventName(eventName);
    // Words are separated only in a name without an underscore, and before the case is lowered,
    // while the capitals are still there. "Ad_VideoReward" already has an underscore, so it simply
    // becomes "ad_videoreward".
    if (!Contains(eventName, "_")) eventName = SeparateWords(eventName);
    eventName = LowerCase(eventName);
    // Debug mode prints the finished name and data, and nothing reaches either analytics service.
    if (DebugMode::isDebugMode) return DebugMode::Log(DebugLine(eventName, eventData));
    CustomAnalytics::LogEvent(eventName, eventData);
    FirebaseHelper::LogEvent(eventName, eventData);
}

EventData AnalyticsManager::logBase() {
    const auto user = DataManager::UserData();
    // Empty data is not a refusal: LogGameStage, for one, still sends its event with the state
    // alone.
    if (!user) return {};
    return {{"testing_ab", user->abTesting()}, {"session", user->session()}, {"total_play", user->totalPlay()}};
}

EventData AnalyticsManager::logUser() {
    const auto user = DataManager::UserData();
    if (!user) return {};
    return {{"testing_ab", user->abTesting()},
            {"session", user->session()},
            {"day", DaysSinceFirstOpen(*user)},
            {"total_play", user->totalPlay()},
            {"total_time_play", user->totalTimePlay()},
            {"total_coin_earn", user->totalCoinEarn},
            {"total_coin_spend", user->totalCoinSpend},
            {"total_ad_banner", user->totalAdBanner()},
            {"total_ad_interstitial", user->totalAdInterstitial()},
            {"total_ad_rewarded", user->totalAdRewarded()},
            {"total_in_app", user->totalPurchased()}};
}

EventData AnalyticsManager::logStage() {
    const auto user = DataManager::UserData();
    const auto stage = DataManager::CurrentStage();
    // Both are needed, because the test group comes from the profile and the rest from the stage.
    if (!user || !stage) return {};
    return {{"testing_ab", user->abTesting()},
            {"level_id", stage->id},
            {"level_index", stage->index},
            {"total_play", stage->totalPlay},
            {"total_time_play", stage->totalTimePlay},
            {"total_restart", stage->totalRestart},
            {"total_reborn", stage->totalReborn},
            {"total_pass", stage->totalPass},
            {"total_complete", stage->totalComplete}};
}

std::string AnalyticsManager::CurrentLevel() {
    const auto stage = DataManager::CurrentStage();
    // The index starts at 0 and is shown from 1, so 0 gives "1" and 11 gives "1x". Widening before
    // the addition keeps the largest int from overflowing.
    return stage ? Bucket(std::int64_t{stage->index} + 1) : "Unknown";
}

std::string AnalyticsManager::InterstititialCount() {
    const auto user = DataManager::UserData();
    return user ? Bucket(user->totalAdInterstitial()) : "";
}

std::string AnalyticsManager::VideoRewardCount() {
    const auto user = DataManager::UserData();
    return user ? Bucket(user->totalAdRewarded()) : "";
}

std::string AnalyticsManager::DayCount() {
    const auto user = DataManager::UserData();
    return user ? Bucket(DaysSinceFirstOpen(*user)) : "";
}

std::string AnalyticsManager::PlayCount() {
    const auto user = DataManager::UserData();
    return user ? Bucket(user->totalPlay()) : "";
}

std::string AnalyticsManager::GameState() { return ToText(GameStateManager::CurrentState()); }

void AnalyticsManager::OnAdStateChanged(AdType type, AdEvent event, const std::string& placement,
                                        const std::string& item) {
    const auto user = DataManager::UserData();
    if (!user) return;
    // Counting comes first, because the names built below read the new total. The first
    // interstitial success is sent as "ad_interstitial_1", not with a 0.
    if (event == AdEvent::Success) CountAdvert(*user, type);
    const EventData data = {{"testing_ab", user->abTesting()},
                            {"action", ToText(event)},
                            {"placement", placement.empty() ? "Unknow" : LowerCase(placement)},
                            {"item_id", item.empty() ? "Unknow" : LowerCase(item)},
                            {"placement_id", LowerCase(placement + "_" + item)}};
    // Each status gives two events, one for the kind and one for the kind with its event. A
    // success that is not a banner's adds two more, one numbered and one shared by both kinds.
    LogEvent("Ad_" + ToText(type), data);
    LogEvent("Ad_" + ToText(type) + "_" + ToText(event), data);
    if (event != AdEvent::Success || type == AdType::Banner) return;
    LogEvent(type == AdType::Interstitial ? "ad_interstitial_" + InterstititialCount()
                                          : "ad_videoReward_" + VideoRewardCount(),
             data);
    LogEvent("ad_success", data);
}

void AnalyticsManager::OnDataLoaded() {
    // Later launches are not reported from here; OnLoaded only covers the first run.
    if (!DataManager::IsFirstTime) return;
    LogOpen("FirstTime");
    AppsflyerHelper::LogUser("FirstTime", DataManager::UserData());
}

void AnalyticsManager::LogOpen(const std::string& from) {
    if (instance) instance->StartRoutine(instance->DOLogOpen(from, 5));
}

// The name is taken by value because the routine outlives the call that started it. A reference
// could point to a string that is gone after the first wait.
Routine AnalyticsManager::DOLogOpen(std::string from, float timeOut) {
    co_await EndOfFrame();
    if (!DataManager::UserData()) co_return;
    // Gives Firebase up to timeOut seconds to become available, adding up frame times. The events
    // are sent afterwards in either case, so a service that never starts delays them but does not
    // drop them.
    for (float elapsed = 0; elapsed < timeOut && FirebaseHelper::Status() != FirebaseStatus::Available;) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The data is gathered after the wait, so it holds the totals at the time of sending.
    EventData data = logUser();
    data.emplace_back("from", from);
    LogEvent("Open", data);
    LogEvent("Open_" + from, data);
    LogEvent("Open_" + DayCount() + "_day", data);
    LogEvent("Open_" + PlayCount() + "_time", data);
    FirebaseHelper::SetUserData(DataManager::UserData());
}

void AnalyticsManager::LogLoadGame(int seconds) {
    LogEvent("Loadgame", {{"is_first_time", DataManager::IsFirstTime}, {"in_seconds", seconds}});
}

void AnalyticsManager::LogItem(const std::shared_ptr<const ItemData>& itemData, ItemAction action) {
    if (!itemData || !DataManager::UserData()) return;
    LogEvent("item_select", With(logBase(), {{"item_id", itemData->id},
                                             {"item_is_unlocked", itemData->isUnlocked},
                                             {"unlock_by", ToText(itemData->unlockBy)},
                                             {"action", ToText(action)}}));
}

// The enum needs its namespace here, because inside the class the plain name means the member
// function GameState.
void AnalyticsManager::LogGameStage(kb::GameState gameState) {
    LogEvent("GameStage", With(logBase(), {{"state", ToText(gameState)}}));
}

void AnalyticsManager::LogStageStart() { LogStage("start", Counts::AsText); }

void AnalyticsManager::LogStageFail() {
    // The user property is set only if the stage was reported. Otherwise CurrentLevel could store
    // "Unknown" as the player's stage.
    if (LogStage("fail", Counts::AsText)) FirebaseHelper::SetUser("Stage", CurrentLevel());
}

void AnalyticsManager::LogStageComplete() {
    if (LogStage("complete", Counts::AsNumbers)) FirebaseHelper::SetUser("Stage", CurrentLevel());
}

void AnalyticsManager::LogLevelHardest() {
    const auto stage = DataManager::CurrentStage();
    if (!stage) return;
    const int fails = Milestone(stage->totalFail, {100, 50, 25, 10});
    // Fewer than 10 fails report nothing. With 26 fails on the third level the name is
    // "level_3hardest_25", and later calls repeat it until 50 is reached.
    if (fails > 0) LogEvent(fmt::format("level_{}hardest_{}", CurrentLevel(), fails), logStage());
}

void AnalyticsManager::LogLevelPopulated() {
    const auto stage = DataManager::CurrentStage();
    if (!stage) return;
    // The top step depends on completions and the lower ones on another count. With 99 completions
    // and a count of 150 the result is 50, and one more completion makes it 100.
    const int plays = stage->totalComplete >= 100 ? 100 : Milestone(stage->count, {50, 25, 10});
    if (plays > 0) LogEvent(fmt::format("level_populated_{}", plays), logStage());
}

void AnalyticsManager::LogInFirsTime(const std::string& name, const EventData& log) {
    const auto stage = DataManager::CurrentStage();
    // Indexes start at 0, so a limit of 9 covers the first ten stages of the first run.
    if (DataManager::IsFirstTime && stage && stage->index <= kLastFirstTimeStage) LogEvent(name, log);
}

void AnalyticsManager::LogLevelUp() {
    const auto character = DataManager::CurrentCharacter();
    const auto user = DataManager::UserData();
    // The level is read through the profile, so both the character and the profile must be there.
    if (character && user) FirebaseHelper::LogLevelUp(character->id, ToText(user->updateData()->level));
}

void AnalyticsManager::LogEarnVirtualCurrency(int value, const std::string& name) {
    if (value <= kLargestCurrencyValue) FirebaseHelper::LogEarnVirtualCurrency(value, name);
}

void AnalyticsManager::LogSpendVirtualCurrency(int value, const std::string& name) {
    if (value <= kLargestCurrencyValue) FirebaseHelper::LogSpendVirtualCurrency(value, name);
}

void AnalyticsManager::LogLeaving(bool leaving) {
    const auto user = DataManager::UserData();
    if (DataManager::IsFirstTime && user) {
        const std::string prefix = leaving ? "is_first_time_" : "not_is_first_time_";
        // An advert is named as the scene if it is on screen or if the last success was at most 3
        // seconds ago. Otherwise the scene is the level, for example "is_first_time_lv_3", and the
        // game state takes the place of the placement.
        if (AdsManager::currentEvent == AdEvent::Show ||
            AdsManager::LastTimeShowAd.AddSeconds(kAdvertContextSeconds) >= WallClock::Now()) {
            LogQuit(prefix + ToText(AdsManager::currentType), AdsManager::currentPlacement);
        } else {
            LogQuit(prefix + "lv_" + CurrentLevel(), GameState());
        }
    }
    // Outside the first-run check, so the user data is passed on at each pause, return and quit on
    // later runs too.
    FirebaseHelper::SetUserData(user);
    AppsflyerHelper::LogUser("UserData", user);
}

void AnalyticsManager::LogQuit(const std::string& scene, const std::string& placement) {
    const auto user = DataManager::UserData();
    if (!user) return;
    const EventData data = With(logUser(), {{"scene", scene}, {"placement", placement}, {"game_state", GameState()}});
    LogEvent("Quit", data);
    // The scene becomes part of this name, which gives each way of leaving its own event beside
    // the common "Quit".
    LogEvent("Quit_In_" + scene, data);
    // These are the profile's running totals, not the amounts of this session. Once a total passes
    // the currency limit, its report stops.
    LogEarnVirtualCurrency(user->totalCoinEarn, "coin");
    LogSpendVirtualCurrency(user->totalCoinSpend, "coin");
}

// The action is sent twice, as the event name and as a field. LogEvent reshapes the name, while
// the field keeps the caller's spelling.
void AnalyticsManager::LogAction(const std::string& action) { LogEvent(action, With(logUser(), {{"action", action}})); }

void AnalyticsManager::LogDownload(const std::string& action, const std::string& url, const std::string& error) {
    // Uses neither profile nor stage, so downloads can be reported before any data is loaded.
    LogEvent(action, {{"url", url}, {"error", error}});
}

}  // namespace kb
