#pragma once

#include <cmath>

/// Scalar helpers. Angles are in degrees unless a name says radians.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

/// Tests the low bound first, so crossed bounds are allowed.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value < 0.f ? -1.f : 1.f;
}

/// Toward zero. Saturates, and gives 0 for not-a-number, where a plain cast would be undefined.
int TruncateToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxStep);

/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float current, float target, float maxStep);

}  // namespace engine
