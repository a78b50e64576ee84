#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace SharedCode {

/// The nearest int. Sums of stored numbers go through this, since a stored number may be anything.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
    return Saturate(a + b);
}

}  // namespace SharedCode
