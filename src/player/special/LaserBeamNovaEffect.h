#pragma once

#include "engine/scene/Component.h"

class LaserBeam;

/// The laser nova: pairs of beams that sweep around the ship in opposite directions.
class LaserBeamNovaEffect : public engine::Component {
public:
    static inline engine::Handle<LaserBeamNovaEffect> mSelf;

    static void Describe(engine::Description<LaserBeamNovaEffect>& type);

    static int CurrentBeamPairs();
    static int TotalDamage();
    static float TotalDuration();
    /// Radians a second.
    static float OrbitSpeed();

    void FireLasers();
    void ResetAll();

private:
    void OnCreate() override;
    void OnFrame() override;
    void UpdateLaserDirection();

    engine::Handle<LaserBeam> m_LaserBeamPrefab;
    std::vector<engine::Handle<LaserBeam>> m_LaserBeams;
    std::vector<float> m_DirectionsInRadians;  ///< They carry over from one nova to the next.
    float m_StartTime = 0.f;                   ///< 0 while idle.
    float m_Duration = 0.f;
    float m_RotationSpeed = 0.f;
};
