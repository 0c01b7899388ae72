/*
 * Runs the Firebase services: dependency check, start, remote settings, user properties, events
 * and push messages. `DoCheckStatus` waits for the dependency check and then calls
 * `InitializeFirebase`, which brings the status to `Initialized`; `FetchAsync` refuses to work
 * before that. The dependency and start states live in the instance's `shared` block, which
 * callbacks capture directly, while the token, the last message and the default settings are
 * static. Answers may come from a worker, so the states are changed atomically and a fetch result
 * is settled through `FetchOutcome`. Event calls need only `IsUsable()`.
 */
#include "services/firebase_helper.h"

#include "data/data_manager.h"
#include "engine/core/attempt.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "foundation/debug_mode.h"
#include "sdk/analytics.h"
#include "services/analytics_manager.h"
#include "services/event_names.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using StatusCallback = FirebaseHelper::StatusCallback;

const ResetWithScene reset(FirebaseHelper::topic, FirebaseHelper::waitTime, FirebaseHelper::token,
                           FirebaseHelper::defaultRemoteConfig, FirebaseHelper::firebaseMessage,
                           FirebaseHelper::notification);

// Reports `Faulted` to the caller but leaves the stored status alone.
void ReportMissing(const StatusCallback& status) {
    CallIfSet(status, FirebaseStatus::Faulted);
    Log::Error("[Firebase] NULL");
}

void StartAnalytics() {
    AnalyticsService::SetCollectionEnabled(true);
    Log::Info("[Firebase] Analytics Initialized");
}

// The name is captured by value because the task may end long after the caller has returned.
CloudContinuation LogCompletionOf(std::string operation) {
    return [operation](const CloudTask& task) { FirebaseHelper::LogTaskCompletion(task, operation); };
}

void StartMessaging() {
    Messaging::Listen(FirebaseHelper::OnTokenReceived, FirebaseHelper::OnMessageReceived);
    Messaging::RequestPermission(LogCompletionOf("[Firebase] RequestPermissionAsync"));
    Log::Info("[Firebase] Messaging Initialized");
}

void StartRemoteConfig() {
    // The defaults must be filled before `InitializeFirebase` runs with `initRemote`. Without them
    // this only logs, and the start as a whole still goes on.
    if (FirebaseHelper::defaultRemoteConfig.empty()) {
        return Log::Error("defaultRemoteConfig NULL or EMPTY! Please set defaultRemoteConfig befor call Init");
    }
    RemoteConfig::Get()->SetDefaults(FirebaseHelper::defaultRemoteConfig);
    Log::Info("[Firebase] RemoteConfig Initialized");
}

// The outcome of a fetch: whichever of the worker and the time-out claims it first has the only say.
class FetchOutcome {
public:
    bool Claim(FirebaseStatus status) {
        // The exchange succeeds only while the value is still -1. If the worker claims `Completed`
        // first, a later `Claim(TimeOut)` returns false and `Completed` stays.
        int expected = kPending;
        return value.compare_exchange_strong(expected, static_cast<int>(status));
    }
    bool IsPending() const { return value == kPending; }
    // Meaningful only after a claim, since -1 is no status; `DoFetchRemoteData` makes its own
    // claim before it reads this.
    FirebaseStatus Status() const { return static_cast<FirebaseStatus>(value.load()); }

private:
    static constexpr int kPending = -1;
    std::atomic<int> value = kPending;
};

// This and the next run on the worker.
void ActivateAndLog(RemoteConfig& config, DateTime fetchTime) {
    // Activation comes first, so the values listed below are read after it.
    config.ActivateFetched();
    Log::Info(fmt::format("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time {0}).",
                          fetchTime.ToText()));
    std::string line = "[Firebase] DoFetchRemoteData";
    for (const auto& [key, value] : config.Values()) line += fmt::format("\n{}: {}", key, value);
    Log::Info(line);
}

