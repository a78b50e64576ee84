/*
 * Creates a fixed number of ships up front and launches waves from those that are free. Waves come
 * from the timer in the frame update or from the manual calls, and both end in the ships' own
 * Spawn, which takes a ship out of the free set even while it waits for its delay. When the pool
 * runs dry a wave is cut short, and the returned count tells how many ships were placed. The
 * launch area is measured once at the start and then limits where columns begin.
 */
#include "mission/enemies/EnemyManager.h"

#include <algorithm>

#include "core/camera/CameraHelper.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/paths/WayPointController.h"

using namespace engine;

ENGINE_COMPONENT(EnemyManager);

namespace {

int ShardCap(int difficulty) {
    return SpriteBase::GetMaxShards(difficulty, 50);
}

// The collider is preferred; without one the first mesh found on the object or its children gives
// the size. With neither the size is zero, which removes the margins derived from it.
Vec3 SizeOf(const Object& ship) {
    if (const Collider* collider = ship.Get<Collider>()) return collider->WorldBounds().Size();
    const MeshRenderer* renderer = ship.GetInChildren<MeshRenderer>();
    return renderer ? renderer->WorldBounds().Size() : Vec3();
}

}  // namespace

void ChainSpawning::Describe(Description<ChainSpawning>& type) {
    type.Field("m_Enabled", &ChainSpawning::m_Enabled);
    type.Field("m_ChainUnits", &ChainSpawning::m_ChainUnits);
    type.Field("m_UnitGap", &ChainSpawning::m_UnitGap);
}

void EnemyManager::Describe(Description<EnemyManager>& type) {
    type.Required("m_EnemyShipPrefab", &EnemyManager::m_EnemyShipPrefab);
    type.Required("m_TotalEnemies", &EnemyManager::m_TotalEnemies);
    type.Field("m_UnitOffset", &EnemyManager::m_UnitOffset);
    type.Field("m_AlternateOffset", &EnemyManager::m_AlternateOffset);
    type.Field("m_ChainSpawning", &EnemyManager::m_ChainSpawning);
    type.Field("m_Timer", &EnemyManager::m_Timer);
    type.Field("m_UnitsPerSpawn", &EnemyManager::m_UnitsPerSpawn);
    type.Field("m_UnitSpawnGap", &EnemyManager::m_UnitSpawnGap);
}

void EnemyManager::OnCreate() {
    m_PrefabSize = SizeOf(m_EnemyShipPrefab->Owner());
    for (int i = 0; i < m_TotalEnemies; ++i) {
        m_EnemyShips.push_back(&Instantiate(*m_EnemyShipPrefab));
        m_EnemyShips.back()->Owner().SetActive(false);
    }
}

void EnemyManager::OnStart() {
    Vec3 position = Owner().Position();
    // The object moves before its mesh is measured, so the stored bounds already lie beyond the
    // right edge. They are in world space and are not measured again, so moving the object later
    // does not move the launch area.
    position.x = CameraHelper::mScreenBounds3D.m_Right + 1.f;
    Owner().SetPosition(position);
    if (MeshRenderer* area = Owner().Get<MeshRenderer>()) {
        m_MeshBounds = area->WorldBounds();
        area->SetEnabled(false);
    }
    ResetAll();
}

void EnemyManager::OnFrame() {
    if (!m_Timer.IsDue()) return;
    // An automatic wave needs the whole pool free. The timer restarts below even when the wave is
    // held back, so a missed wave is dropped and not retried in the next frame.
    if (AreAllShipsAvailable() && WaveTimer::IsWaveWelcome()) SpawnColumn(m_UnitsPerSpawn, m_UnitSpawnGap, {});
    ResetAutoSpawn();
}

void EnemyManager::ResetAll() {
    // This also stops ships that still wait for their delay, because KillAndReset cancels their
    // pending SpawnShip.
    for (EnemyShip* ship : m_EnemyShips) ship->KillAndReset();
    ResetAutoSpawn();
}

