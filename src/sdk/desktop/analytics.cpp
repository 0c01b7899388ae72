/*
 * Writes analytics and attribution events as lines of JSON to a journal in the data folder. Every
 * event ends in StandIn::Record, which builds one line and gives it to the Journal.
 * AnalyticsService gets there only while collection is enabled, a switch that the Collector keeps
 * beside the user properties; CustomAnalytics and Attribution do not ask it. AnalyticsService and
 * Attribution first let a failure they were told to make throw.
 */
#include "sdk/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/files.h"
#include "sdk/desktop/stand_in.h"

namespace kb {
namespace {

using Json = nlohmann::ordered_json;

// "analytics.jsonl", which becomes "analytics.jsonl.1" when it is full.
class Journal {
public:
    void Append(const std::string& line) {
        // Opened with the first line, and tried again at later ones for as long as it is not open.
        if (!file.IsOpen()) Open();
        if (file.Size() + line.size() > kLargestFile) Rotate();
        if (!file.Add(line) && !std::exchange(complained, true)) Log::Error("analytics.jsonl cannot be written.");
    }

private:
    static constexpr std::uintmax_t kLargestFile = 1024 * 1024;

    void Open() {
        try {
            file = Files::AppendFile(path);
        } catch (const std::system_error&) {
            file = {};
        }
    }

    // Closes the file before the rename, since some systems refuse to rename an open one. The
    // rename replaces an older ".1", so no more than two files are kept.
    void Rotate() {
        file = {};
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".1", ignored);
        Open();
    }

    const FilePath path = DataFolder::Path() / "analytics.jsonl";
    Files::AppendFile file;
    bool complained = false;
};

struct Collector {
    bool enabled = false;
    std::map<std::string, std::string> userProperties;
};

Collector& TheCollector() { return Scene::Current().Service<Collector>(); }

Json ToJson(const EventValue& value) {
    // Through its text, so that 0.1f is not written as 0.10000000149.
    if (const float* number = std::get_if<float>(&value)) return ParseDouble(ToText(*number)).value_or(*number);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

void StandIn::Record(std::string_view sink, const std::string& event, const EventData& parameters) {
    Json line = {{"sink", sink}, {"event", event}, {"params", Json::object()}};
    for (const auto& [key, value] : parameters) line["params"][key] = ToJson(value);
    // Without an indent, and with line breaks inside strings escaped, each event stays on one
    // line. Invalid UTF-8 is replaced, where the default handler would throw.
    Scene::Current().Service<Journal>().Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

void CustomAnalytics::LogEvent(const std::string& name, const EventData& parameters) {
    StandIn::Record("engine", name, parameters);
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    StandIn::ThrowIfToldToFail("analytics");
    TheCollector().enabled = enabled;
}

void AnalyticsService::LogEvent(const std::string& name, const EventData& parameters) {
    StandIn::ThrowIfToldToFail("analytics");
    if (TheCollector().enabled) StandIn::Record("analytics", name, parameters);
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    StandIn::ThrowIfToldToFail("analytics");
    Collector& collector = TheCollector();
    // The exchange stores the new value and yields the old one, so an unchanged value is not
    // logged again. While collection is off it is not reached, and a value set then is neither
    // kept nor logged.
    if (!collector.enabled || std::exchange(collector.userProperties[name], value) == value) return;
    LogEvent("user_property", {{"name", name}, {"value", value}});
}

void AnalyticsService::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void Attribution::SendEvent(const std::string& name, const std::string& data) {
    StandIn::ThrowIfToldToFail("attribution");
    StandIn::Record("attribution", name, data.empty() ? EventData{} : EventData{{"data", data}});
}

}  // namespace kb
