/*
 * Measures, aims and turns objects in the play plane, and works out bounces, fans of velocities
 * and screen boxes with the same helpers. Two points give a direction, its arc tangent gives a
 * bearing, and StepAngle limits the turn toward that bearing to one step. The functions that turn
 * an object write the new angle to it and return what is left. Nothing is remembered between
 * calls, so a gradual turn needs a call each frame that starts from the angle reached before.
 */
#include "core/shared/Geometry.h"

#include <algorithm>

#include "core/camera/CameraHelper.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "mission/SpriteBase.h"

using namespace engine;

namespace SharedCode {
namespace {

constexpr float kTwoPi = 6.2831855f;
// Sprites part at half the speed at which they met.
constexpr float kRestitution = 0.5f;
// Also the highest valid index, against which a given axis is checked.
constexpr int kZ = static_cast<int>(Axis::Z);

Vec3 Flat(Vec3 v) {
    return {v.x, v.y, 0.f};
}

float Atan2Degrees(float y, float x) {
    return RadiansToDegrees(std::atan2(y, x));
}

float BearingTo(Vec3 target, Vec3 origin) {
    return Bearing(CalculateVelocity2D(target, origin, 1.f));
}

/// A positive whole number of turns gives one full turn, not 0.
float Wrap(float angle, float turn) {
    // Infinity and NaN have no remainder, and a NaN would spread into every angle computed from
    // it.
    if (!std::isfinite(angle)) return 0.f;
    const float rest = std::fmod(angle, turn);
    // The remainder keeps the sign of the angle, so -90 becomes 270. 720 leaves 0 and gives 360,
    // while -360 gives 0.
    return rest < 0.f || (rest == 0.f && angle > 0.f) ? rest + turn : rest;
}

// The result is the new angle minus the bearing, the short way. From 10 toward 90 with a step of
// 30, the object turns to 40 and the result is -50.
float RotateZToBearing(Object& source, float bearing, float maxStep) {
    const float angle = StepAngle(source.EulerAngles().z, bearing, maxStep);
    source.SetEulerAngle(kZ, angle);
    return DeltaAngle(bearing, angle);
}

}  // namespace

float CalculateDistance2D(Vec3 v1, Vec3 v2) {
    return Length(Flat(v1 - v2));
}

float GetDistanceFromTarget(const Object& source, const Object& target) {
    return CalculateDistance2D(source.Position(), target.Position());
}

float GetDistanceFromTarget3D(const Object& source, const Object& target) {
    return GetDistanceFromTarget(source, target);
}

float GetDistanceFromPosition(const Object& source, Vec3 point) {
    return CalculateDistance2D(source.Position(), point);
}

Vec3 CalculateVelocity(Vec3 target, Vec3 origin, float speed) {
    return Normalized(target - origin) * speed;
}

Vec3 CalculateVelocity2D(Vec3 target, Vec3 origin, float speed) {
    // For an offset of (3, 0, 4) and speed 10 the full velocity is (6, 0, 8), and (6, 0, 0) is
    // left. The bearing doesn't change, as x and y shrink alike.
    return Flat(CalculateVelocity(target, origin, speed));
}

Vec2 CalculateVelocity2DFromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec3 CalculateVelocity3DFromAngle(float radians) {
    return {CalculateVelocity2DFromAngle(radians), 0.f};
}

float CalculateAngleFromVelocity(float right, float up) {
    return std::atan2(up, right);
}

float CalculateAngleFromVelocity2D(Vec2 velocity) {
    return CalculateAngleFromVelocity(velocity.x, velocity.y);
}

float CalculateAngleFromVelocity3D(Vec3 velocity) {
    return CalculateAngleFromVelocity(velocity.x, velocity.y);
}

float Bearing(Vec3 vector) {
    return Atan2Degrees(vector.y, vector.x);
}

float WrapDegrees(float degrees) {
    return Wrap(degrees, 360.f);
}

float WrapRadians(float radians) {
    return Wrap(radians, kTwoPi);
}

float CalculateDistanceToAngle(float angleFrom, float angleTo) {
    const float direct = std::abs(WrapDegrees(angleFrom) - WrapDegrees(angleTo));
    // 350 and 20 are 330 apart directly and 30 the other way. 360 and 0, which wrapping keeps
    // apart, come out as 0.
    return std::min(direct, 360.f - direct);
}

float StepAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    // Landing on the target itself stops the angle from swinging around it once the step is larger
    // than the turn left.
    if (std::abs(turn) < maxStep) return target;
    // The sum isn't wrapped: from 350 toward 10 with a step of 15 the result is 365.
    return turn > 0.f ? current + maxStep : turn < 0.f ? current - maxStep : current;
}

Vec2 CalculateOffsetDestinationFromOriginByRotation(Vec2 origin, Vec2 destination, float rotationInDegrees) {
    return Vec2(CalculateOffsetDestinationFromOriginByRotation3({origin, 0.f}, {destination, 0.f}, rotationInDegrees));
}

