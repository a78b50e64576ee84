#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A shot or an asteroid of the bonus game. It flies straight for a few seconds, and is free while it is inactive.
class IsoMiniGame_Projectile : public engine::Component {
public:
    static void Describe(engine::Description<IsoMiniGame_Projectile>& type);

    void Spawn(engine::Vec3 position, engine::Vec3 direction, float speed, float scale);

private:
    void OnCreate() override { m_InitialScale = Owner().LocalScale(); }
    void OnFrame() override;

    float m_SpawnTimeout = 3.f;
    engine::Ref<engine::AudioClip> m_SpawnClip;

    engine::Vec3 m_InitialScale{1.f};
    engine::Vec3 m_Direction;
    float m_Speed = 0.f;
    float m_SpawnTime = 0.f;
};