// Turns a finished fetch into one status, logging the reason for each failure. Exceptions are
// caught here and become `UnkownError`, so the waiting routine gets an answer at once instead of
// running into its time-out.
std::optional<FirebaseStatus> ConcludeFetch(RemoteConfig& config, const CloudTask& task) {
    const auto failure = [](FirebaseStatus status, const std::string& line) {
        Log::Error(line);
        return status;
    };
    const std::string prefix = "[Firebase] DoFetchRemoteData ";
    try {
        // A cancelled or faulted task returns before the fetch information is read.
        if (task.state == CloudTask::State::Canceled) return failure(FirebaseStatus::Canceled, "Fetch canceled.");
        if (task.state == CloudTask::State::Faulted) {
            for (const CloudTask::Failure& cause : task.failures) Log::Error(cause.text);
            return failure(FirebaseStatus::Faulted, "Fetch encountered an error.");
        }
        const RemoteConfig::FetchInfo info = config.Info();
        // Only a fetch that brought values is a success.
        const bool fetched = info.status == RemoteConfig::FetchStatus::Success;
        if (task.state == CloudTask::State::Completed && fetched) Log::Info("Fetch completed successfully!");
        switch (info.status) {
            case RemoteConfig::FetchStatus::Success:
                ActivateAndLog(config, info.fetchTime);
                return FirebaseStatus::Completed;
            case RemoteConfig::FetchStatus::Throttled:
                // Throttling is reported as `TimeOut`, so from the status alone a caller cannot
                // tell it from a wait that ran out; the log line can.
                return failure(FirebaseStatus::TimeOut,
                               prefix + "Fetch throttled until " + info.throttledUntil.ToText());
            case RemoteConfig::FetchStatus::Error:
                return failure(FirebaseStatus::UnkownError, prefix + "Fetch failed for unknown reason");
            case RemoteConfig::FetchStatus::Pending:
                return failure(FirebaseStatus::Getting, prefix + "Latest Fetch call still pending.");
        }
        // Reached only for a fetch status outside the four cases. `FetchAsync` then makes no
        // callback, and the wait ends by time-out.
        return {};
    } catch (const CloudError& error) {
        return failure(FirebaseStatus::UnkownError, prefix + "FirebaseException: " + error.what());
    } catch (const std::exception& error) {
        return failure(FirebaseStatus::UnkownError, prefix + "Exception: " + error.what());
    }
}

// Digits and one decimal point, nothing else.
std::optional<float> ParsePlainFloat(const std::string& text) {
    // Refuses signs, exponents and commas: "1.5" goes on, while "-1", "1e3" and "1,5" give
    // nothing. An empty text or "1.2.3" passes this test and is left to `ParseDouble`.
    if (text.find_first_not_of("0123456789.") != text.npos) return {};
    const std::optional<double> number = ParseDouble(text);
    // The upper limit keeps the cast to `float` in range; no lower one is needed, as a minus sign
    // has already been refused.
    if (!number || *number > std::numeric_limits<float>::max()) return {};
    return static_cast<float>(*number);
}

// The service takes only texts and numbers.
EventValue ToParameter(const EventValue& value) {
    if (std::holds_alternative<bool>(value)) return std::string();
    const std::string* text = std::get_if<std::string>(&value);
    // "HappyTime" becomes "happy_time". A text that already has an underscore, such as "Stage_A",
    // goes through unchanged with its capitals, and so do numbers.
    return text && !Contains(*text, "_") ? LowerCase(SeparateWords(*text)) : value;
}

void Send(const std::string& name, const EventData& parameters) {
    Attempt("[Firebase] LogEvent: ", [&] { AnalyticsService::LogEvent(name, parameters); });
}

EventData CurrencyParameters(int value, const std::string& name) {
    return {{AnalyticsService::kParameterValue, value}, {AnalyticsService::kParameterVirtualCurrencyName, name}};
}

}  // namespace

std::string ToText(FirebaseStatus status) {
    // Indexed by the enum's numeric value, so the names must stand in the enum's order, and a new
    // status needs its name at the same position.
    constexpr const char* kNames[] = {"UnAvailable", "Checking", "Available",  "Initialing",
                                      "Initialized", "Getting",  "Completed",  "Faulted",
                                      "Canceled",    "TimeOut",  "NoInternet", "UnkownError"};
    return kNames[static_cast<int>(status)];
}

