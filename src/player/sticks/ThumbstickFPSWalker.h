#pragma once

#include "engine/physics/CharacterController.h"
#include "player/sticks/Joystick.h"

/// Walks its object by a joystick, or by the keys while that is at rest. In the air it keeps its course and falls.
class ThumbstickFPSWalker : public engine::Component {
public:
    static void Describe(engine::Description<ThumbstickFPSWalker>& type);

private:
    void OnFrame() override;
    engine::Vec3 WantedDirection() const;

    float speed = 6.f;
    float jumpSpeed = 8.f;  ///< Kept for scenes that set it: the walker does not jump.
    float gravity = 20.f;
    float sensitivityX = 1.f, sensitivityZ = 1.f;
    bool strafe = true;
    engine::Handle<Joystick> movementStick;

    engine::Vec3 moveDirection;
    bool grounded = true;
};
