#pragma once

#include "engine/scene/Component.h"

class SpriteBase;

/// One flare. It leaves forward, slows, drifts back past the ship, and flickers for the second half of its life.
class FlaresProjectile : public engine::Component {
public:
    static constexpr float mFlickerRate = 0.2f;

    static void Describe(engine::Description<FlaresProjectile>& type);

    /// Reserves it at the ship, where it is a decoy already; it leaves after `spawnDelay` seconds of scene time.
    void QueueSpawn(float duration, engine::Vec3 direction, float spawnDelay);
    SpriteBase& Sprite() const { return *m_SpriteBase; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void SpawnFlare();

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Vec3 m_InitialDirection;
    float m_Duration = 0.f;
    float m_StartTime = 0.f;
    float m_LastFlicker = 0.f;
    bool m_FlickerOn = false;
};
