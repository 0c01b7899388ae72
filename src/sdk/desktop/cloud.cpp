/*
 * Answers for remote configuration, push messages and the dependency check on the desktop, mostly
 * from worker jobs. Fetch has Load bring the values from the cache or the network into the fetched
 * map, ActivateFetched copies them to the active one, and readers look there before they turn to
 * the defaults. One mutex guards these maps and the fetch info. Messaging takes a tapped message
 * from a file in Listen; its other calls report success, or a failure they were told to make. A
 * worker job that finds a stop requested leaves its continuation uncalled.
 */
#include "sdk/cloud.h"

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "sdk/desktop/cloud_documents.h"
#include "sdk/desktop/stand_in.h"

namespace kb {
namespace {

using namespace CloudDocuments;

CloudTask Completed() { return {CloudTask::State::Completed, {}}; }
CloudTask Faulted(std::string errorName, std::string text) {
    return {CloudTask::State::Faulted, {{std::move(errorName), std::move(text)}}};
}

// An address as a log may show it, since a key may ride in its user part or its query.
std::string ShownAddress(const std::string& url) {
    // The query is cut first, so that an at sign or a "://" inside it cannot mislead the searches
    // below.
    std::string shown = url.substr(0, url.find_first_of("?#"));
    const std::size_t host = shown.find("://") == std::string::npos ? 0 : shown.find("://") + 3;
    const std::size_t at = shown.find('@', host);
    // An at sign after the first slash belongs to the path and stays. Without a slash, find
    // returns npos, the largest value, so the user part is still cut.
    if (at != std::string::npos && at < shown.find('/', host)) shown.erase(host, at + 1 - host);
    return shown;
}

bool IsFetchable(const std::string& url) {
    const std::string lower = LowerCase(url);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("file://");
}

// A JSON object from the setting "remoteConfigUrl", cached in "remote_config.json".
class DesktopRemoteConfig final : public RemoteConfig, public std::enable_shared_from_this<DesktopRemoteConfig> {
public:
    void SetDefaults(const std::map<std::string, EventValue>& values) override {
        const std::scoped_lock lock(mutex);
        defaults.clear();
        for (const auto& [key, value] : values) defaults[key] = ValueText(value);
    }

    void Fetch(TimeSpan cacheExpiry, CloudContinuation continuation) override {
        // A fetch that overlaps another loads nothing and reports Completed, perhaps before the
        // first one has its values.
        const bool overlaps = fetching.exchange(true);
        if (!overlaps) SetStatus(FetchStatus::Pending);
        // The job holds a shared pointer to the configuration, which keeps it alive should its
        // scene go first.
        StandIn::OnWorker([=, self = shared_from_this()](std::stop_token stop) {
            CloudTask task = Completed();
            if (!overlaps) {
                task = self->Load(cacheExpiry, stop);
                // Cleared before the continuation runs, so that the continuation may start a new
                // fetch.
                self->fetching = false;
            }
            if (!stop.stop_requested()) continuation(task);
        });
    }

    FetchInfo Info() const override {
        const std::scoped_lock lock(mutex);
        return info;
    }

    void ActivateFetched() override {
        const std::scoped_lock lock(mutex);
        active = fetched;
    }

    Texts Values() const override {
        const std::scoped_lock lock(mutex);
        Texts values = active;
        // insert leaves keys that are already there, so active values win over defaults.
        values.insert(defaults.begin(), defaults.end());
        return values;
    }

    std::optional<std::string> Value(const std::string& key) const override {
        const std::scoped_lock lock(mutex);
        for (const Texts* texts : {&active, &defaults}) {
            if (const auto found = texts->find(key); found != texts->end()) return found->second;
        }
        return {};
    }

private:
    static constexpr float kGiveUpSeconds = 60;
    static constexpr std::size_t kLargestDocument = 1024 * 1024;
    static constexpr int kTooManyRequests = 429;

