#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LightningBolt;
class MeshLightningBoltSourceAttachment;
class Projectile;

/// Ties a projectile to the pool that launched it with lightning, which may switch on and off on a timer.
class EnemyLightningAnchor : public engine::Component {
public:
    static void Describe(engine::Description<EnemyLightningAnchor>& type);

    void Initialize() { ToggleBolts(true); }
    void ToggleBolts(bool enable);

private:
    void OnCreate() override;
    void OnFrame() override;

    void TieToLauncher();

    std::vector<engine::Handle<LightningBolt>> m_LightningBolts;  ///< If none are listed, all on and under it.
    float m_DurationOn = 1.f;
    float m_DurationOff = 0.f;  ///< With 0 it stays on.

    engine::Handle<Projectile> m_Projectile;
    engine::Handle<MeshLightningBoltSourceAttachment> m_Attachment;
    float m_NextSwitch = 0.f;
    bool m_On = false;
};
