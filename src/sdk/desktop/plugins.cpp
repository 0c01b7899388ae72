/*
 * Provides reminders kept in a JSON file and an install referrer kept in memory, and passes both
 * on to scene objects through CallObject. Reminders are loaded once when the plugin is built, and
 * from then on the list in memory is what counts: each change is made there and the whole list is
 * saved. A timer hands over what has come due, while GetNotifiData lets the game ask by name.
 * Being handed over or cleared only marks a reminder as dismissed, so its data can still be
 * fetched until it is deleted or too old.
 */
#include "sdk/plugins.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "sdk/desktop/stand_in.h"
#include "sdk/desktop/stored_lists.h"

namespace kb {
namespace {

using Json = nlohmann::ordered_json;

// The text is dropped without a log entry when the name is empty, no such object exists, or it has
// no PluginReceiver.
void CallObject(const std::string& objectName, const std::string& method, const std::string& text) {
    const SceneObject* target = objectName.empty() ? nullptr : Scene::Current().FindObject(objectName);
    if (PluginReceiver* receiver = target ? target->Get<PluginReceiver>() : nullptr) {
        receiver->ReceiveFromPlugin(method, text);
    }
}

using StoredNotification = StoredLists::Notification;

// Seconds since the record came due, negative before that: with dueAt at 1000 and the clock at 990
// it is -10. IsDue starts at exactly 0.
double Age(const StoredNotification& record) { return WallClock::UtcNow().UnixSeconds() - record.dueAt; }
bool IsDue(const StoredNotification& record) { return Age(record) >= 0; }

// Keeps "notifications.json". A record is handed back from its time until a day later, when a newer one has its turn.
class DesktopNotifications final : public NotificationPlugin,
                                   public std::enable_shared_from_this<DesktopNotifications> {
public:
    DesktopNotifications() {
        std::optional<std::string> text;
        try {
            text = Files::ReadTextIfThere(path);
        } catch (const ReadError& error) {
            // From here on Save does nothing, so reminders work for this run without replacing the
            // file that could not be read.
            unread = true;
            Log::Error(fmt::format("{}. It is left as it is, and no reminder of this run is kept.", error.what()));
        }
        if (!text) return;
        if (auto stored = StoredLists::ReadNotifications(*text)) {
            records = std::move(*stored);
        } else {
            StandIn::LogMalformed("notifications.json");
            Files::MoveAside(path);
        }
    }

    // Once a second, hands what has come due to whoever listens.
    void Watch() {
        StandIn::AnswerLater(
            [weak = weak_from_this()] {
                const auto self = weak.lock();
                if (!self) return;
                // Sets the next timer before delivering, so a receiver that throws does not stop
                // the watch.
                self->Watch();
                // Until a callback method is set, due records stay undismissed and wait for it.
                if (!self->callbackMethod.empty()) self->DeliverDue();
            },
            1);
    }

    void SetNotification(const PluginActivity& /*activity*/, const Notification& notification) override {
        // An id has one record at most, so setting it again replaces the old text and time.
        // Dividing by 1000.0 below keeps fractions: a delay of 1500 comes due in 1.5 seconds.
        std::erase_if(records, [&](const StoredNotification& record) { return record.id == notification.id; });
        records.push_back({notification.id, notification.notiName, notification.title, notification.message,
                           notification.notiData, WallClock::UtcNow().UnixSeconds() + notification.delayMs / 1000.0,
                           notification.importance});
        Save();
    }

    void ClearNotifications(const PluginActivity& /*activity*/) override { DismissDue(); }

    void CancelNotification(const PluginActivity& /*activity*/, int id) override {
        // Affects only reminders still to come. One that is already due keeps its data for
        // GetNotifiData and is removed by DelNotifiData.
        Erase([&](const StoredNotification& record) { return record.id == id && !IsDue(record); });
    }

    std::string GetNotifiData(const PluginActivity& /*activity*/, const std::string& notiName) override {
        StandIn::ThrowIfToldToFail("notifications");
        // Old records go first because the search below takes the first one with the name. If two
        // share a name, one due 25 hours ago and one due an hour ago, the older would otherwise
        // hide the newer.
        Erase([](const StoredNotification& record) { return Age(record) > kKeptSeconds; });
        const auto found = std::ranges::find(records, notiName, &StoredNotification::name);
        return found != records.end() && IsDue(*found) ? found->data : "";
    }

    void DelNotifiData(const PluginActivity& /*activity*/, const std::string& notiName) override {
        Erase([&](const StoredNotification& record) { return record.name == notiName; });
    }

private:
    static constexpr double kKeptSeconds = 24 * 3600;

    // Gives the data of those that were on show.
    std::vector<std::string> DismissDue() {
        std::vector<std::string> dismissed;
        for (StoredNotification& record : records) {
            // The exchange runs only for due records, so each one is reported once and later ones
            // stay unmarked.
            if (IsDue(record) && !std::exchange(record.dismissed, true)) dismissed.push_back(record.data);
        }
        if (!dismissed.empty()) Save();
        return dismissed;
    }

    void DeliverDue() {
        // Loops over a copy of the data, so a receiver may set or delete notifications, and
        // thereby change the records, while it is being called.
        for (const std::string& data : DismissDue()) CallObject(callbackObject, callbackMethod, data);
    }

    template <class Predicate>
    void Erase(Predicate matches) {
        // Saves only if something was removed, so a GetNotifiData that drops nothing causes no
        // write.
        if (std::erase_if(records, matches) > 0) Save();
    }

    void Save() const {
        if (unread) return;
        const std::string text = StoredLists::Write(records);
        Files::WriteLater(path, Bytes(text.begin(), text.end()), [](const std::system_error* failure) {
            if (failure) Log::Error(fmt::format("The notifications were not stored: {}", failure->what()));
        });
    }

    const FilePath path = DataFolder::Path() / "notifications.json";
    std::vector<StoredNotification> records;
    // A file that could not be read is never written over.
    bool unread = false;
};

// No store installed this copy, so the only referrer is one that a test gave.
class DesktopReferrer final : public ReferrerPlugin {
public:
    std::string GetJson(const PluginContext& /*context*/) override {
        StandIn::ThrowIfToldToFail("referrer");
        return encodedJson;
    }

