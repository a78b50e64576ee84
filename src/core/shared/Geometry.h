#pragma once

#include <span>
#include <vector>

#include "engine/math/Shapes.h"

class SpriteBase;

namespace engine {
class Camera;
class Object;
}  // namespace engine

/// Distances, bearings and steering in the play plane (XY). A bearing is 0 along +x and grows counter-clockwise. Angles
/// are in degrees unless a name says radians.
namespace SharedCode {

enum class Axis { X, Y, Z };

// Distances that ignore depth.
float CalculateDistance2D(engine::Vec3 v1, engine::Vec3 v2);
float GetDistanceFromTarget(const engine::Object& source, const engine::Object& target);
float GetDistanceFromTarget3D(const engine::Object& source, const engine::Object& target);
float GetDistanceFromPosition(const engine::Object& source, engine::Vec3 point);

engine::Vec3 CalculateVelocity(engine::Vec3 target, engine::Vec3 origin, float speed);
/// Drops z after normalising, so it is shorter than `speed` when the points differ in depth.
engine::Vec3 CalculateVelocity2D(engine::Vec3 target, engine::Vec3 origin, float speed);
engine::Vec2 CalculateVelocity2DFromAngle(float radians);
engine::Vec3 CalculateVelocity3DFromAngle(float radians);

// These three give radians.
float CalculateAngleFromVelocity(float right, float up);
float CalculateAngleFromVelocity2D(engine::Vec2 velocity);
float CalculateAngleFromVelocity3D(engine::Vec3 velocity);
/// The bearing of a vector in degrees, from -180 to 180.
float Bearing(engine::Vec3 vector);

constexpr float RadiansToDegrees(float radians) {
    return radians * 57.295776f;
}
constexpr float DegreesToRadians(float degrees) {
    return degrees * 0.017453292f;
}
/// Into 0 to 360, both included.
float WrapDegrees(float degrees);
float WrapRadians(float radians);
/// The shorter way round; never negative.
float CalculateDistanceToAngle(float angleFrom, float angleTo);
/// Turns the short way by at most `maxStep`; gives `target` itself, unwrapped, once it is in reach.
float StepAngle(float current, float target, float maxStep);

/// Turns `destination` about `origin`.
engine::Vec2 CalculateOffsetDestinationFromOriginByRotation(engine::Vec2 origin, engine::Vec2 destination,
                                                            float rotationInDegrees);
engine::Vec3 CalculateOffsetDestinationFromOriginByRotation3(engine::Vec3 origin, engine::Vec3 destination,
                                                             float rotationInDegrees);

// A point on a circle. Angle 0 is straight below the origin.
engine::Vec2 GetCircumferencePoints(float radius, engine::Vec2 origin, float angleInRadians);
engine::Vec3 GetCircumferencePoints3(float radius, engine::Vec3 origin, float rotationInDegrees);
engine::Vec3 GetCircumferencePointsV3(float radius, engine::Vec3 origin, float angleInRadians);

/// One step from `currentAngle` toward the target's bearing.
float CalculateAngleToTarget(engine::Vec3 sourcePosition, float currentAngle, engine::Vec3 targetPosition,
                             float rotationSpeed, float deltaTime);
float CalculateAngleToTarget(engine::Vec3 sourcePosition, float currentAngle, engine::Vec3 targetPosition,
                             float rotationSpeed, float deltaTime, float& targetAngle);

// Each turns the source about z by one step and gives the signed angle by which it still misses. Without a time, the
// frame time is used.
float RotateZTowardsPosition(engine::Object& source, engine::Vec3 targetPosition, float rotationSpeed, float deltaTime);
float RotateZTowardsObject(engine::Object& source, const engine::Object& target, float rotationSpeed);
float RotateZTowardsObject(engine::Object& source, const engine::Object& target, float rotationSpeed, float deltaTime);
float RotateZToDirection(engine::Object& source, engine::Vec3 velocity, float rotationSpeed);
float RotateZToDirection(engine::Object& source, engine::Vec3 velocity, float rotationSpeed, float deltaTime);

/// The signed angle by which the source misses the target.
float CalculateZAngleTowardsPosition(const engine::Object& source, engine::Vec3 targetPosition);
/// The signed angle by which the source would still miss after one step about the axis. Turns nothing.
float RotateAxisTowardsPosition(Axis axis, const engine::Object& source, engine::Vec3 targetPosition,
                                float rotationSpeed, float deltaTime);

void SetXToDirection(engine::Object& source, engine::Vec3 direction);
void SetYToDirection(engine::Object& source, engine::Vec3 direction);
void SetZToDirection(engine::Object& source, engine::Vec3 direction);
engine::Vec3 GetDirectionFromZ(const engine::Object& source);

/// The unit heading that a homing mover takes this frame. `turnSpeed` is in degrees a second.
engine::Vec3 SeekDirectionForVelocityAndTurnSpeed(engine::Vec3 currentVelocity, engine::Vec3 targetPosition,
                                                  engine::Vec3 originPosition, float turnSpeed);

/// Bounces two overlapping sprites off each other. The length of a sprite's scale is both its radius and its mass.
void CalculateRepelPhysics(SpriteBase& thisSprite, SpriteBase& otherSprite);

/// A symmetric fan around `direction`, clockwise side first, with neighbours spread / count apart.
bool GetSpreadVelocities(engine::Vec3 direction, int totalVelocities, float spreadAngleInDegrees,
                         std::span<engine::Vec3> velocities);
std::vector<engine::Vec3> GetSpreadVelocities(engine::Vec3 direction, int totalVelocities, float spreadAngleInDegrees);

/// A world box in screen pixels, with z from -1 to 1. Without a camera, the main camera is used.
engine::Bounds GetBounds2D(const engine::Bounds& bounds, const engine::Camera* camera = nullptr,
                           float boundsPadding = 0.f);

engine::Vec3 Vector3_Multiply(engine::Vec3 v1, engine::Vec3 v2);
/// A component whose divisor is 0 becomes 1.
engine::Vec3 Vector3_Divide(engine::Vec3 v1, engine::Vec3 v2);

/// The roll of a tilted device, from its acceleration in units of gravity.
float GetRollDegreesForInputAcceleration(engine::Vec3 acceleration);

}  // namespace SharedCode
