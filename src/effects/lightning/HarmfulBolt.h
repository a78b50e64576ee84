#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// The base of the bolts that hurt the first thing they cross, at most once in `m_HitGap` seconds of scene time.
class HarmfulBolt : public engine::Component {
public:
    static void Describe(engine::Description<HarmfulBolt>& type);

    int m_Damage = 0;

protected:
    /// The line is taken to lie in the plane of play, whatever the depth of its ends.
    void CheckCollision(engine::Vec3 from, engine::Vec3 to);

    float m_LastHit = 0.f;

private:
    virtual void ShowHit(engine::Vec3 point) = 0;

    engine::LayerMask m_HitLayers;
    engine::Ref<engine::AudioClip> m_HitSound;
    float m_HitGap = 0.1f;
};
