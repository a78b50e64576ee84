#pragma once

#include "engine/scene/Component.h"

class EnemySeek;
class EnemyShip;
class OrbitAroundObject;
class SpriteBase;

/// Sits on a seeker's sensor. When the player touches that, the ship circles the player for a second, firing, then
/// breaks away and starts seeking again.
class EnemyOrbit : public engine::Component {
public:
    static void Describe(engine::Description<EnemyOrbit>& type);

    void BreakLoop();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Reset();
    void Dodge();

    engine::Handle<OrbitAroundObject> m_OrbitAroundObject;
    engine::Handle<EnemySeek> m_EnemySeek;
    engine::Handle<EnemyShip> m_EnemyShip;
    engine::Handle<SpriteBase> m_SpriteBase;
    float m_DodgeStarted = 0.f;  ///< 0 while it does not dodge.
};
