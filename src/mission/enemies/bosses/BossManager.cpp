/*
 * Creates its bosses up front, inactive, and reuses them. A spawn, whether asked for or started by
 * the timer, takes free bosses from the pool one by one, spreads them out in time and place, and
 * may send each a message. The timer brings a wave only when all the bosses are free, the player
 * is alive and the mission is not complete.
 */
#include "mission/enemies/bosses/BossManager.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/SpriteBase.h"
#include "mission/Templates.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/bosses/EnemyBossShip.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(BossManager);

namespace {

bool IsAvailable(const EnemyBossShip* boss) {
    return boss->m_SpriteBase->m_Available;
}

/// The last hit takes more than there was.
int HealthLeft(const SpriteBase& sprite) {
    // Left negative, a boss at -30 would take 30 off the health of the others in the sums below.
    return std::max(sprite.m_Health, 0);
}

}  // namespace

void BossManager::Describe(Description<BossManager>& type) {
    type.Required("m_EnemyBossShipPrefab", &BossManager::m_EnemyBossShipPrefab);
    type.Required("m_TotalEnemies", &BossManager::m_TotalEnemies);
    type.Field("m_UnitsPerSpawn", &BossManager::m_UnitsPerSpawn);
    type.Field("m_UnitSpawnGap", &BossManager::m_UnitSpawnGap);
    type.Field("m_UnitOffset", &BossManager::m_UnitOffset);
    type.Field("m_Timer", &BossManager::m_Timer);
    type.Field("m_SpawnMessages", &BossManager::m_SpawnMessages);
    type.Field("m_OnlyFireMessagesFirstSpawn", &BossManager::m_OnlyFireMessagesFirstSpawn);
}

BossManager* BossManager::GetBossManagerForMission(int mission) {
    if (MissionSpawnManager::GetMissionType(mission) != MissionSpawnManager::MissionType::BossBattle) return nullptr;
    // Integer division picks the template: if mission 30 is a boss battle, it loads
    // PF_BossManager_3.
    return InstantiateTemplate<BossManager>(LoadBossManagerPrefab(mission / 10), fmt::format("boss {}", mission / 10));
}

Object* BossManager::LoadBossManagerPrefab(int section) {
    return LoadTemplate(fmt::format("BossManagers/PF_BossManager_{}", section));
}

void BossManager::OnCreate() {
    for (int i = 0; i < m_TotalEnemies; ++i) {
        m_EnemyBossShips.push_back(&Instantiate(*m_EnemyBossShipPrefab));
        m_EnemyBossShips.back()->Owner().SetActive(false);
    }
}

void BossManager::OnFrame() {
    if (!m_Timer.IsDue()) return;
    const bool dueDespiteWarp = m_Timer.IsDue(2.f - TimeWarpRippleEffect::TimeWarpSpeedOffset());
    if (dueDespiteWarp && AreAllShipsAvailable() && WaveTimer::IsWaveWelcome()) ManualSpawn();
    // Restarts even if no wave came, so one refused because a boss was still in play is not made
    // up for as soon as that boss is gone; a fresh interval has to pass first.
    ResetAutoSpawn();
}

Vec3 BossManager::GetLaunchPosition() const {
    const MeshRenderer* area = Owner().Get<MeshRenderer>();
    if (!area) return Owner().Position();
    return MinMaxVector3{area->WorldBounds().Min(), area->WorldBounds().Max()}.RandomVector3();
}

void BossManager::ManualSpawn() {
    // Worked out before the flag is cleared, or the first spawn would count as a later one.
    // ResetAll does not set the flag again, so there is one first spawn in the manager's life.
    const bool sendsMessages = m_IsFirstSpawn || !m_OnlyFireMessagesFirstSpawn;
    m_IsFirstSpawn = false;

    Vec3 point = GetLaunchPosition();
    // With an offset of (0, 2) and a gap of 0.5, three bosses enter 0, 2 and 4 along y from the
    // point, after 0, 0.5 and 1 seconds.
    for (int unit = 0; unit < m_UnitsPerSpawn; ++unit, point += Vec3(m_UnitOffset, 0.f)) {
        // Relies on Spawn taking a boss out of the free ones at once, even while its delay runs;
        // otherwise the next unit would find the same boss again.
        const auto boss = std::ranges::find_if(m_EnemyBossShips, IsAvailable);
        if (boss == m_EnemyBossShips.end()) return;
        (*boss)->Spawn(point, unit * m_UnitSpawnGap);
        m_Timer.NoteSpawn();
        if (sendsMessages && unit < std::ssize(m_SpawnMessages))
            WaypointStageMessage::FireMessage((*boss)->Owner(), m_SpawnMessages[unit]);
    }
}

void BossManager::ResetAll() {
    for (EnemyBossShip* boss : m_EnemyBossShips) {
        boss->m_SpriteBase->Kill();
        boss->ResetAll();
    }
    ResetAutoSpawn();
}

void BossManager::PauseAnimations() {
    for (EnemyBossShip* boss : m_EnemyBossShips)
        if (boss->Owner().IsActive()) boss->PauseAnimation();
}

void BossManager::ResumeAnimations() {
    for (EnemyBossShip* boss : m_EnemyBossShips)
        if (boss->Owner().IsActive()) boss->ResumeAnimation();
}

bool BossManager::AreAllShipsAvailable() const {
    return std::ranges::all_of(m_EnemyBossShips, IsAvailable);
}

// A boss at 300 of 400 with an escort at 50 of 100 gives 350 / 500, or 0.7. A disabled sprite is
// left out of both sums, and a disabled boss takes its escorts out with it.
float BossManager::TotalCurrentBossHealthPercentage() const {
    int current = 0;
    int maximum = 0;
    const auto add = [&](const SpriteBase& sprite) {
        if (!sprite.IsEnabled()) return;
        current += HealthLeft(sprite);
        maximum += sprite.m_MaxHealth;
    };
    for (const EnemyBossShip* boss : m_EnemyBossShips) {
        if (!boss->m_SpriteBase->IsEnabled()) continue;
        add(*boss->m_SpriteBase);
        for (const EnemyShip* escort : boss->m_EnemyShipChildren) add(*escort->m_SpriteBase);
    }
    return maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.f;
}

int BossManager::TotalCurrentBosssHealth() const {
    int health = 0;
    for (const EnemyBossShip* boss : m_EnemyBossShips)
        if (boss->m_SpriteBase->IsEnabled()) health += HealthLeft(*boss->m_SpriteBase);
    return health;
}
