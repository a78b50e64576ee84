/*
 * Writes numbers and dates with fixed separators and English names. Numbers for display are first
 * rounded to plain decimal text, and commas go in last, since that step looks for the decimal
 * point in finished text. The date forms nest: each longer one ends with the time of day from the
 * same function.
 */
#include "core/shared/Formats.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "engine/platform/Clock.h"

namespace SharedCode {
namespace {

/// Puts commas into the whole part of a plain decimal text.
std::string Grouped(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works from the right, so a new comma never shifts a place still to come. In "-123456.5" one
    // goes in at 4, and the loop stops there because no comma may follow the sign.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3;)
        number.insert(end -= 3, 1, ',');
    return number;
}

/// Halves go away from zero, also those that the float holds as a hair less, such as 2.675.
std::string Rounded(float value, int decimals) {
    const double scale = std::pow(10., decimals);
    // 2.675 times 100 is held as about 267.499995; the hair of 0.000016 lifts it over the half,
    // giving 2.68. The cap of 0.01 keeps large values from being pushed up noticeably.
    const double hair = std::copysign(std::min(std::abs(value * scale) * 6e-8, 0.01), value);
    const double rounded = std::round(value * scale + hair) / scale;
    // Replaces a negative zero, so -0.3 without decimals gives "0" and not "-0".
    return fmt::format("{:.{}f}", rounded == 0. ? 0. : rounded, decimals);
}

}  // namespace

std::string FormatWhole(std::int64_t value) {
    return Grouped(std::to_string(value));
}

std::string FormatWhole(float value) {
    return FormatDecimals(value, 0);
}

std::string FormatDecimals(float value, int decimals) {
    return Grouped(Rounded(value, decimals));
}

std::string FormatFloat(float value) {
    return fmt::format("{:.7G}", value == 0.f ? 0.f : value);
}

std::string FormatShortest(float value) {
    std::string text = Rounded(value, 3);
    // The three decimals are always written, so the zeros of a whole number are out of reach:
    // "100.000" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatLongTime(const DateTime& time) {
    // Hours 0 and 12 both give 12, and 13 gives 1.
    return fmt::format("{}:{:02}:{:02} {}", (time.hour + 11) % 12 + 1, time.minute, time.second,
                       time.hour < 12 ? "AM" : "PM");
}

std::string FormatDateTime(const DateTime& time) {
    return fmt::format("{}/{}/{} {}", time.month, time.day, time.year, FormatLongTime(time));
}

std::string FormatFullDateTime(const DateTime& time) {
    using namespace std::chrono;
    constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    const year_month_day date = year(time.year) / time.month / time.day;
    // Ends only as long as a default DateTime is a valid date. Past this check the month is a
    // valid index too.
    if (!date.ok()) return FormatFullDateTime({});
    return fmt::format("{}, {} {}, {:04} {}", kDays[weekday(sys_days(date)).c_encoding()], kMonths[time.month - 1],
                       time.day, time.year, FormatLongTime(time));
}

DateTime LocalNow() {
    const std::tm now = engine::Clock::LocalTime();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

}  // namespace SharedCode
