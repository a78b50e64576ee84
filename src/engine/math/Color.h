#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Red, green, blue and alpha, nominally 0 to 1 and never clamped.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }

    /// Equal when the squared difference is below 1e-10.
    constexpr bool operator==(Color other) const {
        const Color d = *this - other;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

inline constexpr Color kWhite{1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f};
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

/// `t` is clamped to 0..1.
constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace engine
