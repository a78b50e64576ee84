#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Math.h"

/// Space is left-handed: x right, y up, z away from the viewer. Vectors start as zero, rotations and matrices as the
/// identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SquaredLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
/// The game's equality of vectors: the squared difference is below 1e-10.
inline bool Near(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) < 1e-10f;
}
inline bool IsZero(Vec3 v) {
    return Near(v, Vec3());
}

/// Zero for a vector of length 1e-5 or less.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampLength(Vec3 v, float maxLength);
/// `t` is clamped to 0..1.
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Unsigned, in degrees; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y, in degrees. A positive z angle turns +x toward +y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The angles that Euler() would turn into this rotation, each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`, with +y as near `up` as can be. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Normalized(Quat rotation);
/// Both take the short way round and clamp `t` to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
}

}  // namespace engine
