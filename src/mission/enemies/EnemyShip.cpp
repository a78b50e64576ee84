/*
 * Takes one pooled enemy ship through its launch and reset. The Spawn variants place it, mark its
 * sprite as taken and run SpawnShip at once or after a delay; SpawnShip then hands the direction
 * to the sprite, brings it live and picks the vertical mirroring of its path. Sprite events are
 * passed on as messages to the components of the same object. Weapons, seeking, carriers, turret
 * and path are optional parts looked up at creation, and calls meant for an absent one do nothing.
 */
#include "mission/enemies/EnemyShip.h"

#include "core/shared/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/Targeting.h"
#include "mission/enemies/carriers/EnemyBurstChildController.h"
#include "mission/enemies/carriers/EnemyDropChildController.h"
#include "mission/enemies/movement/EnemySeek.h"
#include "mission/enemies/weapons/EnemyLaserWeaponController.h"
#include "mission/enemies/weapons/EnemyPrimaryWeaponController.h"
#include "mission/enemies/weapons/EnemyTurretController.h"
#include "mission/paths/WayPointController.h"

using namespace engine;

ENGINE_COMPONENT(EnemyShip);

void EnemyShip::Describe(Description<EnemyShip>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_ShipDirection", &EnemyShip::m_ShipDirection);
    type.Field("m_Debug", &EnemyShip::m_Debug);
    // Delayed launches go through Invoke with this name, so the two strings have to match; the
    // same holds for EnableSeek.
    type.Method("SpawnShip", &EnemyShip::SpawnShip);
    type.Method("TogglePrimaryWeapons", &EnemyShip::TogglePrimaryWeapons);
    type.Method("ToggleLaserWeapons", &EnemyShip::ToggleLaserWeapons);
    type.Method("FirePrimaryWeapons", &EnemyShip::FirePrimaryWeapons);
    type.Method("FireLasers", &EnemyShip::FireLasers);
    type.Method("FacePlayer", &EnemyShip::FacePlayer);
    type.Method("QueueSeek", &EnemyShip::QueueSeek);
    type.Method("EnableSeek", &EnemyShip::EnableSeek);
}

float EnemyShip::OffsetWeaponDelaysforDifficulty(float delay) {
    // Each point of the multiplier takes a tenth off the delay: at 2, a delay of 1.5 seconds
    // becomes 1.2.
    return delay * (1.f - 0.1f * MissionSpawnManager::DifficultyMultiplier());
}

void EnemyShip::OnCreate() {
    const Object& own = Owner();
    m_SpriteBase = own.Get<SpriteBase>();
    m_PrimaryWeapon = own.Get<EnemyPrimaryWeaponController>();
    m_LaserWeapon = own.Get<EnemyLaserWeaponController>();
    m_EnemySeek = own.Get<EnemySeek>();
    m_EnemyBurstChildController = own.Get<EnemyBurstChildController>();
    m_EnemyDropChildController = own.Get<EnemyDropChildController>();
    m_WayPointController = own.Get<WayPointController>();
    m_EnemyTurretController = own.GetInChildren<EnemyTurretController>();
    // The scaling is done once, on the configured direction. A direction given to Spawn later
    // replaces the result and is used unscaled.
    m_ShipDirection *= MissionSpawnManager::DifficultySpeedFactor();
}

void EnemyShip::OnStart() {
    AttachEvents();
    if (m_Debug) SpawnShip();
}

// A turret leaves its parent, so it has to be switched along with the ship.
void EnemyShip::OnEnable() {
    if (m_EnemyTurretController) m_EnemyTurretController->Owner().SetActive(true);
}

void EnemyShip::OnDisable() {
    // Drops a launch or a seek that is still pending, so neither fires on a disabled ship.
    CancelInvoke();
    if (m_EnemyTurretController) m_EnemyTurretController->Owner().SetActive(false);
}

void EnemyShip::AttachEvents() {
    // Both OnStart and Spawn come here, because a pooled ship can be spawned before it has
    // started. Without the flag the handlers would be added twice and each message sent twice.
    if (m_EventsAttached) return;
    m_EventsAttached = true;
    m_SpriteBase->OnSpriteSpawn.Add(this, [this] { Owner().SendMessage("OnSpawn"); });
    m_SpriteBase->OnSpriteDetonate.Add(this, [this] { Owner().SendMessage("OnDetonate"); });
    m_SpriteBase->OnSpriteKill.Add(this, [this] { Owner().SendMessage("OnKill"); });
}

void EnemyShip::Spawn(Vec3 position, float spawnDelay) {
    Spawn(position, spawnDelay, m_ShipDirection);
}

