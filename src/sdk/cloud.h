#pragma once

// Remote configuration and push messages, and the dependency check that they share with the analytics service.
// Continuations run on a worker thread, and never after the scene has ended.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/event_data.h"

namespace kb {

enum class DependencyStatus { Available, UnavailableOther };
std::string ToText(DependencyStatus status);

// The services' own kind of exception.
class CloudError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How an asynchronous call ended.
struct CloudTask {
    enum class State { Running, Completed, Canceled, Faulted };
    struct Failure {
        std::string errorName;  // Empty unless the service itself raised it.
        std::string text;
    };
    State state = State::Running;
    std::vector<Failure> failures;
};
using CloudContinuation = std::function<void(const CloudTask&)>;

namespace Cloud {
void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> continuation);
}

// Get it on the main thread; any thread may then use it.
class RemoteConfig {
public:
    enum class FetchStatus { Success, Throttled, Error, Pending };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        DateTime fetchTime;
        DateTime throttledUntil;
    };

    static std::shared_ptr<RemoteConfig> Get();
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(const std::map<std::string, EventValue>& defaults) = 0;
    // Main thread only. Values fetched less than `cacheExpiry` ago are not fetched again.
    virtual void Fetch(TimeSpan cacheExpiry, CloudContinuation continuation) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void ActivateFetched() = 0;
    // The activated values over the defaults, as texts.
    virtual std::map<std::string, std::string> Values() const = 0;
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

struct PushNotification {
    std::string title;
    std::string body;
    std::optional<std::string> channelId;
};

struct PushMessage {
    std::map<std::string, std::string> data;
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
};

namespace Messaging {

// Both handlers run on the main thread. The message that opened the app arrives before the call returns.
void Listen(std::function<void(const std::string& token)> onToken, std::function<void(const PushMessage&)> onMessage);
void RequestPermission(CloudContinuation continuation);
void Subscribe(const std::string& topic, CloudContinuation continuation);
void Unsubscribe(const std::string& topic, CloudContinuation continuation);

}  // namespace Messaging
}  // namespace kb
