#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace kb {

// The names are also preference keys and the plug-in's record names.
enum class NotifiId {
    Timer = 0,
    HappyTimeEvening = 1,
    RemiderOne = 2,
    RemiderTwo = 3,
    RemiderThree = 4,
    LiveIsFull = 5,
    Cloud = 6,
    Unlock_1 = 11,
    Unlock_2 = 12,
    Unlock_3 = 13,
    Unlock_4 = 14,
    BuffDamage = 15,
    BuffHealth = 16,
    BuffWeapon = 17
};
std::string ToText(NotifiId id);

struct NamedNotifiId {
    NotifiId id;
    const char* name;
};
// In order of value.
inline constexpr NamedNotifiId kNotifiIds[] = {
    {NotifiId::Timer, "Timer"},
    {NotifiId::HappyTimeEvening, "HappyTimeEvening"},
    {NotifiId::RemiderOne, "RemiderOne"},
    {NotifiId::RemiderTwo, "RemiderTwo"},
    {NotifiId::RemiderThree, "RemiderThree"},
    {NotifiId::LiveIsFull, "LiveIsFull"},
    {NotifiId::Cloud, "Cloud"},
    {NotifiId::Unlock_1, "Unlock_1"},
    {NotifiId::Unlock_2, "Unlock_2"},
    {NotifiId::Unlock_3, "Unlock_3"},
    {NotifiId::Unlock_4, "Unlock_4"},
    {NotifiId::BuffDamage, "BuffDamage"},
    {NotifiId::BuffHealth, "BuffHealth"},
    {NotifiId::BuffWeapon, "BuffWeapon"},
};

enum class RewardType { Coin, Diamond, LiveInfinite, Lives, Skin, Weapon, Stage };
enum class NotiImportance { NONE, MIN, LOW, DEFAULT, HIGH, UNSPECIFIED = -1000 };

// One local notification and the reward that it carries.
class NotiData {
public:
    NotiData() = default;
    NotiData(NotifiId id, RewardType rewardType, int rewardValue, DateTime timeClamp, const std::string& title = "",
             const std::string& message = "");

    std::string name;
    NotifiId id = NotifiId::Timer;
    std::string title = "Let's play!";
    std::string message = "Free gift available! Check it!";
    int hour = 0;
    int minute = 0;
    std::string time = "01/01/1999 00:00:00";
    RewardType rewardType = RewardType::Coin;
    int rewardValue = 30;

    // The moment from which the reward may be claimed. Setting it writes the preference named after the id.
    DateTime TimeClamp();
    void SetTimeClamp(DateTime moment);
    // From the claim time until a day after it.
    bool IsCanClamp();
    // Whether the reward of this very record, by its id and claim time, has been paid on this device. The mark is a
    // preference, saved with the game data.
    bool WasPaid();
    void MarkPaid();

    std::string ToJson() const;
    // Leaves the claim time unset. Throws for malformed text.
    static NotiData FromJson(const std::string& json);

private:
    void RestoreTimer();

    DateTime timeClamp;
};

}  // namespace kb
