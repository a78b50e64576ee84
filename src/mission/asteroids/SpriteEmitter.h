#pragma once

#include "engine/scene/Component.h"

/// A timer that runs through random intervals of scene time. It places nothing.
class SpriteEmitter : public engine::Component {
public:
    static void Describe(engine::Description<SpriteEmitter>& type);

    void ResetSpawn();

private:
    void OnStart() override { ResetSpawn(); }
    void OnFrame() override;

    float m_minSpawnTime = 1.f;
    float m_maxSpawnTime = 2.f;
    float m_SpawnTime = 0.f;
    float m_LastSpawn = 0.f;
};
