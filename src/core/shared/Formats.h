#pragma once

#include <cstdint>
#include <string>

#include "core/shared/Parsers.h"

/// Numbers and dates as text, the same in every locale.
namespace SharedCode {

/// No decimals, halves rounded away from zero, commas between thousands: "1,250".
std::string FormatWhole(std::int64_t value);
std::string FormatWhole(float value);
inline std::string FormatWhole(int value) {
    return FormatWhole(std::int64_t{value});
}
/// Like FormatWhole with that many decimals: "1,250.50".
std::string FormatDecimals(float value, int decimals = 2);
/// For storage and the service: up to 7 significant digits, as in "95.25", "3" and "1.234568E+07".
std::string FormatFloat(float value);
/// For the player: the shortest form without the noise of float arithmetic, so 54.999996 gives "55".
std::string FormatShortest(float value);

/// "3:04:05 PM".
std::string FormatLongTime(const DateTime& time);
/// "3/9/2014 3:04:05 PM".
std::string FormatDateTime(const DateTime& time);
/// "Sunday, March 9, 2014 3:04:05 PM".
std::string FormatFullDateTime(const DateTime& time);
/// The device's clock.
DateTime LocalNow();

}  // namespace SharedCode
