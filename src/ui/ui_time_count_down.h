#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/scene_object.h"

namespace kb {

class Button;
class Text;

// A button that counts down to a time, which is kept in the preferences under its object's name.
class UITimeCountDown : public Component {
public:
    UITimeCountDown();

    Handle<Text> countDownStatus;
    std::string countDownStatusOnTime = "NOW Action!";
    bool hideStatusIfNotTime = true;
    Handle<Button> button;
    // A press before the time, and one at or after it.
    Event<> EventIsNotTime, EventIsTime;
    Event<DateTime> OnTime;
    // The last answer of IsTime, and the time left at the last refresh.
    bool isTime = false;
    std::string status;

    // One stored text for all countdowns.
    const std::string& CountDownStatusOnTime();
    void SetCountDownStatusOnTime(const std::string& value);

    // DateTime{} is unset. A time that is set is not replaced until ResetTime or a press has cleared it. A press on
    // time clears the stored time as well.
    DateTime PointTime() const { return pointTime; }
    void SetPointTime(DateTime value);
    void SetTimeInSeconds(double seconds) { SetPointTime(WallClock::Now().AddSeconds(seconds)); }
    void SetTimeInMinutes(double minutes) { SetPointTime(WallClock::Now().AddMinutes(minutes)); }
    void SetTimeInHours(double hours) { SetPointTime(WallClock::Now().AddHours(hours)); }
    bool IsTime() { return isTime = IsSet() && pointTime <= WallClock::Now(); }
    void SetIsTime(bool value) { isTime = value; }
    // The stored time stays.
    void ResetTime();
    void UpdateStatus();

    void WhenCreated() override;
    void WhenEnabled() override { StartRoutine(CountDown()); }
    void WhenDisabled() override { StopAllRoutines(); }

private:
    bool IsSet() const { return pointTime != DateTime{}; }
    void Press();
    Routine CountDown();

    DateTime pointTime;
};

}  // namespace kb
