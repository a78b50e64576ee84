#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/math/Shapes.h"
#include "mission/MissionSpawnManager.h"
#include "mission/enemies/WaveTimer.h"

class EnemyShip;

/// Makes every wave of a manager a chain of ships that leave one point one after the other.
struct ChainSpawning {
    static void Describe(engine::Description<ChainSpawning>& type);

    bool m_Enabled = false;
    int m_ChainUnits = 0;
    float m_UnitGap = 0.1f;
};

/// The pool of one kind of enemy. It places each wave as a column beyond the right edge of the screen, at random points
/// around the screen, or as a chain. The bounds of a mesh on its object, which it hides, are the launch area.
class EnemyManager : public engine::Component {
public:
    using SpawnType = WaveTimer::SpawnType;

    static void Describe(engine::Description<EnemyManager>& type);
    /// A point two unit sizes outside the edge that the range draws: 0 left, 1 top, 2 bottom, else right.
    static engine::Vec3 GetScreenBorderPosition(engine::Vec3 unitBoundsSize, MinMax indexRange);

    void SetType(MissionSpawnManager::EnemyType type);
    /// Makes the ships' paths move with that object.
    void AssignWaypointOffsetParent(engine::Object& parent);

    /// Each gives the number of ships that it placed. The difficulty number sets how many shards they drop.
    int ManualSpawn(int unitsToSpawn, float unitSpawnGap, int difficulty);
    int ManualSpawnAroundScreen(int unitsToSpawn, float unitSpawnGap, int difficulty);
    int SpawnUnitChain(int difficulty, engine::Vec3 launchPosition);
    void ResetAll();
    void ResetAutoSpawn() { m_Timer.Restart(); }

    bool AreAllShipsAvailable() const;
    int CalculatedPointsPerEnemy() const;
    const std::vector<engine::Handle<EnemyShip>>& Ships() const { return m_EnemyShips; }

    /// A point from which a column of that many units stays on screen. Squeezes the offset if it has to.
    engine::Vec3 GetLaunchPosition(int unitsPerSpawn, engine::Vec2& unitOffset) const;
    /// Above, below or to the right of the screen.
    engine::Vec3 GetScreenBorderPosition() const;
    bool IsLaunchPositionInBounds(engine::Vec3 position) const;
    bool IsLaunchPositionInBoundsY(engine::Vec3 position) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    EnemyShip* FirstAvailable() const;
    int SpawnColumn(int units, float gap, std::optional<int> difficulty);
    bool SpawnUnit(engine::Vec3 position, float delay, std::optional<int> difficulty);

    engine::Handle<EnemyShip> m_EnemyShipPrefab;
    int m_TotalEnemies = 0;
    engine::Vec2 m_UnitOffset;       ///< From one unit of a column to the next.
    bool m_AlternateOffset = false;  ///< It is negated for every wave.
    ChainSpawning m_ChainSpawning;

    // For automatic waves.
    WaveTimer m_Timer;
    int m_UnitsPerSpawn = 1;
    float m_UnitSpawnGap = 0.f;

    std::optional<engine::Bounds> m_MeshBounds;
    engine::Vec3 m_PrefabSize;
    std::vector<engine::Handle<EnemyShip>> m_EnemyShips;
};