void FirebaseHelper::WhenCreated() {
    // The first component created stays the instance; a later one does not replace it while it
    // exists.
    if (!instance) instance = this;
}

DependencyStatus FirebaseHelper::DependencyStatus() {
    // The `kb::` picks the enum, because inside the class the plain name is this method. With no
    // instance the service counts as unavailable, which makes `IsUsable()` false.
    return instance ? instance->shared->dependencyStatus.load() : kb::DependencyStatus::UnavailableOther;
}

void FirebaseHelper::SetDependencyStatus(kb::DependencyStatus value) {
    if (instance) instance->shared->dependencyStatus = value;
}

// With no instance this reads `Faulted`, and the setters do nothing.
FirebaseStatus FirebaseHelper::Status() { return instance ? instance->shared->status.load() : FirebaseStatus::Faulted; }

void FirebaseHelper::SetStatus(FirebaseStatus value) {
    if (instance) instance->shared->status = value;
}

bool FirebaseHelper::isDebugMode() { return DebugMode::isDebugMode; }
bool FirebaseHelper::IsConnected() { return Device::IsOnline(); }
bool FirebaseHelper::IsUsable() { return DependencyStatus() == kb::DependencyStatus::Available; }

// Starts the check and returns; the answer comes through `status`. The stored status stays at
// `Checking` until something else moves it on, which `DoCheckStatus` does in the callback it
// passes.
void FirebaseHelper::CheckAndFixDependencies(StatusCallback status) {
    if (!instance) return ReportMissing(status);
    // A repeated call starts no second check: it reports the current status at once, which may be
    // `Checking`.
    if (IsUsable() || Status() == FirebaseStatus::Checking) {
        CallIfSet(status, Status());
        return Log::Info("[Firebase] CheckDependencies again: " + ToText(DependencyStatus()));
    }
    SetStatus(FirebaseStatus::Checking);
    try {
        // The callback works on its own `shared` and does not go through `instance`, so it does
        // not need the component when the answer comes.
        Cloud::CheckAndFixDependencies([shared = instance->shared, status](std::optional<kb::DependencyStatus> result) {
            // An empty result keeps the earlier dependency status, so the name logged below is
            // then the old one; the caller still gets `Faulted`.
            if (result) shared->dependencyStatus = *result;
            const std::string name = ToText(shared->dependencyStatus.load());
            if (result == kb::DependencyStatus::Available) {
                Log::Info("[Firebase] CheckDependencies: " + name);
                return CallIfSet(status, FirebaseStatus::Available);
            }
            Log::Error("[Firebase] CheckDependencies: " + name);
            // The toast is queued for the main thread because this answer may arrive on another
            // one.
            MainThread::Enqueue([name] { UIToast::ShowError("Could not resolve all Firebase dependencies: " + name); });
            CallIfSet(status, FirebaseStatus::Faulted);
        });
    } catch (const std::exception& error) {
        // A check that cannot even be started ends like one that failed, so the caller is still
        // answered.
        Log::Error(fmt::format("[Firebase] CheckDependencies: {}", error.what()));
        CallIfSet(status, FirebaseStatus::Faulted);
    }
}

