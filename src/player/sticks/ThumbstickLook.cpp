/*
 * Keeps running angles and rebuilds the rotation from originalRotation, instead of adding small
 * turns to the present one, so that the limits hold over time. OnStart has to record that base
 * before the first frame turns anything.
 */
#include "player/sticks/ThumbstickLook.h"

#include "engine/scene/Description.h"
#include "player/sticks/SteeringKeys.h"

using namespace engine;

ENGINE_COMPONENT(ThumbstickLook);

namespace {

float ClampAngle(float angle, float minimum, float maximum) {
    // Takes off a single turn, so 362 becomes 2 and yaw can go round without end under the default
    // limits of -360 to 360. Angles must not grow by more than a turn in one call.
    if (std::abs(angle) > 360.f) angle -= Sign(angle) * 360.f;
    return Clamp(angle, minimum, maximum);
}

}  // namespace

void ThumbstickLook::Describe(Description<ThumbstickLook>& type) {
    type.Field("axes", &ThumbstickLook::axes);
    type.Field("sensitivityX", &ThumbstickLook::sensitivityX);
    type.Field("sensitivityY", &ThumbstickLook::sensitivityY);
    type.Field("minimumX", &ThumbstickLook::minimumX);
    type.Field("maximumX", &ThumbstickLook::maximumX);
    type.Field("minimumY", &ThumbstickLook::minimumY);
    type.Field("maximumY", &ThumbstickLook::maximumY);
    type.Required("movementStick", &ThumbstickLook::movementStick);
}

Quat ThumbstickLook::TurnX(float amount) {
    rotationX = ClampAngle(rotationX + amount * sensitivityX, minimumX, maximumX);
    return AngleAxis(rotationX, kUp);
}

Quat ThumbstickLook::TurnY(float amount) {
    rotationY = ClampAngle(rotationY + amount * sensitivityY, minimumY, maximumY);
    return AngleAxis(rotationY, -kRight);
}

void ThumbstickLook::OnFrame() {
    const Vec2 stick = movementStick ? movementStick->position : Vec2();
    const bool usesX = axes != RotationAxes::MouseY, usesY = axes != RotationAxes::MouseX;
    // One axis at exactly 1 or -1 is enough to let both turn: a stick at (1, 0.5) adds a full step
    // of yaw and half a step of pitch.
    if ((usesX && std::abs(stick.x) == 1.f) || (usesY && std::abs(stick.y) == 1.f)) {
        Owner().SetLocalRotation(originalRotation * (usesX ? TurnX(stick.x) : Quat()) *
                                 (usesY ? TurnY(stick.y) : Quat()));
    } else if (const float keys = ReadSteeringKeys(true, true).x; keys != 0.f) {
        Owner().SetLocalRotation(originalRotation * TurnX(keys));
    }
}
