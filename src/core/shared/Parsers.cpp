/*
 * Turns text from outside into numbers, flags and dates without ever reporting an error. The
 * numeric parsers and the date parts all go through ParseNumber, which gives nothing unless the
 * whole trimmed text is one number; each caller then puts its own fallback in place. ParseDateTime
 * cuts its text at the first T or blank, and hands the halves to ReadDate and ReadTimeOfDay, which
 * fill one shared DateTime.
 */
#include "core/shared/Parsers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

#include "core/shared/Text.h"

namespace SharedCode {
namespace {

// Overflow counts as failure just as stray characters do, so "99999999999" read as an int gives
// nothing rather than a clipped value.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Only the first text is lowered, so the second must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

/// -1, which is no part of any date, when the text is no number.
int DatePart(std::string_view text) {
    return ParseNumber<int>(text).value_or(-1);
}

// Writes into the time even when it returns false, so the caller must discard the time on failure.
// A dash anywhere selects year-month-day; otherwise the order is month/day/year.
bool ReadDate(std::string_view text, DateTime& time) {
    const bool yearFirst = text.find('-') != text.npos;
    const auto parts = Split(text, yearFirst ? '-' : '/');
    if (parts.size() != 3) return false;
    time.year = DatePart(parts[yearFirst ? 0 : 2]);
    time.month = DatePart(parts[yearFirst ? 1 : 0]);
    time.day = DatePart(parts[yearFirst ? 2 : 1]);
    // Two-digit years are taken only in the slash form: "3/9/14" is 2014.
    if (!yearFirst && parts[2].size() == 2 && time.year >= 0) time.year += 2000;
    // The ranges are checked before the chrono types are built, because those hold a month and a
    // day in a byte and could turn a large number into a valid one. The ok() below then refuses
    // days such as 30 February.
    if (time.year < 1 || time.year > 9999 || time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31)
        return false;
    return (std::chrono::year(time.year) / time.month / time.day).ok();
}

bool ReadTimeOfDay(std::string_view text, DateTime& time) {
    const std::string_view ending = text.substr(text.size() - std::min<std::size_t>(text.size(), 2));
    const bool am = EqualsIgnoringCase(ending, "am"), pm = EqualsIgnoringCase(ending, "pm");
    // The ending has to go before the text is cut at a fraction, or "3:04:05.5 PM" would lose its
    // PM. The blank left in "3:04 " is trimmed by ParseNumber.
    if (am || pm) text.remove_suffix(2);
    // Fractions of a second and the zone are passed over.
    const auto parts = Split(text.substr(0, text.find_first_of(".Z+-")), ':');
    if (parts.size() < 2 || parts.size() > 3) return false;
    time.hour = DatePart(parts[0]);
    time.minute = DatePart(parts[1]);
    time.second = parts.size() == 3 ? DatePart(parts[2]) : 0;
    if (time.hour < 0 || time.hour > (am || pm ? 12 : 23)) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    if (am || pm) time.hour = time.hour % 12 + (pm ? 12 : 0);
    return time.minute >= 0 && time.minute < 60 && time.second >= 0 && time.second < 60;
}

}  // namespace

int ParseInt(std::string_view value) {
    return ParseNumber<int>(value).value_or(0);
}

std::int64_t ParseLong(std::string_view value) {
    return ParseNumber<std::int64_t>(value).value_or(0);
}

float ParseFloat(std::string_view value) {
    std::string digits(value);
    // Commas are removed wherever they stand, so "1,234.5" reads as 1234.5.
    std::erase(digits, ',');
    const float number = ParseNumber<float>(digits).value_or(0.f);
    // from_chars also accepts "inf" and "nan", which are turned into 0 here.
    return std::isfinite(number) ? number : 0.f;
}

bool ParseBool(std::string_view value) {
    return ParseInt(value) > 0 || EqualsIgnoringCase(Trim(value), "true");
}

DateTime ParseDateTime(std::string_view value) {
    value = Trim(value);
    const std::size_t gap = value.find_first_of("T ");
    DateTime time;
    // A bad time spoils a good date too: the result is then the earliest date, not the date at
    // midnight.
    const bool valid =
        ReadDate(value.substr(0, gap), time) && (gap == value.npos || ReadTimeOfDay(value.substr(gap + 1), time));
    return valid ? time : DateTime();
}

}  // namespace SharedCode
