/*
 * Rounds, wraps and steps scalars. The rounding functions all end in TruncateToInt, and the angle
 * functions build on Repeat.
 */
#include "engine/math/Math.h"

#include <limits>

namespace engine {

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // Double holds both int limits exactly; as a float the upper one would round up to 2147483648,
    // which no longer fits.
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(Clamp<double>(value, low, high));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upward: -30 with length 360 gives 330.
    return length == 0.f ? 0.f : value - std::floor(value / length) * length;
}

float PingPong(float value, float length) {
    // For 5 with length 3, Repeat gives 5 and the result is 1.
    return length - std::abs(Repeat(value, length * 2.f) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 is 340, which becomes -20.
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

}  // namespace engine
