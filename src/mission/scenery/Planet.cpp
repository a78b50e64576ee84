/*
 * Turns and drifts a backdrop body while it is visible and the game is not paused, and has it
 * hidden once it has crossed the screen. Visibility is passed on to the moons gathered in OnStart.
 * The pose remembered at creation, and again at the start, is the one ResetPlanet goes back to.
 */
#include "mission/scenery/Planet.h"

#include "core/camera/CameraHelper.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/scenery/PlanetOrbiter.h"

using namespace engine;

ENGINE_COMPONENT(Planet);

namespace {

constexpr float kHideDelay = 10.f;

}  // namespace

void Planet::Describe(Description<Planet>& type) {
    type.Field("m_RotationSpeed", &Planet::m_RotationSpeed);
    type.Field("m_Velocity", &Planet::m_Velocity);
    // The name must stay the same as the one OnFrame passes to Invoke.
    type.Method("Hide", &Planet::Hide);
}

// Also at creation, since the level manager may reset the planet before it has started.
void Planet::RememberPose() {
    m_InitialPosition = Owner().Position();
    m_InitialRotation = Owner().LocalRotation();
}

void Planet::OnStart() {
    RememberPose();
    // The moons are gathered before the planet is shown, or the call below would not reach them
    // and they would stay marked as hidden.
    m_PlanetOrbiters = Owner().GetAllInChildren<PlanetOrbiter>();
    ToggleVisibilty(true);
}

void Planet::ToggleVisibilty(bool Show) {
    m_Visible = Show;
    if (Renderer* renderer = Owner().Get<Renderer>()) renderer->SetEnabled(Show);
    for (PlanetOrbiter* moon : m_PlanetOrbiters) moon->ToggleVisibilty(Show);
}

void Planet::ResetPlanet() {
    Owner().SetPosition(m_InitialPosition);
    Owner().SetLocalRotation(m_InitialRotation);
    ToggleVisibilty(true);
}

void Planet::OnFrame() {
    if (PauseButton::mGamePaused || !m_Visible) return;
    Owner().RotateLocal(Euler(m_RotationSpeed));
    Owner().Translate(m_Velocity);

    if (CameraHelper::IsInScreenBounds(Owner().Position())) {
        // A planet may start outside the screen and drift in, so being outside counts only after
        // it has been inside.
        m_HasEnteredScreen = true;
    } else if (m_HasEnteredScreen && !m_KillTriggered) {
        // Without this flag, every further frame outside the screen would ask for another Hide.
        m_KillTriggered = true;
        Invoke("Hide", kHideDelay);
    }
}