    // Tries the cheap answers before the network: a told failure, no address, an unusable one, the
    // cache. No address counts as a success without values, so after activation the defaults alone
    // answer.
    CloudTask Load(TimeSpan cacheExpiry, const std::stop_token& stop) {
        if (StandIn::IsToldToFail("remoteConfig")) return Faulted("Unknown", "The service is not responding.");
        const std::string url = Settings::GetString("remoteConfigUrl");
        if (url.empty()) return Accept({}, WallClock::UtcNow());
        if (!IsFetchable(url)) return Refuse(url, "it is not an http, https or file address");
        if (LoadCache(url, cacheExpiry)) return Completed();

        HttpRequest request(url, kGiveUpSeconds);
        // The wait is cut into sleeps of 2 ms so that a stop request can end it early.
        while (!request.IsDone()) {
            if (stop.stop_requested()) return {CloudTask::State::Canceled, {}};
            if (request.BytesReceived() > kLargestDocument) return Refuse(url, "it is larger than a mebibyte");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Throttling is reported as Completed, so a caller learns of it from Info(). It is tested
        // before the result, or it could pass for a network failure.
        if (request.StatusCode() == kTooManyRequests) return SetStatus(FetchStatus::Throttled);
        if (request.GetResult() != HttpRequest::Result::Success) return Refuse(url, request.Error());
        const Json document = ParseShallow(AsText(request.Body()));
        if (!document.is_object()) return Refuse(url, "it does not hold a JSON object");
        SaveCache(url, document);
        return Accept(MembersAsTexts(document), WallClock::UtcNow());
    }

    bool LoadCache(const std::string& url, TimeSpan cacheExpiry) {
        std::optional<std::string> text;
        cacheUnread = false;
        try {
            text = Files::ReadTextIfThere(cachePath);
        } catch (const ReadError& error) {
            cacheUnread = true;
            Log::Warning(
                fmt::format("{}. It is left as it is, and the remote configuration is not cached.", error.what()));
        }
        if (!text) return false;
        try {
            const Json cache = ParseShallow(*text);
            const double fetchedAt = cache.at("fetchedAt");
            const double age = WallClock::UtcNow().UnixSeconds() - fetchedAt;
            // With an expiry of 3600 s an age of 3599 is still used and one of 3600 is not; an
            // expiry of 0 fetches anew each time. A negative age means that the clock was set
            // back, and such a cache is not used.
            if (cache.at("source") != Fingerprint(url) || age < 0 || age >= cacheExpiry.TotalSeconds()) return false;
            // Keeps the time of the original fetch, so reading the cache does not make it look
            // younger.
            Accept(MembersAsTexts(cache.at("values")), DateTime::FromUnixSeconds(fetchedAt));
            return true;
        } catch (const Json::exception&) {
            // A missing or mistyped member ends up here too; Load then goes on to the network.
            StandIn::LogMalformed("remote_config.json");
            return false;
        }
    }

    void SaveCache(const std::string& url, const Json& document) const {
        if (cacheUnread) return;
        const Json cache = {
            {"source", Fingerprint(url)}, {"fetchedAt", WallClock::UtcNow().UnixSeconds()}, {"values", document}};
        try {
            Files::WriteSafely(cachePath, cache.dump(2));
        } catch (const std::system_error& error) {
            // A failed write costs only the cache; Load still accepts the values.
            Log::Warning(fmt::format("The remote configuration was not cached: {}", error.what()));
        }
    }

    // The address itself is not stored, since it may hold a key.
    static std::string Fingerprint(const std::string& url) {
        // Only ever compared with another fingerprint, and a mismatch merely leads to a new fetch.
        return fmt::format("{:x}", std::hash<std::string>{}(url));
    }

    // Values and info change under one lock, so whoever sees the new fetch time finds its values
    // in place. They wait in the fetched map and do not reach readers before ActivateFetched.
    CloudTask Accept(Texts values, DateTime fetchTime) {
        const std::scoped_lock lock(mutex);
        fetched = std::move(values);
        info = {FetchStatus::Success, fetchTime, {}};
        return Completed();
    }

    // The failure says what went wrong, and where.
    CloudTask Refuse(const std::string& url, std::string_view reason) {
        SetStatus(FetchStatus::Error);
        return Faulted("Network",
                       fmt::format("The remote configuration was not fetched from {}: {}", ShownAddress(url), reason));
    }

    // Leaves the last fetch time and the fetched values as they were, so they outlive a failure.
    // It takes the mutex, which is not recursive, so it must not be called with the lock held.
    CloudTask SetStatus(FetchStatus status) {
        const std::scoped_lock lock(mutex);
        info.status = status;
        if (status == FetchStatus::Throttled) info.throttledUntil = WallClock::UtcNow().AddMinutes(1);
        return Completed();
    }

    const FilePath cachePath = DataFolder::Path() / "remote_config.json";
    std::atomic<bool> fetching = false;
    // The cache was there but could not be read, and is not written over.
    std::atomic<bool> cacheUnread = false;
    mutable std::mutex mutex;
    Texts defaults, fetched, active;
    FetchInfo info;
};

struct RemoteConfigOfScene {
    std::shared_ptr<RemoteConfig> config = std::make_shared<DesktopRemoteConfig>();
};

// "push.json" is the message that the player tapped to start this launch.
std::optional<PushMessage> TakeTappedMessage() {
    const FilePath path = DataFolder::Path() / "push.json";
    const std::optional<std::string> text = Files::ReadText(path);
    if (!text) return {};
    std::optional<PushMessage> message = ParsePush(*text);
    if (!message) {
        StandIn::LogMalformed("push.json");
        // Out of the way, so that the next launch does not stumble over the same broken file.
        Files::MoveAside(path);
        return {};
    }
    // Throws when the file stays, or its gift would be paid at every launch.
    std::filesystem::remove(path);
    return message;
}

void AnswerMessagingCall(CloudContinuation continuation) {
    StandIn::OnWorker([continuation = std::move(continuation)](std::stop_token stop) {
        if (stop.stop_requested()) return;
        continuation(StandIn::IsToldToFail("push") ? Faulted("Unknown", "The service is not responding.")
                                                   : Completed());
    });
}

}  // namespace

std::string ToText(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

// Answers with one of two statuses and does not use the empty optional that the continuation
// allows for.
void Cloud::CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> continuation) {
    StandIn::OnWorker([continuation = std::move(continuation)](std::stop_token stop) {
        if (stop.stop_requested()) return;
        continuation(StandIn::IsToldToFail("dependencies") ? DependencyStatus::UnavailableOther
                                                           : DependencyStatus::Available);
    });
}

std::shared_ptr<RemoteConfig> RemoteConfig::Get() { return Scene::Current().Service<RemoteConfigOfScene>().config; }

// The token comes later, through AnswerLater, but a tapped message reaches onMessage before Listen
// returns, so the caller must be ready for it by then. Its file is already removed at that point,
// so another call does not deliver it again.
void Messaging::Listen(std::function<void(const std::string&)> onToken,
                       std::function<void(const PushMessage&)> onMessage) {
    StandIn::ThrowIfToldToFail("push");
    StandIn::AnswerLater([onToken = std::move(onToken)] { onToken("push-" + Device::UniqueId()); });
    if (const std::optional<PushMessage> message = TakeTappedMessage()) onMessage(*message);
}

void Messaging::RequestPermission(CloudContinuation continuation) { AnswerMessagingCall(std::move(continuation)); }

// The one message of a launch reaches the game whatever its topic.
void Messaging::Subscribe(const std::string& /*topic*/, CloudContinuation continuation) {
    AnswerMessagingCall(std::move(continuation));
}

void Messaging::Unsubscribe(const std::string& /*topic*/, CloudContinuation continuation) {
    AnswerMessagingCall(std::move(continuation));
}

}  // namespace kb
