#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// Parsers that never fail: a text that does not parse gives 0, false or the earliest date. White space around the
/// text is allowed.
namespace SharedCode {

/// A date and a time of day, in no particular zone. It starts as the earliest there is.
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    auto operator<=>(const DateTime&) const = default;
};

/// Digits with an optional sign, and nothing else.
int ParseInt(std::string_view value);
std::int64_t ParseLong(std::string_view value);
/// Also takes a point, an exponent and commas between groups. The result is always finite.
float ParseFloat(std::string_view value);
/// True for an integer above 0, and for "true" in any letter case.
bool ParseBool(std::string_view value);
inline std::string ParseString(std::string_view value) {
    return std::string(value);
}
/// "2014-03-09" or "3/9/2014", optionally followed by a time such as "T15:04:05" or " 3:04 PM".
DateTime ParseDateTime(std::string_view value);

}  // namespace SharedCode
