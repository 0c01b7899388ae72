/*
 * Converts between ticks, calendar fields, Unix seconds and text, and keeps the wall clock.
 * Calendar work is left to std::chrono, whose days count from 1970, so kUnixEpochDay is added or
 * subtracted at each crossing. Both ToText methods run on FillFields and differ in the function
 * that turns a pattern letter into a number. The clock is one atomic tick count, where kUnpinned
 * means that the system's time applies.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/core/format.h"

namespace kb {
namespace {

constexpr std::int64_t kTicksPerDay = 86400 * TimeSpan::kTicksPerSecond;
// Days from 1 January of the year 1 to 1 January 1970.
constexpr std::int64_t kUnixEpochDay = 719162;
constexpr std::int64_t kUnpinned = -1;

std::atomic<std::int64_t> pinnedTicks = kUnpinned;

std::chrono::year_month_day Calendar(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.ticks / kTicksPerDay - kUnixEpochDay));
}

// Replaces each run of a letter that `field` knows by its value, padded to the run's length.
std::string FillFields(std::string_view pattern, const std::function<std::optional<std::int64_t>(char, int)>& field) {
    std::string text;
    while (!pattern.empty()) {
        // The search finds nothing when the run reaches the pattern's end, and the minimum then
        // gives the whole length.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (const auto value = field(pattern[0], static_cast<int>(run))) {
            // The run's length is a least width, so a longer value is not cut: 12 hours under "H"
            // gives "12".
            text += fmt::format("{:0{}}", *value, run);
        } else if (pattern[0] != '\\') {
            // Unknown letters and punctuation are copied, while a backslash is dropped: "hh\:mm"
            // gives "05:07".
            text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

std::optional<std::int64_t> ClockField(TimeSpan span, char letter, int width) {
    if (letter == 'H' || letter == 'h') return span.Hours();
    if (letter == 'm') return span.Minutes();
    if (letter == 's') return span.Seconds();
    if (letter != 'f') return {};
    // Keeps the first `width` of the seven decimals of a second: 1234567 ticks at width 3 are
    // divided by 10000, which gives 123.
    return span.ticks % TimeSpan::kTicksPerSecond / std::llround(std::pow(10, 7 - std::min(width, 7)));
}

std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const auto number = ParseInt(piece);
        // An empty list stands for failure; Parse rejects it by its size.
        if (!number || *number < 0) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kTenThousandYears = 3.2e11;  // Keeps sums with any date within 64 bits.
    // The limit comes to 3.2e18 ticks, against about 9.2e18 that 64 bits hold.
    return {std::llround(std::clamp(seconds, -kTenThousandYears, kTenThousandYears) * kTicksPerSecond)};
}

std::string TimeSpan::ToText(std::string_view pattern) const {
    const TimeSpan length{std::abs(ticks)};
    return FillFields(pattern, [&](char letter, int width) -> std::optional<std::int64_t> {
        if (letter == 'd') return length.Days();
        return ClockField(length, letter, width);
    });
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // The month must be from 1 to 12. A day past the month's end runs into the next: 30 February
    // 2023 becomes 2 March.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const DateTime midnight{(date.time_since_epoch().count() + kUnixEpochDay) * kTicksPerDay};
    return midnight.AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{kUnixEpochDay * kTicksPerDay}.AddSeconds(seconds);
}

double DateTime::UnixSeconds() const { return (*this - FromUnixSeconds(0)).TotalSeconds(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    const std::size_t gap = text.find_first_of(" T");
    const bool yearFirst = Contains(text.substr(0, gap), "-");
    std::vector<int> date = Numbers(text.substr(0, gap), yearFirst ? '-' : '/');
    std::vector<int> time = gap == text.npos ? std::vector{0, 0} : Numbers(text.substr(gap + 1), ':');
    if (date.size() != 3 || time.size() < 2 || time.size() > 3) return {};
    // Brings the year to the front: {12, 31, 2024} becomes {2024, 12, 31}.
    if (!yearFirst) std::rotate(date.begin(), date.end() - 1, date.end());
    // Missing seconds become 0. This has to follow the size check, which it would otherwise
    // satisfy for a list of any length.
    time.resize(3);
    // Comes before the chrono check because chrono's month and day need only hold values up to
    // 255, so a larger number might wrap into a valid one.
    if (date[0] < 1 || date[0] > 9999 || date[1] > 12 || date[2] > 31) return {};
    // Catches a zero month or day, and days that the month lacks, such as 30 February.
    if (!(std::chrono::year(date[0]) / date[1] / date[2]).ok()) return {};
    if (time[0] > 23 || time[1] > 59 || time[2] > 59) return {};
    return From(date[0], date[1], date[2], time[0], time[1], time[2]);
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }

std::string DateTime::ToText(std::string_view pattern) const {
    return FillFields(pattern, [&](char letter, int width) -> std::optional<std::int64_t> {
        if (letter == 'y') return width <= 2 ? Year() % 100 : Year();
        if (letter == 'M') return Month();
        if (letter == 'd') return Day();
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        if (letter == 'h') return (Hour() + 11) % 12 + 1;
        return ClockField(TimeOfDay(), letter, width);
    });
}

namespace WallClock {

DateTime UtcNow() {
    // Read once into a local, so that an Unpin on another thread cannot slip in between the test
    // and the return.
    if (const std::int64_t ticks = pinnedTicks; ticks != kUnpinned) return {ticks};
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

DateTime Now() {
    if (IsPinned()) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the seconds east of UTC at this moment, daylight saving included: 3600 for
    // UTC+1.
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Pin(DateTime now) { pinnedTicks = now.ticks; }
void Unpin() { pinnedTicks = kUnpinned; }
bool IsPinned() { return pinnedTicks != kUnpinned; }

void Advance(TimeSpan span) {
    if (IsPinned()) pinnedTicks += span.ticks;
}

}  // namespace WallClock
}  // namespace kb
