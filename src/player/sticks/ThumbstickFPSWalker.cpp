/*
 * WantedDirection turns the stick or the keys into a direction on the ground plane, and OnFrame
 * turns that into a velocity for the CharacterController. The result of each Move decides whether
 * the next frame may steer again.
 */
#include "player/sticks/ThumbstickFPSWalker.h"

#include "engine/scene/Description.h"
#include "player/sticks/SteeringKeys.h"

using namespace engine;

ENGINE_COMPONENT(ThumbstickFPSWalker);

void ThumbstickFPSWalker::Describe(Description<ThumbstickFPSWalker>& type) {
    type.Needs<CharacterController>();
    type.Field("speed", &ThumbstickFPSWalker::speed);
    type.Field("jumpSpeed", &ThumbstickFPSWalker::jumpSpeed);
    type.Field("gravity", &ThumbstickFPSWalker::gravity);
    type.Field("sensitivityX", &ThumbstickFPSWalker::sensitivityX);
    type.Field("sensitivityZ", &ThumbstickFPSWalker::sensitivityZ);
    type.Field("strafe", &ThumbstickFPSWalker::strafe);
    type.Required("movementStick", &ThumbstickFPSWalker::movementStick);
}

Vec3 ThumbstickFPSWalker::WantedDirection() const {
    const Vec2 stick = movementStick ? movementStick->position : Vec2();
    const Vec2 wanted =
        stick == Vec2() ? ReadSteeringKeys(true, true) * sensitivityZ : stick * Vec2(sensitivityX, sensitivityZ);
    return {strafe ? wanted.x : 0.f, 0.f, wanted.y};
}

void ThumbstickFPSWalker::OnFrame() {
    // Assigning the whole vector also drops the fall speed gathered in the air.
    if (grounded) moveDirection = Owner().Rotation() * WantedDirection() * speed;
    if (IsZero(moveDirection)) return;
    // Delta enters twice, for speed and then for distance: at gravity 20 and 0.02 s, y changes by
    // 0.4 and the step by 0.008.
    moveDirection.y -= gravity * Time::Delta();
    grounded = Owner().Get<CharacterController>()->Move(moveDirection * Time::Delta());
}
