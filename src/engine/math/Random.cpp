/*
 * Derives numbers, points and rotations from one 64-bit state that each draw advances. The order
 * and number of draws therefore decide every later result.
 */
#include "engine/math/Random.h"

namespace engine {

std::uint32_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t mixed = m_State += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, and dividing by the largest, 16777215, lets 1 occur.
    return static_cast<float>(Next() >> 8) / 16777215.f;
}

int RandomStream::Range(int min, int max) {
    // Returns without drawing, so the stream does not advance.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: a draw of 2147483648 in Range(0, 6) gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomStream::Range(float from, float to) {
    return from + (to - from) * Value();
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * kPi);
    // The square root keeps points from crowding at the centre, as area grows with the radius
    // squared.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * kPi);
    const float radius = std::sqrt(1.f - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Quat RandomStream::Rotation() {
    // Drawn in its own statement, since C++ leaves the order of arguments open.
    const Vec3 axis = OnUnitSphere();
    return AngleAxis(Range(0.f, 360.f), axis);
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
