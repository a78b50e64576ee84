#pragma once

#include <vector>

#include "engine/scene/Component.h"

class PlanetOrbiter;

/// A body in the backdrop that turns and drifts by fixed steps in each frame, and hides some seconds after its centre
/// has left the screen.
class Planet : public engine::Component {
public:
    static void Describe(engine::Description<Planet>& type);

    /// With its moons.
    void ToggleVisibilty(bool Show);
    void Hide() { ToggleVisibilty(false); }
    bool Visible() const { return m_Visible; }
    void ResetPlanet();

private:
    void OnCreate() override { RememberPose(); }
    void OnStart() override;
    void OnFrame() override;
    void RememberPose();

    engine::Vec3 m_RotationSpeed;
    engine::Vec3 m_Velocity;

    std::vector<engine::Handle<PlanetOrbiter>> m_PlanetOrbiters;
    engine::Vec3 m_InitialPosition;
    engine::Quat m_InitialRotation;
    bool m_Visible = false;
    bool m_HasEnteredScreen = false;
    bool m_KillTriggered = false;
};
