#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/platform/files.h"
#include "sdk/cloud.h"
#include "sdk/event_data.h"

namespace kb {

class UserData;

enum class FirebaseStatus {
    UnAvailable,
    Checking,
    Available,
    Initialing,
    Initialized,
    Getting,
    Completed,
    Faulted,
    Canceled,
    TimeOut,
    NoInternet,
    UnkownError
};
std::string ToText(FirebaseStatus status);

// Brings up the analytics, remote-configuration and push services, and drops calls quietly while they are not usable.
// Call it on the main thread.
class FirebaseHelper : public Component {
public:
    using StatusCallback = std::function<void(FirebaseStatus)>;

    static inline std::string topic = "default";
    static inline Wait waitTime = NextFrame();
    static inline std::string token;
    static inline std::map<std::string, EventValue> defaultRemoteConfig;
    static inline std::optional<PushMessage> firebaseMessage;
    static inline std::optional<PushNotification> notification;
    static inline Handle<FirebaseHelper> instance;

    // The program has one scene, so the component lasts for the run either way.
    bool dontDestroyOnLoad = true;

    static kb::DependencyStatus DependencyStatus();
    static void SetDependencyStatus(kb::DependencyStatus value);
    static FirebaseStatus Status();
    static void SetStatus(FirebaseStatus value);
    static bool isDebugMode();
    static bool IsConnected();

    static Routine DoCheckStatus(StatusCallback status, bool initRemote, float timeOut);
    // The report of a check that had to run comes from a worker thread.
    static void CheckAndFixDependencies(StatusCallback status);
    static void InitializeFirebase(const StatusCallback& status, bool initRemote);

    // Reports exactly once, on the main thread and before it ends, so the report may write any game state.
    static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    static void FetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    static std::string RemoteGetValueString(const std::string& title, const std::string& defaultValue);
    static int RemoteGetValueInt(const std::string& title, int defaultValue);
    static float RemoteGetValueFloat(const std::string& title, float defaultValue);
    static std::optional<Bytes> RemoteGetValueArray(const std::string& title, std::optional<Bytes> defaultValue = {});

    static void SetUserData(const std::shared_ptr<UserData>& user);
    // An empty text is no property.
    static void SetUser(const std::string& title, const EventValue& property);
    static void LogEvent(const std::string& eventName, const EventData& dictionary = {});
    static void LogEarnVirtualCurrency(int value, const std::string& name);
    static void LogSpendVirtualCurrency(int value, const std::string& name);
    static void LogScreen(const std::string& screentitle, const std::string& screenPopup);
    static void LogLevelUp(const std::string& character, const std::string& level);

    static void Subscribe();
    static void Unsubscribe();
    // Safe on any thread.
    static bool LogTaskCompletion(const CloudTask& task, const std::string& operation);
    static void OnTokenReceived(const std::string& newToken);
    static void OnMessageReceived(const PushMessage& message);

    void WhenCreated() override;

private:
    // Workers hold this, never the component.
    struct SharedState {
        std::atomic<kb::DependencyStatus> dependencyStatus = kb::DependencyStatus::UnavailableOther;
        std::atomic<FirebaseStatus> status = FirebaseStatus::UnAvailable;
    };

    static bool IsUsable();
    static void FetchAsync(StatusCallback status, int cacheExpirationHours);

    const std::shared_ptr<SharedState> shared = std::make_shared<SharedState>();
};

}  // namespace kb
