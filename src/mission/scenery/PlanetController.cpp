/*
 * Places the backdrop by the distance travelled, which is worked out from the player's saved
 * offset and the scene time.
 */
#include "mission/scenery/PlanetController.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(PlanetController);

// An offset of 480 and 30 seconds of scene time give 480 + 4 * 30 = 600. Without player info the
// offset is 0.
float PlanetController::CurrentDistance() {
    const float offset = LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_PlanetControllerOffset : 0.f;
    return offset + TRANSLATION_SPEED * LevelManager::SceneTime();
}

void PlanetController::OnCreate() {
    m_InitialPosition = Owner().Position();
}

void PlanetController::OnFrame() {
    // Set from the initial position each time, so no error builds up over the frames.
    if (!PauseButton::mGamePaused) Owner().SetPosition(m_InitialPosition + Owner().Forward() * CurrentDistance());
}
