#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "mission/MissionSpawnManager.h"

class MissionTreeTile;

namespace engine {
class LineRenderer;
}

/// Lays the missions out on a spiral in the XY plane, draws the path through the open ones, and remembers which one
/// was selected in each save game.
class MissionTreeTileSpawner : public engine::Component {
public:
    static constexpr int mMaxSections = 8;
    static constexpr int mMaxTilesPerSection = 10;
    static constexpr int MaxAccessibleMission = mMaxSections * mMaxTilesPerSection + 1;

    static inline engine::Handle<MissionTreeTileSpawner> mSelf;

    static void Describe(engine::Description<MissionTreeTileSpawner>& type);

    static MissionSpawnManager::MissionType GetMissionTypeForNumber(int missionNumber) {
        return MissionSpawnManager::GetMissionType(missionNumber);
    }
    /// Shows the map of the save game in use; with `loadLastMission`, from where the player left it.
    static void ShowAllQuadrants(bool loadLastMission);
    static void Hide();
    static float GetInitialAngle() { return 360 / mMaxSections; }
    static void SaveSelectedMission(int missionNumber);
    static int GetSelectedMission();
    /// Null when there is no such tile, or no map.
    static MissionTreeTile* TileAt(int tileIndex);

    void ShowContinuousQuadrant();
    void LoadLastMissionPlayer();
    /// Also true for a number that no tile shows.
    bool IsMissionLocked(int missionNumber) const;
    void IncrementSelectedMission(bool next);
    /// Sends the ship to that mission, or to the highest open one below it. False when there is none.
    bool SetSelectedTileByMission(int missionNumber);
    bool GetSectionAndIndexByMission(int& tileIndex, int missionNumber) const;
    bool IsPositionInTile(engine::Vec2 screenPosition) const;

private:
    void OnCreate() override;
    void OnDisable() override { HideTiles(); }

    void HideTiles();
    void ShowPath(const std::vector<engine::Vec3>& points);

    engine::Handle<MissionTreeTile> m_MissionTreeTilePrefab;
    engine::Handle<engine::LineRenderer> m_MissionTreeTilePathPrefab;
    float m_degreesPerTile = 0.f;  ///< At the middle; the step shrinks outward.
    float m_distanceFromCenter = 0.f;
    float m_distancePerTile = 0.f;

    std::vector<engine::Handle<MissionTreeTile>> m_MissionTreeTiles;  ///< Mission 1 first.
    engine::Handle<engine::LineRenderer> m_MissionTreeTilePath;
    engine::Vec2 mPathTilingScale{1.f, 1.f};
};
