#pragma once

#include "effects/lightning/HarmfulBolt.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

/// The base of the bolts that are one line from a source to a target, bent by noise.
class LineBolt : public HarmfulBolt {
public:
    static void Describe(engine::Description<LineBolt>& type);

    LineBolt() { m_Damage = 10; }

    /// A bolt is drawn, hums and hurts only while it is armed.
    void Toggle(bool enable) { m_Armed = enable; }
    bool IsArmed() const { return m_Armed; }

    engine::Handle<engine::Object> source;
    engine::Handle<engine::Object> target;

protected:
    void OnCreate() override;

    /// The points that there are to draw: none without both ends.
    int PointCount() const { return source && target ? zigs : 0; }
    /// In world space. The last one lies a step short of the target.
    engine::Vec3 Point(int index) const;
    /// Shows or hides the line, tests for a hit and keeps the hum going.
    void Discharge(engine::Renderer& line);

    int zigs = 100;

private:
    void ShowHit(engine::Vec3 point) override;

    float speed = 1.f;
    float scale = 1.f;
    engine::Vec3 m_Jitter{1.f};
    bool m_Armed = true;
    engine::Handle<engine::ParticleSystem> m_HitEmitterPrefab;
    engine::Handle<engine::ParticleSystem> m_HitEmitter;
};