// The type selects the mirror flag that a ship reads and flips at launch, so managers given the
// same type share one alternation.
void EnemyManager::SetType(MissionSpawnManager::EnemyType type) {
    for (EnemyShip* ship : m_EnemyShips) ship->m_EnemyType = type;
}

void EnemyManager::AssignWaypointOffsetParent(Object& parent) {
    for (const EnemyShip* ship : m_EnemyShips)
        if (ship->m_WayPointController) ship->m_WayPointController->m_OffsetParent = &parent;
}

bool EnemyManager::AreAllShipsAvailable() const {
    // An empty pool counts as available; a wave from it places nothing.
    return std::ranges::all_of(m_EnemyShips, &EnemyShip::IsAvailable);
}

EnemyShip* EnemyManager::FirstAvailable() const {
    const auto found = std::ranges::find_if(m_EnemyShips, &EnemyShip::IsAvailable);
    return found == m_EnemyShips.end() ? nullptr : found->Get();
}

int EnemyManager::CalculatedPointsPerEnemy() const {
    // The ships are copies of one prefab, so the first one speaks for the pool.
    return m_EnemyShips.empty() ? 0 : m_EnemyShips.front()->m_SpriteBase->m_Points;
}

int EnemyManager::ManualSpawn(int unitsToSpawn, float unitSpawnGap, int difficulty) {
    return SpawnColumn(unitsToSpawn, unitSpawnGap, difficulty);
}

int EnemyManager::SpawnColumn(int units, float gap, std::optional<int> difficulty) {
    // The sign change is kept in the field, so the next wave turns it back: an offset of 0.5 gives
    // columns of -0.5, 0.5, -0.5 and so on.
    if (m_AlternateOffset) m_UnitOffset = -m_UnitOffset;
    // A copy, because GetLaunchPosition may squeeze it for this wave and the configured offset has
    // to stay as it is.
    Vec2 offset = m_UnitOffset;
    Vec3 point = GetLaunchPosition(units, offset);
    // A chain takes its count and gap from its own settings and ignores those passed in. An
    // automatic wave has no difficulty and hands on 0.
    if (m_ChainSpawning.m_Enabled) return SpawnUnitChain(difficulty.value_or(0), point);

    int placed = 0;
    for (int i = 0; i < units; ++i) {
        placed += SpawnUnit(point, i * gap, difficulty);
        point += Vec3(offset, 0.f);
        // Once the column has stepped out of the launch area, the next unit starts from a newly
        // drawn point. The offset can be squeezed further here.
        if (!IsLaunchPositionInBounds(point)) point = GetLaunchPosition(units - i, offset);
    }
    return placed;
}

int EnemyManager::ManualSpawnAroundScreen(int unitsToSpawn, float unitSpawnGap, int difficulty) {
    // A chain leaves from one border point, while separate units each draw their own.
    if (m_ChainSpawning.m_Enabled) return SpawnUnitChain(difficulty, GetScreenBorderPosition());
    int placed = 0;
    for (int i = 0; i < unitsToSpawn; ++i) placed += SpawnUnit(GetScreenBorderPosition(), i * unitSpawnGap, difficulty);
    return placed;
}

bool EnemyManager::SpawnUnit(Vec3 position, float delay, std::optional<int> difficulty) {
    EnemyShip* ship = FirstAvailable();
    if (!ship) return false;
    ship->Spawn(position, delay);
    // Automatic waves pass no difficulty, so their ships keep the shard limit they have.
    if (difficulty) ship->m_SpriteBase->m_MaxShards = ShardCap(*difficulty);
    // A ship without a delay is live already, so its mark waits for its next spawn.
    ship->m_AlternateWaypointDirectionY = true;
    m_Timer.NoteSpawn();
    return true;
}

