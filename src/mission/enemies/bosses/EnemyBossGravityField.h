#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// While it is on, sprites of its layers that come within range fly straight at the boss. It is off when it starts.
class EnemyBossGravityField : public engine::Component {
public:
    static void Describe(engine::Description<EnemyBossGravityField>& type);

    virtual void EnableGravity() { m_GravityEnabled = true; }
    virtual void DisableGravity() { m_GravityEnabled = false; }

protected:
    void OnStart() override { DisableGravity(); }
    void Pull() const;

    bool m_GravityEnabled = false;

private:
    void OnFrame() override;

    engine::LayerMask m_TargetLayers;
    float m_GravityPull = 0.08f;  ///< The length of a caught sprite's direction.
    float m_GravityRange = 8.f;
};
