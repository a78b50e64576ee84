#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class SpriteBase;

/// A blast that deals a sprite's damage to the others around it.
class BurstDamage : public engine::Component {
public:
    static void Describe(engine::Description<BurstDamage>& type);

    void ApplyDamage();
    bool CheckLayer(std::string_view layer) const { return m_TargetLayers.Contains(engine::Layers::Find(layer)); }
    float GetDistanceFromTarget(const engine::Object& target) const;

private:
    engine::Handle<SpriteBase> m_SpriteBase;
    float m_BlastRadius = 0.f;
    engine::LayerMask m_TargetLayers;
};