int EnemyManager::SpawnUnitChain(int difficulty, Vec3 launchPosition) {
    const int shards = ShardCap(difficulty);
    int placed = 0;
    for (; placed < m_ChainSpawning.m_ChainUnits; ++placed) {
        EnemyShip* ship = FirstAvailable();
        if (!ship) break;
        // The first ship alone flips the mirror flag of its type, and the others follow the same
        // side. The mark has to be set before Spawn: the first delay is 0, so SpawnShip reads and
        // clears it inside that call.
        ship->m_AlternateWaypointDirectionY = placed == 0;
        ship->Spawn(launchPosition, placed * m_ChainSpawning.m_UnitGap);
        // A cap of 0 or less leaves the ship's own limit in place, unlike in SpawnUnit, which
        // writes whatever it gets.
        if (shards > 0) ship->m_SpriteBase->m_MaxShards = shards;
        m_Timer.NoteSpawn();
    }
    return placed;
}

Vec3 EnemyManager::GetLaunchPosition(int unitsPerSpawn, Vec2& unitOffset) const {
    const SharedCode::Rectangle3D& screen = CameraHelper::mScreenBounds3D;
    Vec3 point =
        m_MeshBounds ? MinMaxVector3{m_MeshBounds->Min(), m_MeshBounds->Max()}.RandomVector3() : Owner().Position();

    const bool upward = unitOffset.y > 0.f;
    const float height = m_PrefabSize.y;
    // One unit height is kept free at the top and one at the bottom. A screen from -5 to 5 and a
    // height of 1 leave 8.
    const float room = screen.m_Top - screen.m_Bottom - 2.f * height;
    float column = std::abs(unitsPerSpawn * unitOffset.y);
    if (column > room && unitsPerSpawn > 0) {
        column = room;
        // Only the vertical step shrinks, and it keeps its sign: 6 units at 2 would need 12, so
        // with a room of 8 the step becomes 8 / 6, about 1.33.
        unitOffset.y = (upward ? column : -column) / unitsPerSpawn;
    }

    // The squeeze above still applies to ships that ignore the screen bounds; they merely skip the
    // shift of the starting point.
    if (m_EnemyShips.empty() || m_EnemyShips.front()->m_SpriteBase->m_IgnoreScreenBounds) return point;
    const float reach = column + height;
    // The start is limited on the side towards which the column grows. With a column of 8, a
    // height of 1 and the top at 5, an upward one starts at -4 or lower. A vertical offset of 0 is
    // treated as downward.
    point.y = upward ? std::min(point.y, screen.m_Top - reach) : std::max(point.y, screen.m_Bottom + reach);
    return point;
}

Vec3 EnemyManager::GetScreenBorderPosition() const {
    // The range leaves out 0, so no ship enters from the left.
    return GetScreenBorderPosition(m_PrefabSize, {1, 4});
}

Vec3 EnemyManager::GetScreenBorderPosition(Vec3 unitBoundsSize, MinMax indexRange) {
    const SharedCode::Rectangle3D& screen = CameraHelper::mScreenBounds3D;
    const Vec3 margin = 2.f * unitBoundsSize;
    const int edge = indexRange.RandomInt();
    if (edge == 1 || edge == 2) {
        const float y = edge == 1 ? screen.m_Top + margin.y : screen.m_Bottom - margin.y;
        return {Random().Range(screen.m_Left, screen.m_Right), y, 0.f};
    }
    const float x = edge == 0 ? screen.m_Left - margin.x : screen.m_Right + margin.x;
    return {x, Random().Range(screen.m_Bottom, screen.m_Top), 0.f};
}

bool EnemyManager::IsLaunchPositionInBounds(Vec3 position) const {
    // The depth is replaced by that of the area's centre, so only x and y decide. Without an area
    // any point is accepted.
    return !m_MeshBounds || m_MeshBounds->Contains({position.x, position.y, m_MeshBounds->center.z});
}

bool EnemyManager::IsLaunchPositionInBoundsY(Vec3 position) const {
    return !m_MeshBounds || (position.y - m_PrefabSize.y >= m_MeshBounds->Min().y &&
                             position.y + m_PrefabSize.y <= m_MeshBounds->Max().y);
}
