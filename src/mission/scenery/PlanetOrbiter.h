#pragma once

#include "engine/scene/Component.h"

class Planet;

/// A planet's moon.
class PlanetOrbiter : public engine::Component {
public:
    static void Describe(engine::Description<PlanetOrbiter>& type);

    void ToggleVisibilty(bool Show);
    bool Visible() const { return m_Visible; }

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<Planet> m_OrbitParent;
    engine::Vec3 m_RotationSpeed;  ///< Euler degrees a frame.
    float m_OrbitSpeed = 50.f;     ///< Degrees a second.
    engine::Vec3 m_OrbitAxis = engine::kUp;
    bool m_DetachFromParent = false;  ///< It then neither drifts nor hides with its planet.
    bool m_Visible = false;
};
