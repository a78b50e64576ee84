/*
 * Keeps a two-point line stretched between two objects and shakes its texture. The random offset
 * is a static helper, which MultiShockBeam uses too.
 */
#include "effects/lightning/ShockBeam.h"

#include "effects/EffectRandom.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ShockBeam);

constexpr float kArcSeconds = 0.2f;

void ShockBeam::Describe(Description<ShockBeam>& type) {
    type.Needs<LineRenderer>();
    type.Field("m_Source", &ShockBeam::m_Source);
    type.Field("m_Target", &ShockBeam::m_Target);
    type.Field("m_JitterStrength", &ShockBeam::m_JitterStrength);
    type.Field("m_Offset", &ShockBeam::m_Offset);
}

void ShockBeam::Jitter(Material& material, float strength) {
    // Only x changes: a random value of 0.4 with strength 0.5 gives an offset of 0.2.
    material.SetTextureOffset(Material::kMainTexture, {EffectRandom().Value() * strength, material.TextureOffset().y});
}

void ShockBeam::DoElectricArc() {
    Owner().Get<LineRenderer>()->SetEnabled(true);
    m_stopTime = Time::Now() + kArcSeconds;
}

void ShockBeam::OnFrame() {
    if (!m_Source || !m_Target) return;
    // When the 0.2 seconds are up, this frame only enables the line and sets the next stop time;
    // points and texture move again from the next frame.
    if (Time::Reached(Time::Now(), m_stopTime)) return DoElectricArc();
    LineRenderer& line = *Owner().Get<LineRenderer>();
    line.SetPoint(0, m_Source->Position() + m_Offset);
    line.SetPoint(1, m_Target->Position() + m_Offset);
    Jitter(*line.SharedMaterial(), m_JitterStrength);
}
