#pragma once

#include "engine/scene/Component.h"

class SpriteBase;

/// A fuse that detonates a sprite some time after its spawn. Any detonation sets off the BurstDamage of its object.
class BurstDetonator : public engine::Component {
public:
    static void Describe(engine::Description<BurstDetonator>& type);

    void Reset() { m_startTime = m_fuse = 0.f; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void m_SpriteBase_OnSpriteSpawn();

    float m_MinDetonationTime = 0.f, m_MaxDetonationTime = 0.f;  ///< On the scene clock.
    engine::Handle<SpriteBase> m_SpriteBase;

    float m_startTime = 0.f;
    float m_fuse = 0.f;  ///< 0 while it is not armed.
};
