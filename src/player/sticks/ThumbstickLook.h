#pragma once

#include "player/sticks/Joystick.h"

/// Turns its object by a joystick that is pushed all the way, or else by the keys. Angles are in degrees, and each
/// frame adds its sensitivity.
class ThumbstickLook : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    static void Describe(engine::Description<ThumbstickLook>& type);

private:
    void OnStart() override { originalRotation = Owner().LocalRotation(); }
    void OnFrame() override;
    engine::Quat TurnX(float amount);
    engine::Quat TurnY(float amount);

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 2.f, sensitivityY = 1.f;
    float minimumX = -360.f, maximumX = 360.f;
    float minimumY = -60.f, maximumY = 60.f;
    engine::Handle<Joystick> movementStick;

    float rotationX = 0.f, rotationY = 0.f;
    engine::Quat originalRotation;
};
