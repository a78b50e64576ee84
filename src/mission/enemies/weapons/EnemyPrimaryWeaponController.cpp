/*
 * The gun's action decides both when it fires and where the shots go. Most actions pass through
 * FirePrimaryWeapons, which checks the ship, the wait and the range, then starts a burst, a single
 * fan or a sweeping fan. Shots come back through FireFrom or FireShotIndexed, which take their
 * direction from LineOfFire. SpreadDetonate goes its own way: it watches the distance to the
 * player and ends the ship in a ring of shots.
 */
#include "mission/enemies/weapons/EnemyPrimaryWeaponController.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/Targeting.h"
#include "player/PlayerShip.h"

using namespace engine;
using Action = EnemyPrimaryWeaponController::ProjectileAction;

ENGINE_COMPONENT(EnemyPrimaryWeaponController);

void EnemyPrimaryWeaponController::Describe(Description<EnemyPrimaryWeaponController>& type) {
    type.Base<EnemyBurstWeapon>();
    type.Field("m_PrimaryWeaponAction", &EnemyPrimaryWeaponController::m_PrimaryWeaponAction);
    type.Field("m_DetonateProximity", &EnemyPrimaryWeaponController::m_DetonateProximity);
    type.Method("FirePrimaryWeapons", &EnemyPrimaryWeaponController::FirePrimaryWeapons);
    type.Method("FireShotIndexed", &EnemyPrimaryWeaponController::FireShotIndexed);
}

void EnemyPrimaryWeaponController::OnFrame() {
    if (!m_SpriteBase) return;
    // This action ignores m_FireAutomatically and does not wait for the ship to enter the screen.
    if (m_PrimaryWeaponAction == Action::SpreadDetonate) {
        DetonateNearPlayer();
    } else if (m_FireAutomatically && m_SpriteBase->m_HasEnteredScreen) {
        FirePrimaryWeapons();
    }
}

void EnemyPrimaryWeaponController::DetonateNearPlayer() {
    const SpriteBase* player = Targeting::Player();
    // The test for a ship already detonating keeps the ring from being fired twice.
    if (!player || m_SpriteBase->m_Detonating) return;
    if (m_SpriteBase->GetDistanceFromTarget(player->Root()) > m_DetonateProximity) return;

    for (ProjectileManager* pool : m_PrimaryWeapons) {
        if (!pool->IsEnabled()) continue;
        // The ship gives the direction and the pool's own velocity gives the speed; m_WeaponSpeed
        // plays no part in the ring.
        const Vec3 velocity = Normalized(m_SpriteBase->Direction()) * Length(pool->m_Velocity);
        pool->SpawnSpread(velocity, 360.f, pool->m_TotalWeapons, m_SpriteBase->Position());
    }
    m_SpriteBase->CountAsKill();
    m_SpriteBase->Detonate();
}

void EnemyPrimaryWeaponController::FirePrimaryWeapons() {
    if (!IsEnabled() || !m_SpriteBase || !m_SpriteBase->m_CurrentlyInScreen || m_SpriteBase->m_Detonating) return;
    // The count may be below 0 when several pools fire together, so only a positive one means that
    // shots are still to come.
    if (!IsBurstDue() || m_InvokedShotsPending > 0 || !Targeting::IsPlayerInRange(Owner().Position(), m_TargetRange))
        return;
    RecordBurst();

    if (!FiresFans()) return FireBurst();
    if (m_ShotGap > 0.f) return SweepFan();
    // FireOneShot counts down for every pool that fires, so a fan fired at once must first be
    // counted up like any other shot.
    ++m_InvokedShotsPending;
    FireOneShot();
}

bool EnemyPrimaryWeaponController::Alternates() const {
    return m_PrimaryWeaponAction == Action::ForwardAlternate ||
           m_PrimaryWeaponAction == Action::ProjectileManagerForwardAlternate;
}

bool EnemyPrimaryWeaponController::FiresFans() const {
    return m_PrimaryWeaponAction == Action::SpreadForward || m_PrimaryWeaponAction == Action::SpreadAimed ||
           m_PrimaryWeaponAction == Action::ProjectileManagerSpreadForward;
}

Vec3 EnemyPrimaryWeaponController::LineOfFire(const ProjectileManager& pool) const {
    const Vec3 muzzle = pool.Owner().Position();
    switch (m_PrimaryWeaponAction) {
        // The z part is dropped, so the fan stays in the xy plane: an offset of (3, 4, 2) becomes
        // (3, 4, 0). FireFan normalizes it.
        case Action::SpreadAimed: return {Vec2(PlayerShip::EnemyAimTarget(muzzle) - muzzle), 0.f};
        case Action::ProjectileManagerForward:
        case Action::ProjectileManagerForwardAlternate:
        case Action::ProjectileManagerSpreadForward: return pool.Owner().Forward();
        default: return m_SpriteBase->Direction();
    }
}

void EnemyPrimaryWeaponController::FireFrom(ProjectileManager& pool) {
    if (FiresFans()) {
        FireFan(pool, LineOfFire(pool));
    } else if (m_PrimaryWeaponAction == Action::Drop) {
        Drop(pool);
    } else if (m_PrimaryWeaponAction == Action::Aim) {
        if (PlayerShip::mSelf) FireAimed(pool, LineOfFire(pool), PlayerShip::EnemyAimTarget(pool.Owner().Position()));
    } else if (m_PrimaryWeaponAction != Action::SpreadDetonate) {
        FireAlong(pool, LineOfFire(pool));
    }
}

void EnemyPrimaryWeaponController::SweepFan() {
    m_ShotSpreadDirection = !m_ShotSpreadDirection;
    // The count doubles as the place in the fan. CancelInvoke clears older queued shots, which
    // would otherwise lower it and shift the index.
    m_InvokedShotsPending = m_ShotsPerSpread;
    CancelInvoke();
    for (int shot = 0; shot < m_ShotsPerSpread; ++shot) Invoke("FireShotIndexed", Warped(m_ShotGap) * shot);
}

void EnemyPrimaryWeaponController::FireShotIndexed() {
    // With five shots the count runs from 5 to 1, which gives 4, 3, 2, 1, 0 when the flag is set
    // and 0, 1, 2, 3, 4 when it is not.
    const int index = m_ShotSpreadDirection ? m_InvokedShotsPending - 1 : m_ShotsPerSpread - m_InvokedShotsPending;
    // The count goes down before the tests below, so the sweep comes to its end even if no pool
    // can fire.
    --m_InvokedShotsPending;

    // A sweep uses just the first enabled pool, unlike a fan fired at once, which leaves every
    // enabled pool.
    const auto first = std::ranges::find_if(m_PrimaryWeapons, &ProjectileManager::IsEnabled);
    if (!FiresFans() || first == m_PrimaryWeapons.end()) return;
    ProjectileManager& pool = **first;
    pool.SpawnSpreadByIndex(Normalized(LineOfFire(pool)) * m_WeaponSpeed, m_SpreadAngle, m_ShotsPerSpread, index,
                            pool.Owner().Position());
}