    void Test(const PluginContext& /*context*/, const std::string& referrer) override {
        static const std::map<std::string, std::string> kKeys = {{"utm_source", "utmSource"},
                                                                 {"utm_medium", "utmMedium"},
                                                                 {"utm_term", "utmTerm"},
                                                                 {"utm_content", "utmContent"},
                                                                 {"utm_campaign", "utmCampaign"}};
        Json fields = Json::object();
        // The text is decoded before the split and each value again after it, so an ampersand
        // within a value must be encoded twice: %2526 becomes %26, then the character itself.
        for (const std::string& pair : Split(UrlDecode(referrer), '&')) {
            const std::size_t equals = pair.find('=');
            const auto key = kKeys.find(pair.substr(0, equals));
            // A part without "=" is skipped, as is an unknown key, and a repeated key keeps its
            // last value. "utm_source=news&x=1" gives {"utmSource":"news"}.
            if (equals != pair.npos && key != kKeys.end()) fields[key->second] = UrlDecode(pair.substr(equals + 1));
        }
        // Decoding can produce invalid UTF-8, on which dump would throw by default. Here such
        // bytes are replaced.
        encodedJson = UrlEncode(fields.dump(-1, ' ', false, Json::error_handler_t::replace));
        StandIn::AnswerLater([object = callbackObject, method = callbackMethod, text = encodedJson] {
            CallObject(object, method, text);
        });
    }

private:
    std::string encodedJson;
};

}  // namespace

std::shared_ptr<PluginActivity> PluginActivity::Current() {
    return std::make_shared<PluginActivity>(
        PluginActivity{std::make_shared<PluginContext>(PluginContext{Application::Identifier()})});
}

std::shared_ptr<NotificationPlugin> NotificationPlugin::Find(const std::string& /*className*/) {
    if (StandIn::IsToldToFail("plugins")) return nullptr;
    auto plugin = std::make_shared<DesktopNotifications>();
    plugin->Watch();
    return plugin;
}

std::shared_ptr<ReferrerPlugin> ReferrerPlugin::Find(const std::string& /*className*/) {
    return StandIn::IsToldToFail("plugins") ? nullptr : std::make_shared<DesktopReferrer>();
}

}  // namespace kb