Vec3 CalculateOffsetDestinationFromOriginByRotation3(Vec3 origin, Vec3 destination, float rotationInDegrees) {
    const Vec3 offset = destination - origin;
    // Splits the offset into angle and length and rebuilds it at the new angle, so (2, 0, 0)
    // turned by 90 becomes (0, 2, 0). The rebuilt offset is flat, which gives the result the
    // origin's z.
    const float angle = DegreesToRadians(rotationInDegrees) + CalculateAngleFromVelocity3D(offset);
    return origin + CalculateVelocity3DFromAngle(angle) * Length(offset);
}

Vec2 GetCircumferencePoints(float radius, Vec2 origin, float angleInRadians) {
    // A quarter turn leads from straight below to the +x side, so points run counter-clockwise as
    // the angle grows.
    return origin + Vec2(std::sin(angleInRadians), -std::cos(angleInRadians)) * radius;
}

Vec3 GetCircumferencePoints3(float radius, Vec3 origin, float rotationInDegrees) {
    return GetCircumferencePointsV3(radius, origin, DegreesToRadians(rotationInDegrees));
}

Vec3 GetCircumferencePointsV3(float radius, Vec3 origin, float angleInRadians) {
    return {GetCircumferencePoints(radius, Vec2(origin), angleInRadians), origin.z};
}

float CalculateAngleToTarget(Vec3 sourcePosition, float currentAngle, Vec3 targetPosition, float rotationSpeed,
                             float deltaTime) {
    return StepAngle(currentAngle, BearingTo(targetPosition, sourcePosition), rotationSpeed * deltaTime);
}

float CalculateAngleToTarget(Vec3 sourcePosition, float currentAngle, Vec3 targetPosition, float rotationSpeed,
                             float deltaTime, float& targetAngle) {
    // This is the full bearing and not the step, so the caller can tell how far the returned angle
    // still is from it.
    targetAngle = BearingTo(targetPosition, sourcePosition);
    return StepAngle(currentAngle, targetAngle, rotationSpeed * deltaTime);
}

float RotateZTowardsPosition(Object& source, Vec3 targetPosition, float rotationSpeed, float deltaTime) {
    return RotateZToBearing(source, BearingTo(targetPosition, source.Position()), rotationSpeed * deltaTime);
}

float RotateZTowardsObject(Object& source, const Object& target, float rotationSpeed) {
    return RotateZTowardsObject(source, target, rotationSpeed, Time::Delta());
}

float RotateZTowardsObject(Object& source, const Object& target, float rotationSpeed, float deltaTime) {
    return RotateZTowardsPosition(source, target.Position(), rotationSpeed, deltaTime);
}

float RotateZToDirection(Object& source, Vec3 velocity, float rotationSpeed) {
    return RotateZToDirection(source, velocity, rotationSpeed, Time::Delta());
}

float RotateZToDirection(Object& source, Vec3 velocity, float rotationSpeed, float deltaTime) {
    return RotateZToBearing(source, Bearing(velocity), rotationSpeed * deltaTime);
}

float CalculateZAngleTowardsPosition(const Object& source, Vec3 targetPosition) {
    // Angle minus bearing, so a source at 30 with its target at 90 gives -60.
    return DeltaAngle(BearingTo(targetPosition, source.Position()), source.EulerAngles().z);
}

float RotateAxisTowardsPosition(Axis axis, const Object& source, Vec3 targetPosition, float rotationSpeed,
                                float deltaTime) {
    const int index = static_cast<int>(axis);
    // An axis cast from another number would index past the three components.
    if (index < 0 || index > kZ) return 0.f;
    const Vec3 u = CalculateVelocity(targetPosition, source.Position(), 1.f);
    // Each angle lies in the plane across its axis: X from z toward y, Y from z toward x, Z from x
    // toward y. Depth is therefore kept in the direction here.
    const Vec3 targets(Atan2Degrees(u.y, u.z), Atan2Degrees(u.x, u.z), Atan2Degrees(u.y, u.x));
    Log::Debug("the angle toward the target is {}", targets[index]);
    return DeltaAngle(targets[index],
                      StepAngle(source.EulerAngles()[index], targets[index], rotationSpeed * deltaTime));
}

void SetXToDirection(Object& source, Vec3 direction) {
    source.SetEulerAngle(static_cast<int>(Axis::X), Atan2Degrees(direction.y, direction.z));
}

void SetYToDirection(Object& source, Vec3 direction) {
    source.SetEulerAngle(static_cast<int>(Axis::Y), Atan2Degrees(direction.z, direction.x));
}

void SetZToDirection(Object& source, Vec3 direction) {
    source.SetEulerAngle(kZ, Bearing(direction));
}

Vec3 GetDirectionFromZ(const Object& source) {
    return CalculateVelocity3DFromAngle(DegreesToRadians(source.EulerAngles().z));
}

