#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalMilliseconds() const { return TotalSeconds() * 1000; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    // The fields of a clock face, with the span's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    // Runs of d, h, m, s and f are the fields, without sign: "hh:mm:ss".
    std::string ToText(std::string_view pattern) const;
    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar time in ticks since 1 January of the year 1, in no particular zone.
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    // Reads "MM/dd/yyyy" or "yyyy-MM-dd", then an optional "HH:mm" or "HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % (86400 * TimeSpan::kTicksPerSecond)}; }
    // Midnight at the start of the day.
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    double UnixSeconds() const;

    DateTime AddSeconds(double seconds) const { return {ticks + TimeSpan::FromSeconds(seconds).ticks}; }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    // Runs of y, M, d, H, h (12-hour), m, s and f are the fields.
    std::string ToText(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    auto operator<=>(const DateTime&) const = default;
};

inline TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
inline DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b.ticks}; }

// The date and time of day. It is the system's until it is pinned; a pinned clock moves only with the frames and with
// Advance, and its zone is UTC. Any thread may read it.
namespace WallClock {

DateTime Now();
DateTime UtcNow();
void Pin(DateTime now);
void Unpin();
bool IsPinned();
// Does nothing to the system's clock.
void Advance(TimeSpan span);

}  // namespace WallClock
}  // namespace kb
