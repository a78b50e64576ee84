/*
 * Draws random signs, points, directions, velocities and emission counts for particle effects, all
 * from EffectRandom, and steps a simple oscillation.
 */
#include "effects/bursts/Effect.h"

#include "effects/EffectRandom.h"

using namespace engine;

namespace Effect {
namespace {

float RandomRadians() {
    return EffectRandom().Range(0.f, 360.f);
}

}  // namespace

// The sign and the size are drawn separately. A range of 10 with an exclusion of 0.25 gives a size
// from 7.5 to 10; an exclusion of 1 allows the whole range.
float GetShapedValue(float range, float exclusion) {
    const float sign = -Sign(EffectRandom().Range(-1.f, 1.f));
    return sign * EffectRandom().Range(range - range * exclusion, range);
}

Vec3 GetRandomPointInCircle(Vec3 center, float radius) {
    const float angle = RandomRadians();
    return center + Vec3{std::cos(angle) * EffectRandom().Range(-radius, radius), 0.f,
                         std::sin(angle) * EffectRandom().Range(-radius, radius)};
}

Vec3 GetRandomDirection(bool is3D) {
    const float theta = RandomRadians();
    const float phi = is3D ? RandomRadians() : 0.f;
    // The squares add up to 1 for any two angles. With phi at 0 the y part vanishes, which keeps
    // the direction horizontal.
    return {std::cos(theta) * std::cos(phi), std::cos(theta) * std::sin(phi), std::sin(theta)};
}

float Info::NumToEmitThisFrame() const {
    // At 30 a second, a frame of 0.02 seconds and a carry of 0.5 give 1.1.
    return EffectRandom().Range(_minEmit, _maxEmit) * Time::Delta() + _carryOver;
}

Vec3 Info::Velocity() const {
    Vec3 velocity;
    for (const int axis : {0, 1, 2}) velocity[axis] = EffectRandom().Range(_minVelocity[axis], _maxVelocity[axis]);
    return velocity;
}

float Info::Size() const {
    return _emitter ? _emitter->StartSizeRange().Pick(EffectRandom()) : 0.f;
}

float EffectWave::GetNextOscillation() {
    // The pull is towards 0 from either side, which makes the value swing.
    _waveVelocity += Time::Delta() * _waveSpeed * (_waveValue > 0.f ? -1.f : 1.f);
    _waveValue = Clamp(_waveValue + _waveVelocity, _waveMin, _waveMax);
    return _waveValue;
}

}  // namespace Effect
