/*
 * Keeps a program-wide debug switch and a capped list of log lines, and shows both through the
 * scene's console component. WhenCreated makes the component the instance, connects its controls
 * and restores the stored switch. SetIsDebugMode sets the static value and raises the event first;
 * only with an instance does it go on to update the objects and store the setting. Log likewise
 * writes to the engine's log first and touches the console only if there is one.
 */
#include "foundation/debug_mode.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/attempt.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/preferences.h"
#include "match/game_core_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

constexpr int kPressesToTurnOn = 10;

const ResetWithScene reset(DebugMode::isDebugMode, DebugMode::events, DebugMode::IsAuto);

std::string TimeStamp() {
    const DateTime now = WallClock::Now();
    // Hour 0 counts as AM and hour 12 as PM.
    return Replace(now.ToText(DebugMode::datePatt), "tt", now.Hour() < 12 ? "AM" : "PM");
}

}  // namespace

void DebugMode::WhenCreated() {
    instance = this;
    if (showLogPanelToggle) {
        showLogPanelToggle->onValueChanged.Subscribe(this, &DebugMode::ShowLogPanel);
    } else {
        kb::Log::Warning("[UILog] showLogPanel is NULL");
    }
    if (sendDebugButton) {
        sendDebugButton->onClick.Subscribe(this, &DebugMode::SendDebugMode);
    } else {
        kb::Log::Warning("[UILog] sendDebugButton is NULL");
    }
    if (buttonDebugModeButton) {
        buttonDebugModeButton->onClick.Subscribe(this, &DebugMode::ShowDebugMode);
    } else {
        kb::Log::Warning("[UILog] buttonDebugModeButton is NULL");
    }
    if (!debugModeToggle) return;
    // Only a stored 1 turns the switch on. Restoring comes before the subscription, so setting the
    // toggle here does not call back into SetIsDebugMode.
    SetIsDebugMode(Preferences::GetInt(Name()) == 1);
    debugModeToggle->onValueChanged.Subscribe(this, SetIsDebugMode);
}

void DebugMode::SetIsDebugMode(bool value) {
    isDebugMode = value;
    OnDebugModeChanged.Raise(value);
    if (!instance) return;
    instance->ShowSwitch(value);
    Preferences::SetInt(instance->Name(), value ? 1 : 0);
    Preferences::Save();
}

void DebugMode::ShowSwitch(bool isOn) {
    (isOn ? debugModeIsOnEvent : debugModeIsOffEvent).Raise();
    if (debugModeToggle) {
        debugModeToggle->SetIsOn(isOn);
        // The toggle shows only while the switch is on, so it serves to turn debug mode off;
        // ShowDebugMode is the way on.
        debugModeToggle->object.SetActive(isOn);
    }
    DebugChanged(isOn);
}

void DebugMode::DebugChanged(bool isOn) {
    for (const Handle<SceneObject>& member : debugGroup) {
        if (member) member->SetActive(isOn);
    }
}

void DebugMode::ShowDebugMode() {
    // The count is not set back, so the tenth press and each later one turn the switch on.
    if (++showDebugModeCount < kPressesToTurnOn) return;
    UIToast::ShowLoading("Debug mode is show!", 3);
    SetIsDebugMode(true);
}

void DebugMode::Log(std::string_view log, bool isError) {
    // Inside this class a bare Log means the member function, hence the full name.
    kb::Log::Write(isError ? LogLevel::Error : LogLevel::Info, log);
    if (!instance) return;
    Attempt("[UILog] : ", [&] {
        instance->Remember(log, isError);
        instance->SetLog(false);
    });
}

void DebugMode::Remember(std::string_view log, bool isError) {
    if (isError) {
        const std::string separator = "--------------------\n";
        // An error takes three places in the list, and the separators count towards
        // eventsDebugShow.
        events.insert(events.begin(), {separator, fmt::format("{} - [ERROR] - {}\n", TimeStamp(), log), separator});
    } else {
        events.insert(events.begin(), fmt::format("{} - {}\n", TimeStamp(), log));
    }
    // The newest lines are in front, so cutting the end drops the oldest. The min stops resize
    // from padding a short list with empty lines, and a negative limit counts as 0.
    events.resize(std::min(events.size(), static_cast<std::size_t>(std::max(eventsDebugShow, 0))));
}

std::string DebugMode::logData() const {
    std::string text;
    for (const std::string& entry : events) text += entry;
    return text;
}

void DebugMode::SetLog(bool clear) {
    if (clear) events.clear();
    textLog->SetText(logData());
}

void DebugMode::ShowLogPanel(bool isOn) {
    logPanel->SetActive(isOn);
    // Closing the panel also empties the list, while opening it only refreshes the text.
    SetLog(!isOn);
}

void DebugMode::SendDebugMode() { UIManager::Share("LogData", "LogData", logData(), "", "image/png"); }

void DebugMode::SwitchAutoPlay() {
    IsAuto = !IsAuto;
    GameCoreManager::SetIsAuto(IsAuto);
    UIToast::ShowNotice(fmt::format("Auto play is turned {}!", IsAuto ? "ON" : "OFF"));
}

}  // namespace kb
