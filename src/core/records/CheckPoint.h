#pragma once

#include <span>
#include <vector>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"
#include "online/leaderboard/StatType.h"
#include "player/ShieldType.h"

class Planet;
class PlayerShip;
class ScrollingBackground;

namespace SharedCode {

/// A snapshot of a running mission, from which the player can restart. It is never stored.
struct CheckPoint {
    CheckPoint(const PlayerInfo& player, const SceneInfo& scene, std::span<const engine::Handle<Planet>> planets,
               std::span<const engine::Handle<ScrollingBackground>> backgrounds, const PlayerShip* playerShip,
               const StatValues& leaderBoardStats);

    PlayerInfo m_PlayerInfo;
    SceneInfo m_SceneInfo;
    std::vector<engine::Vec3> m_PlanetPositions;
    std::vector<engine::Quat> m_PlanetRotations;                   ///< Relative to the parent.
    std::vector<std::vector<engine::Vec3>> m_BackgroundPositions;  ///< By background, then by panel.
    engine::Quat m_StarfieldRotation{0.f, 0.f, 0.f, 0.f};
    int m_PlayerHealth = 0;
    float m_ShieldTimeRemaining = 0.f;
    ShieldType m_ActiveShieldType = ShieldType::Invincibility;
    StatValues m_LeaderBoardStats{};
};

}  // namespace SharedCode
