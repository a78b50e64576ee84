#pragma once

#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

/// Helpers that shape the random numbers of particle effects.
namespace Effect {

enum class EFFECT_LOD { LOW, MEDIUM, HIGH };

/// A value of either sign, from the outermost `exclusion` share of -range..range.
float GetShapedValue(float range, float exclusion);
/// In the horizontal plane through the centre.
engine::Vec3 GetRandomPointInCircle(engine::Vec3 center, float radius);
/// Of unit length; in the horizontal plane unless `is3D`.
engine::Vec3 GetRandomDirection(bool is3D);

/// How one emitter is to emit.
struct Info {
    Info(float minEmit, float maxEmit, engine::ParticleSystem* emitter, engine::Color color = engine::kClear)
        : Info(minEmit, maxEmit, emitter, {}, {}, color) {}
    Info(float minEmit, float maxEmit, engine::ParticleSystem* emitter, engine::Vec3 minVel, engine::Vec3 maxVel,
         engine::Color color = engine::kClear)
        : _minEmit(minEmit),
          _maxEmit(maxEmit),
          _minVelocity(minVel),
          _maxVelocity(maxVel),
          _emitter(emitter),
          _color(color) {}

    /// With the fraction that the last frame left over; the caller keeps what is left of it.
    float NumToEmitThisFrame() const;
    engine::Vec3 Velocity() const;
    float Size() const;

    float _minEmit;  ///< Particles a second.
    float _maxEmit;
    engine::Vec3 _minVelocity;
    engine::Vec3 _maxVelocity;
    engine::Handle<engine::ParticleSystem> _emitter;
    engine::Color _color;
    float _carryOver = 0.f;  ///< The fraction of a particle that the last frame left over.
};

/// A value that starts at its maximum and swings about 0, within bounds.
class EffectWave {
public:
    EffectWave(float min, float max, float speed) : _waveValue(max), _waveSpeed(speed), _waveMin(min), _waveMax(max) {}

    /// Once in a frame.
    float GetNextOscillation();

    float _waveValue;

private:
    float _waveVelocity = 0.f;
    float _waveSpeed;
    float _waveMin;
    float _waveMax;
};

}  // namespace Effect
