#pragma once

#include "engine/scene/Component.h"

class EnemyShip;

/// Zig-zags across the screen by flipping a sideways velocity at fixed intervals.
class EnemyStrafe : public engine::Component {
public:
    static void Describe(engine::Description<EnemyStrafe>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSpawn();

    engine::Vec3 m_SwitchVelocity;  ///< Sideways. Its length is also the ship's whole speed on screen.
    float m_SwitchDirectionFrequency = 2.f;
    float m_TurnSpeed = 50.f;

    engine::Handle<EnemyShip> m_EnemyShip;
    engine::Vec3 m_Velocity;  ///< Keeps its sign from one life to the next.
    engine::Vec3 m_TargetVelocity;
    float m_LastSwitch = 0.f;
    bool m_Inialized = false;
};
