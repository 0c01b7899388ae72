/*
 * Shows the time left until a stored moment and tells listeners when it has come. SetPointTime or
 * the preferences supply the moment, CountDown refreshes the text once a second while the object
 * is enabled, and UpdateStatus raises OnTime when it finds no time left. A press after that clears
 * the moment and raises EventIsTime.
 */
#include "ui/ui_time_count_down.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/date_time_converter.h"

namespace kb {

constexpr const char* kOnTimeKey = "countDownStatusOnTime";

UITimeCountDown::UITimeCountDown() {
    OnTime.Subscribe(this, [](DateTime /*time*/) { Log::Info("NOW is the time! Do something!"); });
}

void UITimeCountDown::WhenCreated() {
    if (button) {
        button->onClick.Clear();
        button->onClick.Subscribe(this, &UITimeCountDown::Press);
    }
    if (const auto stored = DateTime::Parse(Preferences::GetString(Name()))) {
        pointTime = *stored;
        Log::Info(pointTime.ToText());
    }
    UpdateStatus();
}

const std::string& UITimeCountDown::CountDownStatusOnTime() {
    const std::string stored = Preferences::GetString(kOnTimeKey, "NOW Action!");
    if (!stored.empty()) countDownStatusOnTime = stored;
    return countDownStatusOnTime;
}

void UITimeCountDown::SetCountDownStatusOnTime(const std::string& value) {
    countDownStatusOnTime = value;
    Preferences::SetString(kOnTimeKey, value);
    Preferences::Save();
}

void UITimeCountDown::SetPointTime(DateTime value) {
    // While no time is set, pointTime equals DateTime{}, so passing that value does nothing.
    if (IsSet() || value == pointTime) return;
    pointTime = value;
    StopAllRoutines();
    // On a disabled object the routine is left for WhenEnabled to start.
    if (IsActiveAndEnabled()) StartRoutine(CountDown());
    Preferences::SetString(Name(), value.ToText());
    Preferences::Save();
}

void UITimeCountDown::ResetTime() {
    pointTime = {};
    UpdateStatus();
}

void UITimeCountDown::Press() {
    if (!IsTime()) return EventIsNotTime.Raise();
    // Forgotten on the device too, so that a restart cannot pay the same time again.
    Preferences::DeleteKey(Name());
    Preferences::Save();
    // Cleared before the event, so that a listener can set the next time at once: SetPointTime
    // ignores a new time while one is set, and clearing afterwards would wipe it.
    ResetTime();
    EventIsTime.Raise();
}

Routine UITimeCountDown::CountDown() {
    // UpdateStatus may have hidden the text while no time was set.
    if (countDownStatus) countDownStatus->object.SetActive(true);
    do {
        UpdateStatus();
        co_await Seconds(1);
    } while (pointTime > WallClock::Now());
}

void UITimeCountDown::UpdateStatus() {
    status = IsSet() ? DateTimeConverter::ToCountDown(pointTime) : "";
    if (countDownStatus)
        countDownStatus->SetText(!status.empty() ? "-" + status : IsSet() ? countDownStatusOnTime : "--");
    if (!status.empty()) return;
    StopAllRoutines();
    if (IsSet()) return OnTime.Raise(pointTime);
    if (countDownStatus && hideStatusIfNotTime) countDownStatus->object.SetActive(false);
}

}  // namespace kb
