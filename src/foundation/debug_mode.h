#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class Button;
class Text;
class Toggle;

using DebugModeEvent = Event<>;

// The program-wide debug switch and the in-game log console. The switch is stored under the object's name.
class DebugMode : public Component {
public:
    static inline Handle<DebugMode> instance;
    static inline bool isDebugMode = false;
    // Raised whenever the switch is set, changed or not.
    static inline Event<bool> OnDebugModeChanged;
    // The time stamp of a line: a pattern of DateTime, with "tt" for AM or PM.
    static inline std::string datePatt = "hh:mm:ss tt";
    // The console's lines, newest first.
    static inline std::vector<std::string> events;
    static inline bool IsAuto = false;

    static bool IsDebugMode() { return isDebugMode; }
    static void SetIsDebugMode(bool value);
    // To the engine's log, and to the console when there is one, whatever the switch says. Main thread only.
    static void Log(std::string_view log, bool isError = false);
    static void LogError(std::string_view log) { Log(log, true); }

    Handle<Toggle> debugModeToggle;
    // The hidden button: ten presses turn the switch on.
    Handle<Button> buttonDebugModeButton;
    DebugModeEvent debugModeIsOnEvent;
    DebugModeEvent debugModeIsOffEvent;
    // Active exactly while the switch is on.
    std::vector<Handle<SceneObject>> debugGroup;
    Handle<Button> sendDebugButton;
    Handle<Toggle> showLogPanelToggle;
    Handle<SceneObject> logPanel;
    Handle<Text> textLog;
    int eventsDebugShow = 20;
    int showDebugModeCount = 0;

    void ShowDebugMode();
    void ShowLogPanel(bool isOn);
    void SendDebugMode();
    void SwitchAutoPlay();
    void SetLog(bool clear);
    std::string logData() const;
    void DebugChanged(bool isOn);

    void WhenCreated() override;

private:
    void ShowSwitch(bool isOn);
    void Remember(std::string_view log, bool isError);
};

}  // namespace kb