Vec3 SeekDirectionForVelocityAndTurnSpeed(Vec3 currentVelocity, Vec3 targetPosition, Vec3 originPosition,
                                          float turnSpeed) {
    // Only the bearing of the current velocity counts. Its speed is not in the result, so a caller
    // that moves by it has to multiply the speed in again.
    const float heading =
        CalculateAngleToTarget(originPosition, Bearing(currentVelocity), targetPosition, turnSpeed, Time::Delta());
    return CalculateVelocity3DFromAngle(DegreesToRadians(heading));
}

void CalculateRepelPhysics(SpriteBase& thisSprite, SpriteBase& otherSprite) {
    const Vec3 apart = Flat(thisSprite.Position() - otherSprite.Position());
    const float distance = Length(apart);
    const float thisMass = Length(thisSprite.Root().LocalScale());
    const float otherMass = Length(otherSprite.Root().LocalScale());
    // Sprites at the same point have no direction to part in, and a mass of 0 would be divided by
    // below.
    if (distance == 0.f || thisMass == 0.f || otherMass == 0.f) return;

    // Only the sign of the overlap survives the normalising. While the sprites overlap, the normal
    // points from the other sprite to this one; with a gap between them it would point the other
    // way, so callers must test for overlap first.
    const Vec3 normal = Normalized(apart * ((thisMass + otherMass - distance) / distance));
    const float parting = Dot(Flat(thisSprite.Direction() - otherSprite.Direction()), normal);
    // A pair already moving apart is left alone. Without this, sprites that still overlap a frame
    // after their bounce would be turned back into each other.
    if (parting > 0.f) return;

    // With masses of 1 and each sprite moving at 1 toward the other, parting is -2 and the impulse
    // 1.5. The directions become 0.5 and -0.5 along the normal, away from each other. A heavier
    // sprite changes less, as each divides by its own mass.
    const Vec3 impulse = normal * (parting * -(1.f + kRestitution) / (1.f / thisMass + 1.f / otherMass));
    thisSprite.SetDirection(thisSprite.Direction() + impulse / thisMass);
    otherSprite.SetDirection(otherSprite.Direction() - impulse / otherMass);
}

bool GetSpreadVelocities(Vec3 direction, int totalVelocities, float spreadAngleInDegrees, std::span<Vec3> velocities) {
    const int count = std::max(totalVelocities, 1);
    const float step = DegreesToRadians(std::abs(spreadAngleInDegrees)) / static_cast<float>(count);
    const float bearing = CalculateAngleFromVelocity3D(direction);
    // A short span cuts off the counter-clockwise end of the fan; the spacing still follows the
    // full count.
    for (int i = 0; i < count && i < std::ssize(velocities); ++i) {
        // Three velocities sit at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5. A spread of
        // 30 over three gives -10, 0 and 10 degrees, so the outer two are 20 apart.
        const float fromMiddle = static_cast<float>(2 * i - (count - 1)) / 2.f;
        velocities[i] = CalculateVelocity3DFromAngle(bearing + fromMiddle * step) * Length(direction);
    }
    return true;
}

std::vector<Vec3> GetSpreadVelocities(Vec3 direction, int totalVelocities, float spreadAngleInDegrees) {
    // A total of 0 or less gives an empty vector: the call below raises its count to 1 but finds
    // no room to write.
    std::vector<Vec3> velocities(std::max(totalVelocities, 0));
    GetSpreadVelocities(direction, totalVelocities, spreadAngleInDegrees, velocities);
    return velocities;
}

Bounds GetBounds2D(const Bounds& bounds, const Camera* camera, float boundsPadding) {
    if (!camera) camera = CameraHelper::MainCamera();
    // With no camera at all the result is a default box, which callers must be ready for.
    if (!camera) return {};
    const Vec2 min(camera->WorldToScreenPoint({Vec2(bounds.Min()), -1.f}));
    const Vec2 max(camera->WorldToScreenPoint({Vec2(bounds.Max()), 1.f}));
    // The padding is added after the projection, so it is in pixels whatever the camera shows.
    return Bounds::FromMinMax({min - boundsPadding, -1.f}, {max + boundsPadding, 1.f});
}

Vec3 Vector3_Multiply(Vec3 v1, Vec3 v2) {
    return v1 * v2;
}

Vec3 Vector3_Divide(Vec3 v1, Vec3 v2) {
    // Zero over zero gives 1 as well: (6, 5, 0) by (2, 0, 4) is (3, 1, 0).
    const auto divide = [](float a, float b) { return b == 0.f ? 1.f : a / b; };
    return {divide(v1.x, v2.x), divide(v1.y, v2.y), divide(v1.z, v2.z)};
}

float GetRollDegreesForInputAcceleration(Vec3 acceleration) {
    // As x goes from -1 to 1, the roll goes from 180 up to 360 here, and from 180 down to 0 when z
    // is not above 0.
    if (acceleration.z > 0.f) return 270.f + 90.f * acceleration.x;
    // An x of exactly 0 is answered before the formula, which would give 90, so a reading of all
    // zeros counts as no roll.
    return acceleration.x == 0.f ? 0.f : 90.f - 90.f * acceleration.x;
}

}  // namespace SharedCode
