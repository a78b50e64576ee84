/*
 * Writes the player's level to the plate when Initialize is called; without player info the text
 * stays as it was.
 */
#include "frontend/hub/mission/PlayerStats.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"

using namespace engine;

ENGINE_COMPONENT(PlayerStats);

void PlayerStats::Describe(Description<PlayerStats>& type) {
    type.Required("m_Level", &PlayerStats::m_Level);
    type.Field("m_Experience", &PlayerStats::m_Experience);
    type.Field("m_ExpPoints", &PlayerStats::m_ExpPoints);
}

void PlayerStats::Initialize() {
    if (LevelManager::mPlayerInfo) m_Level->SetText("Level: " + std::to_string(LevelManager::mPlayerInfo->m_Level));
}