Routine FirebaseHelper::DoCheckStatus(StatusCallback status, bool initRemote, float timeOut) {
    if (!instance) co_return ReportMissing(status);
    // With usable dependencies this goes straight on to the start. While another routine's check
    // is unanswered, `InitializeFirebase` finds the service not usable and just reports the
    // status.
    if (IsUsable() || Status() == FirebaseStatus::Checking) {
        Log::Info("[Firebase] DoCheckStatus: " + ToText(Status()));
        co_return InitializeFirebase(status, initRemote);
    }
    CheckAndFixDependencies([shared = instance->shared](FirebaseStatus result) {
        // An answer that crosses the time-out must not undo an initialisation that has begun.
        FirebaseStatus expected = FirebaseStatus::Checking;
        // The crossing is possible because `dependencyStatus` is stored before this callback runs:
        // the wait may end in between and `InitializeFirebase` may already have set `Initialing`.
        // The exchange then fails and changes nothing.
        shared->status.compare_exchange_strong(expected, result);
    });
    // Ends at the answer or at the time-out, whichever comes first; an answer given during the
    // call above means no wait at all. After a time-out without an answer the status is still
    // `Checking`, and `InitializeFirebase` passes that to the caller.
    for (float elapsed = 0; Status() == FirebaseStatus::Checking && elapsed < timeOut;) {
        if (isDebugMode()) {
            Log::Error(fmt::format("[Firebase] DoCheckStatus: {} {}", ToText(Status()), FormatNumber(elapsed, "0.0")));
        }
        elapsed += Time::RealDelta();
        co_await waitTime;
    }
    InitializeFirebase(status, initRemote);
}

void FirebaseHelper::InitializeFirebase(const StatusCallback& status, bool initRemote) {
    if (!instance) return ReportMissing(status);
    // Lets the start run once: a call during or after it only reports the status, as does a call
    // before the dependencies are available.
    if (!IsUsable() || Status() == FirebaseStatus::Initialing || Status() == FirebaseStatus::Initialized) {
        Log::Info("[Firebase] Initialize again " + ToText(Status()));
        return CallIfSet(status, Status());
    }
    try {
        // Set before the services start, so that a call made meanwhile meets the test above and
        // does not start them twice.
        SetStatus(FirebaseStatus::Initialing);
        Log::Info("[Firebase] Initialize " + ToText(Status()));
        Attempt("[Firebase] Analytics Initialized ", StartAnalytics);
        Attempt("[Firebase] Messaging Initialized ", StartMessaging);
        if (initRemote) Attempt("[Firebase] RemoteConfig Initialized ", StartRemoteConfig);
        // From here on `FetchAsync` accepts requests. Missing remote defaults do not prevent this
        // status, because `StartRemoteConfig` only logs them.
        SetStatus(FirebaseStatus::Initialized);
        Log::Info("[Firebase] Status " + ToText(Status()));
    } catch (const std::exception& error) {
        SetStatus(FirebaseStatus::UnkownError);
        Log::Error(fmt::format("[Firebase] Initialize {}\n{}", ToText(Status()), error.what()));
    }
    // Outside the `try`, so an exception from the caller's callback is not taken for a failed
    // start.
    CallIfSet(status, Status());
}

void FirebaseHelper::FetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
    Log::Info("[Firebase] FetchRemoteData");
    // The instance is needed to run the routine. Being offline is reported the same way as having
    // no instance, as `Faulted`.
    if (!instance || !IsConnected()) return ReportMissing(status);
    instance->StartRoutine(DoFetchRemoteData(std::move(status), cacheExpirationHours, timeOut));
}

Routine FirebaseHelper::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
    Log::Info("[Firebase] DoFetchRemoteData");
    if (!instance || !IsConnected()) co_return ReportMissing(status);
    // Shared with the callback, so an answer that comes after this routine has ended still writes
    // to a living object.
    const auto outcome = std::make_shared<FetchOutcome>();
    // The callback only claims the outcome; the caller's `status` is called further down, from
    // this routine and once.
    FetchAsync([outcome](FirebaseStatus result) { outcome->Claim(result); }, cacheExpirationHours);
    float elapsed = 0;
    while (elapsed < timeOut && outcome->IsPending()) {
        elapsed += Time::RealDelta();
        co_await waitTime;
    }
    // True only if nobody has answered. With a time-out of 5 seconds and an answer after 2, the
    // loop ends early, this claim fails and the worker's status is passed on. An answer that slips
    // in after the loop's last test wins in the same way.
    const bool timedOut = outcome->Claim(FirebaseStatus::TimeOut);
    // Guarded, because the boot waits on this routine and must go on with the settings it has.
    Errors::Guard("[Firebase] DoFetchRemoteData", [&] { CallIfSet(status, outcome->Status()); });
    if (timedOut) Log::Error("[Firebase] DoFetchRemoteData TimeOut " + FormatNumber(elapsed, "0.0"));
}

