/*
 * Creates a fixed set of child ships up front and launches them again and again, in a fan or all
 * in one direction. Both kinds of launch draw on TakeChild and cope with a pool that runs dry, so
 * fewer children than asked for may leave. ResetAll calls the whole pool back.
 */
#include "mission/enemies/carriers/EnemyBurstChildManager.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/shared/Geometry.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"

using namespace engine;

ENGINE_COMPONENT(EnemyBurstChildManager);

namespace {

constexpr int kLaunchesInPlay = 3;

}  // namespace

void EnemyBurstChildManager::Describe(Description<EnemyBurstChildManager>& type) {
    type.Field("m_EnemyShipPrefab", &EnemyBurstChildManager::m_EnemyShipPrefab);
    type.Field("m_TotalEnemyShips", &EnemyBurstChildManager::m_TotalEnemyShips);
    type.Field("m_SpawnOffset", &EnemyBurstChildManager::m_SpawnOffset);
}

void EnemyBurstChildManager::OnCreate() {
    m_AudioSource = Owner().Get<AudioSource>();
    // Without a prefab the pool stays empty, and a launch finds no child to send.
    if (!m_EnemyShipPrefab) return;
    m_ChildSpeed = Length(m_EnemyShipPrefab->m_ShipDirection);
    // A burst of 8 makes 3 * 8 = 24 ships.
    for (int i = 0; i < kLaunchesInPlay * m_TotalEnemyShips; ++i)
        m_EnemyShips.push_back(&Instantiate(*m_EnemyShipPrefab));
    m_SpreadVelocities.resize(m_EnemyShips.size());
    ResetAll();
}

// Does not mark the child as taken, so the caller has to spawn it before asking for the next. The
// sound plays once per child and at once, even if the child's own spawn is delayed.
EnemyShip* EnemyBurstChildManager::TakeChild() {
    const auto child = std::ranges::find_if(m_EnemyShips, &EnemyShip::IsAvailable);
    if (child == m_EnemyShips.end()) return nullptr;
    (*child)->m_SpawnSource = &Owner();
    if (m_AudioSource) SharedCode::PlayClip(m_AudioSource->Clip(), m_AudioSource->Volume());
    return *child;
}

void EnemyBurstChildManager::SpawnSpread(Vec3 direction, float spreadAngleInDegrees, int unitsToLaunch) {
    SpawnSpread(direction, spreadAngleInDegrees, unitsToLaunch, Owner().Position());
}

void EnemyBurstChildManager::SpawnSpread(Vec3 direction, float spreadAngleInDegrees, int unitsToLaunch,
                                         Vec3 launchPosition, float unitSpawnGap) {
    // The buffer only grows, so a launch no larger than the pool allocates nothing here.
    if (std::ssize(m_SpreadVelocities) < unitsToLaunch) m_SpreadVelocities.resize(unitsToLaunch);
    SharedCode::GetSpreadVelocities(Normalized(direction) * m_ChildSpeed, unitsToLaunch, spreadAngleInDegrees,
                                    m_SpreadVelocities);
    // Delays step up from 0: three units with a gap of 0.5 get 0, 0.5 and 1. When the pool is dry
    // the remaining units are left out, and the fan is not narrowed to fit.
    for (int unit = 0; unit < unitsToLaunch; ++unit)
        if (EnemyShip* child = TakeChild())
            child->Spawn(launchPosition + m_SpawnOffset, unit * unitSpawnGap, m_SpreadVelocities[unit]);
}

// Gives all units the same velocity, set after the spawn because this Spawn call carries none. It
// stops at the first missing child.
void EnemyBurstChildManager::SpawnManual(Vec3 velocity, int shotsToFire, float unitGap, Vec3 launchPosition) {
    for (int unit = 0; unit < shotsToFire; ++unit) {
        EnemyShip* child = TakeChild();
        if (!child) return;
        child->Spawn(launchPosition + m_SpawnOffset, unit * unitGap);
        child->m_SpriteBase->SetDirection(velocity);
        child->m_SpriteBase->FaceDirection2D();
    }
}

void EnemyBurstChildManager::SetShardDrop(int maxShards) {
    // Whole-number division with a floor of 1: 20 shards over 8 children give 2 each, and 5 over 8
    // give 1 instead of 0. A total of 0 cannot divide here, since the pool is then empty and the
    // loop does not run.
    for (const EnemyShip* child : m_EnemyShips)
        child->m_SpriteBase->m_MaxShards = std::max(maxShards / m_TotalEnemyShips, 1);
}

bool EnemyBurstChildManager::AreAllEnemyShipsAvailable() const {
    return std::ranges::all_of(m_EnemyShips, &EnemyShip::IsAvailable);
}

void EnemyBurstChildManager::ResetAll() {
    for (EnemyShip* child : m_EnemyShips) child->KillAndReset();
}
