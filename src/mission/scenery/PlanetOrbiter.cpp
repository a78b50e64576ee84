/*
 * Spins a moon and carries it around its planet in each frame without a pause. Its visibility is
 * set from outside through ToggleVisibilty, and governs the renderer and the spin but not the
 * orbit.
 */
#include "mission/scenery/PlanetOrbiter.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/scenery/Planet.h"

using namespace engine;

ENGINE_COMPONENT(PlanetOrbiter);

void PlanetOrbiter::Describe(Description<PlanetOrbiter>& type) {
    type.Required("m_OrbitParent", &PlanetOrbiter::m_OrbitParent);
    type.Field("m_RotationSpeed", &PlanetOrbiter::m_RotationSpeed);
    type.Field("m_OrbitSpeed", &PlanetOrbiter::m_OrbitSpeed);
    type.Field("m_OrbitAxis", &PlanetOrbiter::m_OrbitAxis);
    type.Field("m_DetachFromParent", &PlanetOrbiter::m_DetachFromParent);
}

void PlanetOrbiter::OnCreate() {
    if (m_DetachFromParent) Owner().SetParent(nullptr);
}

void PlanetOrbiter::ToggleVisibilty(bool Show) {
    m_Visible = Show;
    if (Renderer* renderer = Owner().Get<Renderer>()) renderer->SetEnabled(Show);
}

void PlanetOrbiter::OnFrame() {
    if (PauseButton::mGamePaused) return;
    // The spin is a fixed step a frame, while the orbit below is scaled by time: at 50 degrees a
    // second, a frame of 0.02 seconds moves the moon by 1 degree. The orbit goes on while the moon
    // is hidden.
    if (m_Visible) Owner().RotateLocal(Euler(m_RotationSpeed));
    if (m_OrbitParent)
        Owner().RotateAround(m_OrbitParent->Owner().Position(), m_OrbitAxis, m_OrbitSpeed * Time::Delta());
}