void FirebaseHelper::FetchAsync(StatusCallback status, int cacheExpirationHours) {
    // Calls `status` directly, without `CallIfSet`, so a callback must be given here.
    if (!IsUsable() || Status() != FirebaseStatus::Initialized) return status(FirebaseStatus::UnAvailable);
    const std::shared_ptr<RemoteConfig> config = RemoteConfig::Get();
    // Debug mode asks for a cache age of 0 hours, so new settings show at once; otherwise 12 means
    // twelve hours. The callback captures `config`, which keeps it alive until the task ends.
    config->Fetch(TimeSpan::FromHours(isDebugMode() ? 0 : cacheExpirationHours),
                  [config, status](const CloudTask& task) {
                      if (const std::optional<FirebaseStatus> result = ConcludeFetch(*config, task)) status(*result);
                  });
}

std::string FirebaseHelper::RemoteGetValueString(const std::string& title, const std::string& defaultValue) {
    const std::optional<std::string> text = RemoteConfig::Get()->Value(title);
    if (text) Log::Info(title + " " + *text);
    // Only a missing value gives the default; an empty text that is present is returned as it is.
    return text.value_or(defaultValue);
}

int FirebaseHelper::RemoteGetValueInt(const std::string& title, int defaultValue) {
    const std::optional<std::string> text = RemoteConfig::Get()->Value(title);
    if (!text) return defaultValue;
    // A text that `ParseLong` refuses gives the default, and that default is what gets logged; a
    // missing value returned above without a log line.
    const int value = static_cast<int>(ParseLong(*text).value_or(defaultValue));
    Log::Info(title + " " + ToText(value));
    return value;
}

float FirebaseHelper::RemoteGetValueFloat(const std::string& title, float defaultValue) {
    const std::optional<std::string> text = RemoteConfig::Get()->Value(title);
    if (!text) return defaultValue;
    // The strict parser decides: for the text "-1" and a default of 2 the result is 2.
    const float value = ParsePlainFloat(*text).value_or(defaultValue);
    Log::Info(title + " " + ToText(value));
    return value;
}

std::optional<Bytes> FirebaseHelper::RemoteGetValueArray(const std::string& title, std::optional<Bytes> defaultValue) {
    const std::optional<std::string> text = RemoteConfig::Get()->Value(title);
    // Copies the text byte for byte, with no decoding. An empty text gives an empty array, not the
    // default.
    return text ? Bytes(text->begin(), text->end()) : std::move(defaultValue);
}

void FirebaseHelper::SetUserData(const std::shared_ptr<UserData>& user) {
    if (!user) return;
    const auto progress = user->updateData();
    SetUser("Level", progress->level);
    // Without plays there is no rate, and the division would be by zero.
    if (progress->playCount > 0) {
        // Rounded down to a whole percentage: 3 wins in 7 plays give 300 / 7, sent as "42".
        SetUser("WinRate", FormatNumber(std::floor(progress->winCount * 100 / progress->playCount), "0"));
    }
    if (DataManager::CurrentStage()) SetUser("Stage", AnalyticsManager::CurrentLevel());
    if (const auto character = DataManager::CurrentCharacter()) SetUser("Character", character->id);
    if (const auto weapon = DataManager::CurrentWeapon()) SetUser("Weapon", weapon->id);
}

void FirebaseHelper::SetUser(const std::string& title, const EventValue& property) {
    if (!IsUsable()) return;
    const std::string text = ValueText(property);
    // An empty text is not sent, so the property keeps its earlier value.
    if (!text.empty()) Attempt("[Firebase] SetUser: ", [&] { AnalyticsService::SetUserProperty(title, text); });
}

// Sends nothing in debug mode. `LogEvent("Volume", {{"Value_Change", "HappyTime"}})` goes out as
// "volume" with "value_change" set to "happy_time". The event name is cut and put in lower case
// but not split into words, so "HappyTime" as a name becomes "happytime".
void FirebaseHelper::LogEvent(const std::string& eventName, const EventData& dictionary) {
    if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
    if (!IsUsable() || isDebugMode()) return;
    EventData parameters;
    for (const auto& [key, value] : dictionary) parameters.emplace_back(LowerCase(key), ToParameter(value));
    Send(LowerCase(CutEventName(eventName)), parameters);
}

