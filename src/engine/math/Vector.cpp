/*
 * Works out the vector and rotation results that take more than plain arithmetic, on top of GLM
 * and without keeping state. Normalized() turns a vector too short to have a direction into zero;
 * AngleAxis(), LookRotation() and FromToRotation() test for that and return the identity. Euler()
 * and EulerAngles() are a pair, so a new order of turns in one needs the same change in the other.
 */
#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kLeastLength = 1e-5f;

// Takes -180..180, the range of asin and atan2, so one added turn is enough: -90 becomes 270.
float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * (180.0 / 3.141592653589793));
    // Rounding noise just below zero must not read back as 360.
    if (degrees < -1e-4f) return degrees + 360.f;
    return degrees > 0.f ? degrees : 0.f;
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kLeastLength ? v / length : Vec3();
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0.f)));
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // Without the zero test, a negative step at the target would divide by zero.
    return distance <= maxStep || distance == 0.f ? target : current + (target - current) / distance * maxStep;
}

float Angle(Vec3 a, Vec3 b) {
    if (IsZero(a) || IsZero(b)) return 0.f;
    return std::acos(Clamp(Dot(Normalized(a), Normalized(b)), -1.f, 1.f)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Quat roll = AngleAxis(degrees.z, kForward);
    if (degrees.x == 0.f && degrees.y == 0.f) return roll;
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * roll;
}

Vec3 EulerAngles(Quat rotation) {
    const double x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const double norm = x * x + y * y + z * z + w * w;
    if (norm == 0.0) return {};
    const double sinPitch = 2.0 * (w * x - y * z) / norm;
    if (std::abs(sinPitch) > 0.9999995) {
        // Looking straight up or down, yaw and roll are one turn; yaw takes all of it.
        return {sinPitch > 0.0 ? 90.f : 270.f,
                WrappedDegrees(std::atan2(2.0 * (w * y - x * z), norm - 2.0 * (y * y + z * z))), 0.f};
    }
    return {WrappedDegrees(std::asin(sinPitch)),
            WrappedDegrees(std::atan2(2.0 * (w * y + x * z), norm - 2.0 * (x * x + y * y))),
            WrappedDegrees(std::atan2(2.0 * (w * z + x * y), norm - 2.0 * (x * x + z * z)))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return IsZero(unit) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (IsZero(z)) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or runs along `forward` and gives no sideways axis, so the shortest turn has to
    // do.
    if (IsZero(x)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (IsZero(a) || IsZero(b)) return {};
    // Opposite vectors have no cross product to turn about, so this makes a half turn about a
    // perpendicular; the test on x picks a helper that is not parallel to `a`.
    if (Dot(a, b) < -0.999999f) return AngleAxis(180.f, Cross(a, std::abs(a.x) < 0.9f ? kRight : kUp));
    // Halves the angle without trigonometry: at 90 degrees w and the axis part both have length 1,
    // which normalizes to 0.707 each, the cosine and sine of 45.
    return Normalized(Quat(1.f + Dot(a, b), Cross(a, b)));
}

Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product flips `to`,
    // which gives the short way.
    return Normalized(from * (1.f - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp() clamps the share: with 90 degrees to go, a step of 30 covers a third and one of 180
    // stops at `to`.
    return angle == 0.f ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    return 2.f * std::acos(Clamp01(std::abs(glm::dot(a, b)))) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

}  // namespace engine
