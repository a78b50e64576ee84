/*
 * Fills a checkpoint from the running mission: copies of the player and scene records, the ship's
 * health and shield, and the positions of the scenery. Whatever is absent keeps its default from
 * the header.
 */
#include "core/records/CheckPoint.h"

#include "effects/backdrop/ScrollingBackground.h"
#include "effects/backdrop/StarfieldController.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "mission/scenery/Planet.h"
#include "player/PlayerShip.h"
#include "player/guns/ForceField.h"

using namespace engine;

namespace SharedCode {

CheckPoint::CheckPoint(const PlayerInfo& player, const SceneInfo& scene, std::span<const Handle<Planet>> planets,
                       std::span<const Handle<ScrollingBackground>> backgrounds, const PlayerShip* playerShip,
                       const StatValues& leaderBoardStats)
    : m_LeaderBoardStats(leaderBoardStats) {
    player.CopyTo(m_PlayerInfo);
    scene.CopyTo(m_SceneInfo);
    if (StarfieldController::mSelf) m_StarfieldRotation = StarfieldController::mSelf->Owner().Rotation();

    if (playerShip) m_PlayerHealth = playerShip->m_SpriteBase->m_Health;
    // A start time above 0 marks a running shield. With a timeout of 10, started at 100 and now at
    // 104, 6 seconds remain.
    if (playerShip && playerShip->m_ShieldStartTime > 0.f) {
        m_ShieldTimeRemaining =
            playerShip->m_ShieldTimeout - (LevelManager::SceneTime() - playerShip->m_ShieldStartTime);
        m_ActiveShieldType = playerShip->m_ShieldComponent->m_ShieldType;
    }

    for (const Planet* planet : planets) {
        // A missing planet still gets an entry, so both lists keep the indexes of the planets
        // passed in.
        m_PlanetPositions.push_back(planet ? planet->Owner().Position() : Vec3());
        m_PlanetRotations.push_back(planet ? planet->Owner().LocalRotation() : Quat());
    }
    for (const ScrollingBackground* background : backgrounds) {
        // Added before the null check for the same reason: a missing background leaves an empty
        // list in its place.
        std::vector<Vec3>& positions = m_BackgroundPositions.emplace_back();
        if (!background) continue;
        for (const Object* panel : background->m_Panels) positions.push_back(panel->Position());
    }
}

}  // namespace SharedCode
