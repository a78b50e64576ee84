#pragma once

#include "engine/scene/Component.h"

class SpriteBase;

/// Flies a little way in from the right, and then circles there until it is destroyed.
class EnemyCycle : public engine::Component {
public:
    static void Describe(engine::Description<EnemyCycle>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Reset();
    void FlyIn();
    void Circle();
    void Spin();
    float Sense() const { return m_CycleClockwise ? 1.f : -1.f; }

    float m_OrbitSpeed = 50.f;    ///< Degrees a second.
    float m_RotationSpeed = 0.f;  ///< Of a roll about its own x axis, in radians a fiftieth of a second.
    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Vec3 m_CenterPosition;
    float m_CurrentAngle = 0.f;
    bool m_OnScreen = false;
    bool m_EnteringScreen = false;
    bool m_CycleClockwise = true;
};
