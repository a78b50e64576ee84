/*
 * Computes the path of a noisy line between two objects and runs what goes with it: the hit test,
 * the hum and the hit particles. A derived class passes Point for each index below PointCount to
 * its renderer, then hands that renderer to Discharge in each frame, which decides from the arming
 * and the two ends whether the line shows.
 */
#include "effects/lightning/LineBolt.h"

#include "core/GameOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Noise.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Description.h"

using namespace engine;

/// How fast the noise of each axis runs.
constexpr Vec3 kNoiseRates{0.1365143f, 1.21688f, 2.5564f};
constexpr int kHitParticles = 10;

void LineBolt::Describe(Description<LineBolt>& type) {
    type.Base<HarmfulBolt>();
    type.Field("source", &LineBolt::source);
    type.Field("target", &LineBolt::target);
    type.Field("zigs", &LineBolt::zigs);
    type.Field("speed", &LineBolt::speed);
    type.Field("scale", &LineBolt::scale);
    type.Field("m_Jitter", &LineBolt::m_Jitter);
    type.Field("m_Armed", &LineBolt::m_Armed);
    type.Field("m_HitEmitterPrefab", &LineBolt::m_HitEmitterPrefab);
    type.Method("Toggle", &LineBolt::Toggle);
}

void LineBolt::OnCreate() {
    zigs = std::max(zigs, 0);
    if (m_HitEmitterPrefab) m_HitEmitter = &Instantiate(*m_HitEmitterPrefab);
    if (AudioSource* sound = Owner().Get<AudioSource>()) sound->SetLooping(true);
}

Vec3 LineBolt::Point(int index) const {
    const float step = 1.f / static_cast<float>(zigs);
    const Vec3 straight = Lerp(source->Position(), target->Position(), static_cast<float>(index) * step);
    // The time shifts the sampling place at a different rate for each axis, so that the three do
    // not move together.
    const Vec3 time = kNoiseRates * (Time::Now() * speed);
    const Vec3 noise(PerlinNoise(straight + time.x), PerlinNoise(straight + time.y), PerlinNoise(straight + time.z));
    // Holds the line near its ends: with 100 zigs the factor is 0 at index 0, 0.5 at 50 and 0.01
    // at 99.
    const float taper = static_cast<float>(index > zigs / 2 ? zigs - index : index) * step;
    return straight + noise * m_Jitter * (scale * taper);
}

void LineBolt::Discharge(Renderer& line) {
    const bool live = m_Armed && source && target;
    if (live) CheckCollision(source->Position(), target->Position());
    line.SetEnabled(live);

    AudioSource* sound = Owner().Get<AudioSource>();
    if (!sound) return;
    if (!live) {
        sound->Stop();
    } else if (SharedCode::GameOptions::SoundOn() && !sound->IsPlaying()) {
        sound->Play();
    }
}

void LineBolt::ShowHit(Vec3 point) {
    if (!m_HitEmitter) return;
    m_HitEmitter->Owner().SetPosition(point);
    m_HitEmitter->Emit(kHitParticles);
}
