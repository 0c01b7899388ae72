/*
 * Declares the calls through which the game reports its analytics events, each a name with an
 * `EventData` list of keys and values. Apart from `LogAction`, the public `Log` calls are static,
 * so a caller needs no object for them. The component itself is reached through `instance` and
 * overrides the engine's created, paused and quit callbacks. The text helpers turn counts and
 * states into strings; `CurrentLevel` also supplies the "Stage" user property in
 * `FirebaseHelper::SetUserData`.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "sdk/event_data.h"
#include "services/ad_types.h"

namespace kb {

struct ItemData;
// Declared without an underlying type, so it is `int`; the full definition must agree.
enum class GameState;

enum class ItemAction { Select, Purchase, NotEnought, Purchased };
std::string ToText(ItemAction action);

// The catalogue of the game's analytics events.
class AnalyticsManager : public Component {
public:
    static inline Handle<AnalyticsManager> instance;

    // `LogEvent("Volume", {{"value_change", text}})`.
    static void LogEvent(std::string eventName, const EventData& eventData = {});
    static void LogOpen(const std::string& from);
    static void LogLoadGame(int seconds);
    static void LogItem(const std::shared_ptr<const ItemData>& itemData, ItemAction action);
    // The `kb::` is needed because the static method `GameState` below hides the enum's name
    // inside this class.
    static void LogGameStage(kb::GameState gameState);
    static void LogStageStart();
    static void LogStageFail();
    static void LogStageComplete();
    static void LogLevelHardest();
    static void LogLevelPopulated();
    static void LogInFirsTime(const std::string& name, const EventData& log);
    static void LogLevelUp();
    static void LogEarnVirtualCurrency(int value, const std::string& name);
    static void LogSpendVirtualCurrency(int value, const std::string& name);
    static void LogQuit(const std::string& scene, const std::string& placement);
    static void LogDownload(const std::string& action, const std::string& url, const std::string& error);
    void LogAction(const std::string& action);

    static EventData logBase();
    static EventData logUser();
    static EventData logStage();
    // Counts from 10 up are grouped by tens: 23 is "2x".
    static std::string CurrentLevel();
    static std::string InterstititialCount();
    static std::string VideoRewardCount();
    static std::string DayCount();
    static std::string PlayCount();
    static std::string GameState();

    void WhenCreated() override;
    void WhenAppPaused(bool paused) override;
    void WhenAppQuits() override;

private:
    // Takes `from` by value: a coroutine's frame keeps its own copy, where a reference could
    // outlive the caller's string once the routine is suspended.
    Routine DOLogOpen(std::string from, float timeOut);
    void OnDataLoaded();
    void OnAdStateChanged(AdType type, AdEvent event, const std::string& placement, const std::string& item);
    void LogLeaving(bool leaving);
};

}  // namespace kb
