/*
 * Keeps a notification's claim time in step with its text form and a stored preference, and turns
 * the record to and from JSON. Claim checks and paid marks both go through TimeClamp, which first
 * restores an unset Timer.
 */
#include "services/noti_data.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace kb {

std::string ToText(NotifiId id) {
    // A value outside the table becomes its number, so 7 gives "7".
    const auto found = std::ranges::find(kNotifiIds, id, &NamedNotifiId::id);
    return found == std::end(kNotifiIds) ? std::to_string(static_cast<int>(id)) : found->name;
}

NotiData::NotiData(NotifiId id, RewardType rewardType, int rewardValue, DateTime timeClamp, const std::string& title,
                   const std::string& message)
    : id(id),
      title(title.empty() ? "Hourly Gift" : title),
      message(message.empty() ? "Check it now!" : message),
      rewardType(rewardType),
      rewardValue(rewardValue) {
    // Creating a record this way overwrites the claim time stored for the same id.
    SetTimeClamp(timeClamp);
}

DateTime NotiData::TimeClamp() {
    if (id == NotifiId::Timer && timeClamp == DateTime{}) RestoreTimer();
    time = timeClamp.ToText();
    return timeClamp;
}

void NotiData::RestoreTimer() {
    const DateTime now = WallClock::Now();
    const std::string stored = Preferences::GetString(ToText(id));
    // With nothing stored, the timer starts five minutes from now. An unreadable moment, or one
    // more than a day old, starts a new wait of the record's own hour and minute.
    if (stored.empty()) return SetTimeClamp(now.AddMinutes(5));
    const std::optional<DateTime> moment = DateTime::Parse(stored);
    if (!moment || *moment < now.AddDays(-1)) return SetTimeClamp(now.AddHours(hour).AddMinutes(minute));
    timeClamp = *moment;
}

void NotiData::SetTimeClamp(DateTime moment) {
    timeClamp = moment;
    time = moment.ToText();
    Preferences::SetString(ToText(id), time);
    Preferences::Save();
}

bool NotiData::IsCanClamp() {
    const DateTime moment = TimeClamp();
    const DateTime now = WallClock::Now();
    // Both ends count: a claim time of Monday 10:00 can be claimed until Tuesday 10:00 inclusive.
    if (moment < now.AddDays(-1)) {
        Log::Info(name + " is Expired");
        return false;
    }
    if (moment > now) return false;
    Log::Info(name + " is CanClamp");
    return true;
}

namespace {
std::string PaidKey(NotifiId id) { return ToText(id) + "Paid"; }
}  // namespace

// The mark holds the claim time that was paid, so setting a new claim time makes the record unpaid
// without clearing anything.
bool NotiData::WasPaid() { return Preferences::GetString(PaidKey(id)) == TimeClamp().ToText(); }

void NotiData::MarkPaid() { Preferences::SetString(PaidKey(id), TimeClamp().ToText()); }

std::string NotiData::ToJson() const {
    const nlohmann::ordered_json json = {
        {"name", name},     {"id", id},     {"title", title},           {"message", message},        {"hour", hour},
        {"minute", minute}, {"time", time}, {"rewardType", rewardType}, {"rewardValue", rewardValue}};
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

NotiData NotiData::FromJson(const std::string& json) {
    const auto object = nlohmann::json::parse(json);
    const auto read = [&](const char* key, auto& field) {
        const auto value = object.find(key);
        // Rejects numbers such as 3000000000 before they are narrowed to int. A missing key keeps
        // the field's default.
        if (value != object.end() && value->is_number() &&
            std::abs(value->get<double>()) > std::numeric_limits<int>::max()) {
            throw std::out_of_range(fmt::format("The number {} is too large.", key));
        }
        field = object.value(key, field);
    };
    NotiData data;
    read("name", data.name);
    read("id", data.id);
    read("title", data.title);
    read("message", data.message);
    read("hour", data.hour);
    read("minute", data.minute);
    read("time", data.time);
    read("rewardType", data.rewardType);
    read("rewardValue", data.rewardValue);
    return data;
}

}  // namespace kb