void EnemyShip::Spawn(Vec3 position, float spawnDelay, Vec3 direction) {
    // The direction is kept, so a later Spawn without one reuses it.
    m_ShipDirection = direction;
    AttachEvents();
    Owner().SetPosition(position);
    GoLiveAfter(spawnDelay);
}

void EnemyShip::SpawnLocal(Vec3 localPosition, float spawnDelay) {
    // The position is relative to the parent of the sprite's root, and the direction stays as last
    // set.
    m_SpriteBase->Root().SetLocalPosition(localPosition);
    GoLiveAfter(spawnDelay);
}

void EnemyShip::GoLiveAfter(float spawnDelay) {
    // The ship is taken before the delay begins. Otherwise a manager that fills a wave in one loop
    // would pick the same waiting ship again.
    m_SpriteBase->m_Available = false;
    spawnDelay > 0.f ? Invoke("SpawnShip", spawnDelay) : SpawnShip();
}

void EnemyShip::SpawnShip() {
    m_SpriteBase->SetDirection(m_ShipDirection);
    m_SpriteBase->Spawn();
    // A spawn source overrides the position given to Spawn. It is read at launch, so after a delay
    // the ship appears where the source is by then.
    if (m_SpawnSource) m_SpriteBase->Root().SetPosition(m_SpawnSource->Position());

    // The type is used as an array index, so a value outside the table leaves the path's direction
    // alone.
    if (m_WayPointController && Index(m_EnemyType) < MissionSpawnManager::kEnemyTypes) {
        bool& mirrored = MissionSpawnManager::mLastEnemyAlternateFlag[Index(m_EnemyType)];
        // The flag is shared by ships of one type. From false, a marked ship turns it to true and
        // flies with -1, unmarked ones after it also get -1, and the next marked one returns to 1.
        if (m_AlternateWaypointDirectionY) mirrored = !mirrored;
        m_WayPointController->m_DirectionMultiplier.y = mirrored ? -1.f : 1.f;
    }
    // The mark holds for one launch, so a ship that is reused without a new mark follows the
    // current side.
    m_AlternateWaypointDirectionY = false;
}

// Clears the state of the parts and cancels pending calls, but leaves the sprite itself alone;
// KillAndReset deals with that first.
void EnemyShip::ResetAll() {
    if (m_PrimaryWeapon) m_PrimaryWeapon->ResetAll();
    if (m_LaserWeapon) m_LaserWeapon->ResetAll();
    if (m_EnemyTurretController) m_EnemyTurretController->ResetAll();
    if (m_EnemyBurstChildController) m_EnemyBurstChildController->ResetAll();
    if (m_EnemyDropChildController) m_EnemyDropChildController->ResetAll();
    CancelInvoke();
}

void EnemyShip::KillAndReset() {
    m_SpriteBase->Kill();
    ResetAll();
}

bool EnemyShip::IsAvailable() const {
    return m_SpriteBase->m_Available;
}

void EnemyShip::TogglePrimaryWeapons(bool enabled) {
    if (m_PrimaryWeapon) m_PrimaryWeapon->SetEnabled(enabled);
}

void EnemyShip::ToggleLaserWeapons(bool enabled) {
    if (m_LaserWeapon) m_LaserWeapon->SetEnabled(enabled);
}

void EnemyShip::FirePrimaryWeapons() {
    if (m_PrimaryWeapon) m_PrimaryWeapon->FirePrimaryWeapons();
}

void EnemyShip::FireLasers() {
    if (m_LaserWeapon) m_LaserWeapon->FireLasers();
}

void EnemyShip::FacePlayer() {
    TurnToPlayer(360.f);
}

void EnemyShip::RandomFacePlayer() {
    TurnToPlayer(static_cast<float>(Random().Range(0, 45)));
}

void EnemyShip::TurnToPlayer(float degrees) {
    // Without a live player the ship keeps its heading.
    if (const SpriteBase* player = Targeting::LivePlayer())
        SharedCode::RotateZTowardsObject(m_SpriteBase->Root(), player->Root(), degrees, 1.f);
}

void EnemyShip::QueueSeek(float fuse) {
    // Seeking is off during the fuse. If the ship is disabled or reset before it ends, the call is
    // cancelled and seeking stays off until something enables it again.
    if (m_EnemySeek) m_EnemySeek->SetEnabled(false);
    Invoke("EnableSeek", fuse);
}

void EnemyShip::EnableSeek() {
    if (m_EnemySeek) m_EnemySeek->SetEnabled(true);
}