void FirebaseHelper::LogEarnVirtualCurrency(int value, const std::string& name) {
    // Goes straight to `Send`, so unlike `LogEvent` it also reports in debug mode and leaves the
    // currency name's capitals alone.
    if (IsUsable()) Send(AnalyticsService::kEventEarnVirtualCurrency, CurrencyParameters(value, name));
}

void FirebaseHelper::LogSpendVirtualCurrency(int value, const std::string& name) {
    if (IsUsable()) Send(AnalyticsService::kEventSpendVirtualCurrency, CurrencyParameters(value, name));
}

void FirebaseHelper::LogScreen(const std::string& screentitle, const std::string& screenPopup) {
    if (!IsUsable() || screentitle.empty() || screenPopup.empty()) return;
    Attempt("[Firebase] LogScreen: ", [&] { AnalyticsService::SetCurrentScreen(screentitle, screenPopup); });
}

void FirebaseHelper::LogLevelUp(const std::string& character, const std::string& level) {
    if (!IsUsable() || character.empty() || level.empty()) return;
    // The user property is updated before the event, so both carry the same level.
    SetUser("Level", level);
    Send(AnalyticsService::kEventLevelUp,
         {{AnalyticsService::kParameterCharacter, character}, {AnalyticsService::kParameterLevel, level}});
}

void FirebaseHelper::Subscribe() {
    // The empty argument means that nobody is called back; the failure is only logged.
    if (!instance || !IsConnected()) return ReportMissing({});
    Messaging::Subscribe(topic, LogCompletionOf("SubscribeAsync"));
    // Written as soon as the request is made; whether it succeeded is logged later by the
    // continuation.
    Log::Info("Subscribed to " + topic);
}

void FirebaseHelper::Unsubscribe() {
    if (!instance || !IsConnected()) return ReportMissing({});
    Messaging::Unsubscribe(topic, LogCompletionOf("UnsubscribeAsync"));
    Log::Info("UnsubscribeAsync to " + topic);
}

// Returns true for a completed task alone. One in a state other than these three logs nothing and
// gives false.
bool FirebaseHelper::LogTaskCompletion(const CloudTask& task, const std::string& operation) {
    if (task.state == CloudTask::State::Canceled) Log::Info(operation + " canceled.");
    if (task.state == CloudTask::State::Completed) Log::Info(operation + " completed");
    if (task.state == CloudTask::State::Faulted) {
        Log::Info(operation + " encounted an error.");
        for (const CloudTask::Failure& failure : task.failures) {
            // Error name "Network" with text "no route" is logged as "Error.Network: no route";
            // without a name only the text appears.
            Log::Error((failure.errorName.empty() ? "" : "Error." + failure.errorName + ": ") + failure.text);
        }
    }
    return task.state == CloudTask::State::Completed;
}

void FirebaseHelper::OnTokenReceived(const std::string& newToken) {
    token = newToken;
    // The log records that a token came, not its value.
    Log::Info("[Firebase] On Token Received:");
}

void FirebaseHelper::OnMessageReceived(const PushMessage& message) {
    Log::Info("On Message Received");
    firebaseMessage = message;
    // Replaced on each message, so one without a notification also clears the notification of the
    // message before.
    notification = message.notification;
    Log::Info("Received a new message");
    if (notification) {
        Log::Info("Title: " + notification->title);
        Log::Info("Body: " + notification->body);
        if (notification->channelId) Log::Info("ChannelId: " + *notification->channelId);
    }
    if (!message.from.empty()) Log::Info("From: " + message.from);
    if (!message.link.empty()) Log::Info("Link: " + message.link);
    if (!message.data.empty()) Log::Info("Data:");
    for (const auto& [key, value] : message.data) Log::Info(fmt::format("\n{}: {}", key, value));
}

}  // namespace kb
