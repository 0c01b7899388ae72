/*
 * Schedules local notifications through the Android plug-in and reads back the records they carry.
 * Each outgoing record gets its claim time first, because its JSON travels with the notification
 * and holds that time. On the way back, FromString rebuilds the record and stores the claim time
 * again, whether the text was fetched by GetNotifiData or delivered to OnReceive. Pausing or
 * quitting the app renews the daily notice and the reminders.
 */
#include "services/notifi_helper.h"

#include "data/data_manager.h"
#include "engine/core/attempt.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/core/random.h"
#include "foundation/debug_mode.h"
#include "match/game_state_manager.h"
#include "services/android_plugins.h"
#include "services/event_names.h"

namespace kb {
namespace {

std::shared_ptr<NotificationPlugin> ajc;
const ResetWithScene reset(ajc);

// Can be null, so callers test the result before using it.
NotificationPlugin* Plugin() { return PluginHelper::Find(ajc, NotifiHelper::javaClass); }

// An int holds about 24.8 days of milliseconds, so the moment must be nearer than that. A past
// moment gives a negative delay.
int MillisecondsUntil(DateTime moment) { return static_cast<int>((moment - WallClock::Now()).TotalMilliseconds()); }

// Building the notice already stores its claim time under the unlock id. The stage index travels
// as the reward value.
void ScheduleUnlock(const StageData& stage, NotifiId id, DateTime moment) {
    const auto notice = std::make_shared<NotiData>(id, RewardType::Stage, stage.index, moment,
                                                   "🎶 “" + stage.name + "” is unlocked!", NotifiHelper::Message());
    NotifiHelper::SetNotification(notice, MillisecondsUntil(moment), NotiImportance::HIGH);
    Log::Info(fmt::format("{}SetStageUnlock: {} {} at {} {}", NotifiHelper::TAG, stage.index, stage.id, moment.ToText(),
                          ToText(id)));
}

}  // namespace

void NotifiHelper::WhenCreated() { instance = this; }

void NotifiHelper::WhenAppPaused(bool paused) {
    // A pause does the same work as quitting, except while the game is busy.
    if (paused && !GameStateManager::isBusy) WhenAppQuits();
}

void NotifiHelper::WhenAppQuits() {
    Clear();
    SetHappyTime();
    SetReminder();
}

bool NotifiHelper::IsDebugMode() { return DebugMode::isDebugMode; }

std::string NotifiHelper::Title() {
    return instance && !instance->titleList.empty() ? VisualRandom().Pick(instance->titleList) : "🎯 Kill'em all...!";
}

std::string NotifiHelper::Message() {
    return instance && !instance->messagesList.empty() ? VisualRandom().Pick(instance->messagesList)
                                                       : "Someone send you the gift with love!";
}

// Returns null without an instance or a matching record; SetData accepts that null and does
// nothing.
std::shared_ptr<NotiData> NotifiHelper::Get(NotifiId id) {
    if (!instance) return nullptr;
    const auto found = std::ranges::find_if(instance->notiList, [id](auto& data) { return data && data->id == id; });
    return found == instance->notiList.end() ? nullptr : *found;
}

void NotifiHelper::SetHappyTime() {
    const auto config = DataManager::GameConfig();
    if (config && config->pushLocal > 0) SetData(Get(NotifiId::HappyTimeEvening), 0, NotiImportance::DEFAULT);
}

void NotifiHelper::SetReminder() {
    // The second argument counts days from today, so the three reminders fall on successive days.
    SetData(Get(NotifiId::RemiderOne), 1, NotiImportance::HIGH);
    SetData(Get(NotifiId::RemiderTwo), 2, NotiImportance::HIGH);
    SetData(Get(NotifiId::RemiderThree), 3, NotiImportance::HIGH);
}

void NotifiHelper::SetData(const std::shared_ptr<NotiData>& notiData, int day, NotiImportance importance) {
    if (!notiData) return;
    const DateTime now = WallClock::Now();
    DateTime moment = now.Date().AddDays(day).AddHours(notiData->hour).AddMinutes(notiData->minute);
    // At 20:30, a notice for day 0 at 19:00 has already passed and moves to 19:00 tomorrow.
    if (moment <= now) moment = moment.AddDays(1);
    // Debug mode turns the parts into seconds for a quick test: day 1 at 19:30 comes after 1 + 19
    // + 30 = 50 seconds.
    if (IsDebugMode()) moment = now.AddSeconds(day + notiData->hour + notiData->minute);
    // Must come before SetNotification, which writes the record's time into the JSON that it
    // sends.
    notiData->SetTimeClamp(moment);
    SetNotification(notiData, MillisecondsUntil(moment), importance);
}

void NotifiHelper::SetNotification(const std::shared_ptr<NotiData>& notiData, int delayMs, NotiImportance importance) {
    if (!notiData) return;
    // The id's name goes along as the notification name, and GetNotifiData later asks for the
    // record by that same name.
    SetNotification(notiData->id, notiData->title, notiData->message, delayMs, instance ? instance->smallIcon : "",
                    instance ? instance->largeIcon : "", "default", "default", ToText(notiData->id), notiData->ToJson(),
                    importance, 0);
}

void NotifiHelper::SetNotification(NotifiId id, const std::string& title, const std::string& message, int delayMs,
                                   const std::string& smallIconResource, const std::string& largeIconResource,
                                   const std::string& soundName, const std::string& channel,
                                   const std::string& notiName, const std::string& notiData, NotiImportance importance,
                                   int outGoing) {
    if (!PluginHelper::IsAndroid()) return;
    if (!Plugin()) return Log::Info(TAG + "Set: Ajc NULL");
    Plugin()->SetNotification(
        *PluginHelper::Activity(),
        {static_cast<int>(id), delayMs, title, message, smallIconResource, largeIconResource, soundName,
         PluginHelper::bundle(), channel, notiName, notiData, static_cast<int>(importance), outGoing});
    // The delay is logged in hours, so 5400000 ms shows as 1.5.
    Log::Info(fmt::format("{}Set {} in {} hours IsDebugMode: {}", TAG, notiName,
                          FormatNumber(delayMs / 3'600'000.0, "0.0"), ToText(IsDebugMode())));
}

void NotifiHelper::SetStageUnlock() {
    // The slots fall at 8, 12, 16 and 20 o'clock today. Four notices also match the four
    // consecutive ids from Unlock_1 to Unlock_4, so raising the count needs more ids.
    constexpr int kNotices = 4, kFirstHour = 8, kHoursApart = 4;
    const auto stages = DataManager::StageDatas();
    if (!stages) return;
    const DateTime now = WallClock::Now();
    int slot = 0;
    int nextId = static_cast<int>(NotifiId::Unlock_1);
    for (const auto& stage : stages->list) {
        if (stage->unlockType != UnlockType::Star || stage->isUnlocked) continue;
        if (slot == kNotices) break;
        const DateTime moment = now.Date().AddHours(kFirstHour + kHoursApart * slot++);
        // A slot whose hour has begun is used up without a notice. At 13:00 the first two stages
        // are passed over, and the third gets 16:00 with Unlock_1. Comparing hours is enough
        // because all the slots lie within today.
        if (now.Hour() >= moment.Hour()) continue;
        // Each stage has its own attempt, so one failure does not stop the later ones.
        Attempt(TAG + "SetStageUnlock: ", [&] { ScheduleUnlock(*stage, static_cast<NotifiId>(nextId++), moment); });
    }
}

void NotifiHelper::Clear() {
    if (Plugin()) Plugin()->ClearNotifications(*PluginHelper::Activity());
}

void NotifiHelper::Cancel(NotifiId id) {
    if (Plugin()) Plugin()->CancelNotification(*PluginHelper::Activity(), static_cast<int>(id));
}

void NotifiHelper::CancelAll() {
    // Goes by the table, so a new id must be added to kNotifiIds to be cancelled here or found by
    // CheckNotifiData.
    for (const NamedNotifiId& entry : kNotifiIds) Cancel(entry.id);
}

void NotifiHelper::CheckNotifiData(const std::function<void(NotiList)>& actionOnDone, bool autoDel, bool autoClear,
                                   bool autoCancel) {
    NotiList found;
    if (PluginHelper::IsAndroid() && !Plugin()) {
        Log::Error("CheckNotifiData: Ajc NULL");
        // The callback still gets an empty list, so a caller waiting for the answer can go on.
        return CallIfSet(actionOnDone, found);
    }
    for (const NamedNotifiId& entry : kNotifiIds) {
        // Passes false for autoClear so that clearing happens once, after all the records have
        // been read.
        if (auto data = GetNotifiData(entry.id, autoDel, false)) found.push_back(std::move(data));
    }
    if (autoClear) Clear();
    if (autoCancel) CancelAll();
    CallIfSet(actionOnDone, found);
}

std::shared_ptr<NotiData> NotifiHelper::GetNotifiData(NotifiId id, bool autoDel, bool autoClear) {
    std::shared_ptr<NotiData> data;
    const bool answered = Attempt(TAG + "GetNotifiData: ", [&] {
        const std::string text = Plugin() ? Plugin()->GetNotifiData(*PluginHelper::Activity(), ToText(id)) : "";
        if (text.empty()) return;
        data = FromString(text);
        // FromString handles its own failures, so a malformed record is deleted here too and does
        // not come back at the next check.
        if (autoDel) DelNotifiData(id);
        if (autoClear) Clear();
    });
    // If a step such as the deletion fails, the record is withheld even though it was read.
    return answered ? data : nullptr;
}

void NotifiHelper::DelNotifiData(NotifiId id) {
    if (Plugin()) Plugin()->DelNotifiData(*PluginHelper::Activity(), ToText(id));
}

std::shared_ptr<NotiData> NotifiHelper::FromString(const std::string& text) {
    if (text.empty()) return nullptr;
    Log::Info(text);
    std::shared_ptr<NotiData> data;
    Attempt(TAG + "FromString: ", [&] {
        // Assigned before the date is checked, so malformed JSON gives null, while a bad date
        // gives a record whose claim time is unset.
        data = std::make_shared<NotiData>(NotiData::FromJson(text));
        const std::optional<DateTime> moment = DateTime::Parse(data->time);
        if (!moment) throw std::invalid_argument("The time is not a date.");
        data->SetTimeClamp(*moment);
    });
    return data;
}

void NotifiHelper::SetListener() {
    if (!Plugin()) return;
    Plugin()->SetCallbackObject("Notifer");
    // This name must match the one that ReceiveFromPlugin compares, or the messages are ignored.
    Plugin()->SetCallbackMethodSuccess("OnReceive");
}

void NotifiHelper::ReceiveFromPlugin(const std::string& method, const std::string& text) {
    if (method == "OnReceive") OnReceive(text);
}

void NotifiHelper::OnReceive(const std::string& text) {
    // Listeners get the record with its claim time already stored; unreadable text raises no
    // event.
    if (const auto data = FromString(text)) OnNotifiReceice.Raise(data);
    Log::Info(TAG + "OnReceive: " + text);
}

void NotifiHelper::UpdateNameById() {
    // The name is derived from the id for reading only; preference keys use ToText of the id, so
    // changing the name does not affect them.
    for (const auto& data : notiList) data->name = SeparateWords(ToText(data->id));
}

}  // namespace kb
