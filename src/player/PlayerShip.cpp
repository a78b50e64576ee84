/*
 * Runs the player's ship from spawn to death and answers questions about targets. OnCreate builds
 * the effects and shot pools once and ties StartPlayerSpawn to the sprite's spawn event. A spawn
 * starts a countdown that invokes itself by name while the ship blinks with its collider off; its
 * last step makes the ship alive. Meanwhile OnFrame drives the glide into place and the timers of
 * shield, gunners, regeneration and super charger. Kill cancels the countdown and switches the
 * weapons off, so nothing revives the ship until the next spawn.
 */
#include "player/PlayerShip.h"

#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "core/records/PlayerInfo.h"
#include "core/shared/Geometry.h"
#include "effects/trails/CustomTrailManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "mission/PickupManager.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/guns/ForceField.h"
#include "player/guns/PlayerShipGunner.h"
#include "player/guns/UniversalProjectile.h"
#include "player/guns/WeaponMount.h"
#include "player/hud/PlayerArmorMeter3D.h"
#include "player/hud/PlayerHUD3D.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "player/special/FlaresEffect.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/meters/AttributeLine.h"

using namespace engine;

using SharedCode::PlayClip;

ENGINE_COMPONENT(PlayerShip);

namespace {

// The length of one countdown step. The renderers switch once a step, so a full cycle of hidden
// and shown takes half a second.
constexpr float kBlinkSeconds = 0.25f;
// Once the counter has fallen to 3 the ship stops gliding. Three more switches and the closing
// call follow, 4 × 0.25 = 1 second at rest before it can be hit.
constexpr int kBlinksLeftWhenGlideEnds = 3;
constexpr float kGunVolume = 0.2f;
constexpr float kLaunchVolume = 0.5f;

struct ShipNames {
    const char* shortName;
    const char* longName;
};

ShipNames NamesOf(ShipType type) {
    constexpr PerShip<ShipNames> kNames{{{{"EDS7 Fighter", "Earth Defence 7th Squadron Fighter"},
                                          {"DSA3 Devastator", "Deep Space Assault 3rd Division Devastator"}}}};
    // A type outside the table gets a placeholder name instead of an index past the end.
    return kNames.Covers(type) ? kNames[type] : ShipNames{"Undefined", "Undefined"};
}

// All shots are made in advance and killed at once, so the pool starts out idle. A size of 0 or
// less gives an empty pool.
PlayerShip::ProjectilePool CreatePool(const UniversalProjectile& prefab, int size,
                                      UniversalProjectile::ProjectileType type) {
    PlayerShip::ProjectilePool pool;
    for (int i = 0; i < size; ++i) {
        UniversalProjectile& shot = Instantiate(prefab);
        shot.m_ProjectileType = type;
        shot.m_Projectile->Kill();
        pool.push_back(&shot);
    }
    return pool;
}

// Stopped at once so that it does not play on creation; the particles come from the Emit calls in
// ShowNukeBlastRing and ShowButtonPress.
ParticleSystem& CreateStopped(const ParticleSystem& prefab) {
    ParticleSystem& effect = Instantiate(prefab);
    effect.Stop();
    return effect;
}

// A sprite with living children is passed over, so its parts have to be destroyed before it can be
// aimed at itself.
bool CanBeTargeted(const SpriteBase& sprite) {
    return sprite.m_CurrentlyInScreen && sprite.m_IsShootableEnemy && sprite.m_LivingChildren <= 0 &&
           !sprite.m_Detonating && sprite.Owner().IsActive();
}

}  // namespace

void PlayerShip::Describe(Description<PlayerShip>& type) {
    type.Needs<SpriteBase>();
    // Several of the Required members are used without a null check, the prefabs and the shield as
    // early as OnCreate.
    type.Required("m_WeaponMounts", &PlayerShip::m_WeaponMounts);
    type.Required("m_ProjectilePrefab", &PlayerShip::m_ProjectilePrefab);
    type.Required("m_MissileProjectilePrefab", &PlayerShip::m_MissileProjectilePrefab);
    type.Required("m_GunnerProjectilePrefab", &PlayerShip::m_GunnerProjectilePrefab);
    type.Field("m_TotalProjectiles", &PlayerShip::m_TotalProjectiles);
    type.Field("m_TotalMissiles", &PlayerShip::m_TotalMissiles);
    type.Field("m_TotalGunnerProjectiles", &PlayerShip::m_TotalGunnerProjectiles);
    type.Required("m_Shield", &PlayerShip::m_Shield);
    type.Required("m_ShieldComponent", &PlayerShip::m_ShieldComponent);
    type.Required("m_WeaponButtonPressPrefab", &PlayerShip::m_WeaponButtonPressPrefab);
    type.Required("m_NukePrefab", &PlayerShip::m_NukePrefab);
    type.Field("m_DestroyObjectAfterKill", &PlayerShip::m_DestroyObjectAfterKill);
    type.Field("m_DamageBoost", &PlayerShip::m_DamageBoost);
    type.Field("m_SpawnVelocity", &PlayerShip::m_SpawnVelocity);
    type.Field("m_MoveSpeed", &PlayerShip::m_MoveSpeed);
    type.Field("maxXTiltRotation", &PlayerShip::maxXTiltRotation);
    type.Field("m_TiltSpeedX", &PlayerShip::m_TiltSpeedX);
    type.Field("m_TouchOffset", &PlayerShip::m_TouchOffset);
    type.Field("m_NukeBlastClip", &PlayerShip::m_NukeBlastClip);
    type.Field("m_CannonFire", &PlayerShip::m_CannonFire);
    type.Field("m_LaserCannonFire", &PlayerShip::m_LaserCannonFire);
    type.Field("m_RocketLaunch", &PlayerShip::m_RocketLaunch);
    type.Field("m_GunnerFire", &PlayerShip::m_GunnerFire);
    type.Field("m_ShieldEnable", &PlayerShip::m_ShieldEnable);
    type.Field("m_ShieldDisable", &PlayerShip::m_ShieldDisable);
    type.Field("m_TurretEnable", &PlayerShip::m_TurretEnable);
    type.Field("m_TurretDisable", &PlayerShip::m_TurretDisable);
    type.Field("m_HealthRefill", &PlayerShip::m_HealthRefill);
    type.Field("m_FlameNovaMissileLaunch", &PlayerShip::m_FlameNovaMissileLaunch);
    type.Field("m_PlasmaSeekerMissileLaunch", &PlayerShip::m_PlasmaSeekerMissileLaunch);
    // Invoke and CancelInvoke find a method by this text, so it must match the strings used in
    // StartBlinking, CountdownColliderEnable and Kill.
    type.Method("CountdownColliderEnable", &PlayerShip::CountdownColliderEnable);
    type.Method("CallFireLightningBolt", &PlayerShip::CallFireLightningBolt);
    type.Method("EndTimeWarp", &PlayerShip::EndTimeWarp);
    type.Method("PlayAudio_FlameNovaMissileLaunch", &PlayerShip::PlayAudio_FlameNovaMissileLaunch);
    type.Method("PlayAudio_PlasmaSeekersMissileLaunch", &PlayerShip::PlayAudio_PlasmaSeekersMissileLaunch);
}

std::string PlayerShip::GetShipType_ShortName(ShipType type) {
    return NamesOf(type).shortName;
}

std::string PlayerShip::GetShipType_LongName(ShipType type) {
    return NamesOf(type).longName;
}

void PlayerShip::OnCreate() {
    using enum UniversalProjectile::ProjectileType;
    mSelf = this;
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_startingRotation = Owner().Rotation();
    // Recorded before anything moves the ship, as ResetPosition measures each spawn from here.
    m_StartPosition = Owner().Position();
    m_WeaponButtonPress = &CreateStopped(*m_WeaponButtonPressPrefab);
    CreateSpecialWeapons();
    m_UniversalProjectiles_Cannon = CreatePool(*m_ProjectilePrefab, m_TotalProjectiles, Cannon);
    m_UniversalProjectiles_Missile = CreatePool(*m_MissileProjectilePrefab, m_TotalMissiles, Missile);
    m_UniversalProjectiles_Gunner = CreatePool(*m_GunnerProjectilePrefab, m_TotalGunnerProjectiles, Gunner);
    // With 25 health per block and 4 default blocks the maximum is 100. CombinedMaxHealth
    // multiplies by the blocks the health meter counts at the time instead.
    m_SpriteBase->m_MaxHealth =
        PlayerHealthMeter3D::HealthPerBlock() * AttributeLine::DefaultItems(AttributeLine::AttributeType::Health);
    m_NukeBlastRing = &CreateStopped(*m_NukePrefab);
    m_ShieldRenderers = m_Shield->GetAllInChildren<MeshRenderer>();
    m_Shield->SetActive(false);
    ApplyControlSettings();
    // Hooked up last, because StartPlayerSpawn resets the weapons and switches off the shield and
    // gunners, which the lines above prepare.
    m_SpriteBase->OnSpriteSpawn.Add(this, &PlayerShip::StartPlayerSpawn);
}

void PlayerShip::OnStart() {
    m_mainCamera = CameraHelper::GetCameraForTag("MainCamera");
}

void PlayerShip::OnFrame() {
    // Spawning has to pass as well as living: the glide in UpdateSpawnMovement runs only before
    // m_IsAlive is set.
    if (PauseButton::mGamePaused || !LevelManager::IsPlaying() || !IsAliveOrSpawning()) return;
    UpdateShield();
    UpdateGunners();
    UpdateRegeneration();
    UpdateSuperChargerTimer();
    UpdateSpawnMovement();
}

int PlayerShip::CombinedMaxHealth() const {
    return PlayerHealthMeter3D::HealthPerBlock() * PlayerHealthMeter3D::TotalCurrentHealthBlocks();
}

int PlayerShip::CombinedMaxArmor() const {
    return PlayerArmorMeter3D::UnlockedBlocks() * PlayerArmorMeter3D::mArmorPerBlock;
}

// Fills health and armor to their current maximum. Both are set before the meters are updated, so
// the meters can show the new values; either meter may be absent.
void PlayerShip::LoadArmorAndHealth() {
    m_SpriteBase->m_Health = CombinedMaxHealth();
    m_Armor = CombinedMaxArmor();
    if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->UpdateBlocks();
    if (PlayerArmorMeter3D::mSelf) PlayerArmorMeter3D::mSelf->UpdateBlocks();
}

void PlayerShip::ResetPosition() {
    // Two units short of the starting place, against kRight. The spawn glide moves the ship on
    // from there.
    Owner().SetPosition(m_StartPosition - kRight * 2.f);
}

void PlayerShip::ResetWeapons(bool bRespawning) {
    for (WeaponMount* mount : m_WeaponMounts) {
        // Kill switches every mount off, so this is what brings the armed ones back. A mount
        // without warheads stays off.
        mount->SetEnabled(mount->m_HasWarheads);
        mount->ResetAll();
    }
    PlayerShipGunner::ResetWeapons();
    SpecialWeaponButton::ResetAll(bRespawning);
    // Trails are reset on the first spawn only and carry over a respawn.
    if (!bRespawning) CustomTrailManager::ResetAll();
}

void PlayerShip::StartPlayerSpawn() {
    // Stays false until the countdown ends, even though the ship is already visible and moving.
    m_IsAlive = false;
    StartBlinking();
    ResetPosition();
    // Must come before the exchange below, which clears m_FirstSpawn; after it, the first spawn
    // would be treated as a respawn.
    ResetWeapons(!m_FirstSpawn);
    if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->UpdateBlocks();
    // The exchange returns the old flag and clears it. The first spawn therefore skips the block,
    // and each later one detonates what is on the two enemy weapon layers before the ship comes
    // back.
    if (!std::exchange(m_FirstSpawn, false)) {
        SpriteBase::DetonateSpritesForLayer("EnemyWeapon");
        SpriteBase::DetonateSpritesForLayer("EnemyWeaponShootable");
    }
    m_UpdateSpawnMovement = true;
    m_NextHealthRegen = 0.f;
    DisableSuperCharger();
    DisableShield();
    DisableGunner();
    // Marks the sprite as on screen from the start, without waiting for the glide to bring it
    // there.
    m_SpriteBase->m_HasEnteredScreen = m_SpriteBase->m_CurrentlyInScreen = true;
}

void PlayerShip::ResumeGame() {
    // Gives the player a fresh spell without collisions after a pause. A living ship stays alive
    // meanwhile; one that is still spawning starts its countdown again from the full length.
    if (IsAliveOrSpawning()) StartBlinking();
}

void PlayerShip::StartBlinking() {
    m_SpriteBase->ToggleCollider(false);
    m_ColliderCountingDown = true;
    // A length of 12 takes 12 switches and a closing call, so the collider returns after 13 × 0.25
    // = 3.25 seconds.
    m_ColliderEnableCounter = mColliderEnableCountdownLength;
    // Drops a step that is still pending. Two chains at once would run the counter down at double
    // speed.
    CancelInvoke("CountdownColliderEnable");
    Invoke("CountdownColliderEnable", kBlinkSeconds);
}

void PlayerShip::CountdownColliderEnable() {
    if (m_ColliderEnableCounter <= 0) {
        m_SpriteBase->ToggleCollider(true);
        // Shown explicitly, since an odd number of switches would otherwise leave the ship hidden.
        m_SpriteBase->ToggleRenderers(true);
        m_UpdateSpawnMovement = false;
        m_IsAlive = true;
        m_ColliderCountingDown = false;
        return;
    }
    --m_ColliderEnableCounter;
    m_SpriteBase->SwitchRenderers();
    Invoke("CountdownColliderEnable", kBlinkSeconds);
    if (m_ColliderEnableCounter <= kBlinksLeftWhenGlideEnds) m_UpdateSpawnMovement = false;
}

void PlayerShip::UpdateSpawnMovement() {
    if (m_UpdateSpawnMovement) Owner().Translate(m_SpawnVelocity * mMovementSpeed * Time::Delta());
}

void PlayerShip::Kill() {
    // A step left pending would run after the death, and its last one would turn the collider on
    // and set m_IsAlive.
    CancelInvoke("CountdownColliderEnable");
    DisableShield();
    DisableGunner();
    HidePlasmaBeam();
    for (WeaponMount* mount : m_WeaponMounts) mount->SetEnabled(false);
    m_UpdateSpawnMovement = m_IsAlive = m_ColliderCountingDown = false;
    m_ColliderEnableCounter = 0;
    PlayerHUD3D::IncrementLives(-1);
}

void PlayerShip::DropShards() {
    // A reference into the player's record, so the subtraction at the end changes the record
    // itself.
    int& shards = LevelManager::mPlayerInfo->m_Shards;
    // On Insane the share is 4/3: more is dropped than was held.
    const int share = TruncateToInt(static_cast<float>(shards) * MissionSpawnManager::DifficultyPercentage());
    // A share that truncates to 0 drops everything held. At a percentage of 0.25, 40 shards drop
    // 10 and keep 30, while 3 shards give a share of 0 and all 3 are dropped.
    const int drop = share >= 1 ? share : shards;
    PickupManager::ForceSpawnPickup(Pickup::PickupType::ExperienceShard, Owner().Position(), drop,
                                    m_SpriteBase->m_SphereColliderRadus, true);
    // With 30 held and 40 dropped the count stops at 0 instead of going to -10.
    shards = std::max(shards - drop, 0);
    PlayerHUD3D::UpdateShardsCaption();
}

// A flare takes precedence over the ship whenever GetFlareTarget offers one. Without a player ship
// the result is the zero vector.
Vec3 PlayerShip::EnemyAimTarget(Vec3 enemyPosition) {
    if (!mSelf) return {};
    const SpriteBase* flare = FlaresEffect::GetFlareTarget(enemyPosition);
    return flare ? flare->Position() : mSelf->Owner().Position();
}

// Goes once through all sprites and returns null when none qualifies. The layer is weighed before
// the distance, so a sprite of a preferred layer replaces a nearer one of another.
SpriteBase* PlayerShip::FindClosestTarget(Vec3 source, int ignoreIdentity, float maxRange) {
    SpriteBase* target = nullptr;
    float best = 0.f;
    for (SpriteBase* sprite : SpriteBase::mAllSprites) {
        if (!CanBeTargeted(*sprite) || sprite->m_Identity == ignoreIdentity) continue;
        const float distance = SharedCode::CalculateDistance2D(source, sprite->Position());
        // A maxRange of 0 means no limit.
        if (maxRange != 0.f && distance > maxRange) continue;
        const int priority =
            CompareLayerPriority(target ? target->m_LayerName : std::string_view(), sprite->m_LayerName);
        // The distance is compared only at priority 0, which needs an earlier target, so the
        // initial 0 in best is never used as a distance.
        if (priority == 1 || (priority == 0 && distance < best)) {
            target = sprite;
            best = distance;
        }
    }
    return target;
}

// Gives 1 when the candidate takes over, -1 when the current target stays, and 0 when the distance
// decides, which happens only if neither layer is Enemy or contains Boss.
int PlayerShip::CompareLayerPriority(std::string_view layerCurrentTarget, std::string_view layerPotentialTarget) {
    // An empty name means there is no target yet, so the first candidate is taken.
    if (layerCurrentTarget.empty()) return 1;
    if (layerCurrentTarget == "Enemy") return -1;
    if (layerPotentialTarget == "Enemy") return 1;
    // Comes after both Enemy tests, so a boss target gives way to an Enemy sprite but to no other
    // layer.
    if (layerCurrentTarget.find("Boss") != std::string_view::npos) return -1;
    return layerPotentialTarget.find("Boss") != std::string_view::npos ? 1 : 0;
}

void PlayerShip::ShowNukeBlastRing() {
    // The effect is an object of its own, made in OnCreate, so it is moved to the ship before it
    // emits.
    m_NukeBlastRing->Owner().SetPosition(Owner().Position());
    m_NukeBlastRing->Emit(1);
    PlayClip(m_NukeBlastClip, 1.5f);
}

void PlayerShip::ShowButtonPress(Vec3 position) {
    m_WeaponButtonPress->Owner().SetPosition(position);
    m_WeaponButtonPress->Emit(100);
}

void PlayerShip::PlayAudio_Cannon() {
    PlayClip(m_CannonFire, kGunVolume);
}

void PlayerShip::PlayAudio_LaserCannon() {
    PlayClip(m_LaserCannonFire, kGunVolume);
}

void PlayerShip::PlayAudio_Gunner() {
    PlayClip(m_GunnerFire, kGunVolume);
}

void PlayerShip::PlayAudio_RocketLaunch() {
    PlayClip(m_RocketLaunch, kGunVolume);
}

void PlayerShip::PlayAudio_ShieldEnable() {
    PlayClip(m_ShieldEnable);
}

void PlayerShip::PlayAudio_ShieldDisable() {
    PlayClip(m_ShieldDisable);
}

void PlayerShip::PlayAudio_TurretEnable() {
    PlayClip(m_TurretEnable);
}

void PlayerShip::PlayAudio_TurretDisable() {
    PlayClip(m_TurretDisable);
}

void PlayerShip::PlayAudio_HealthRefill() {
    PlayClip(m_HealthRefill);
}

// Describe registers this and the next method by name, so they can be started through Invoke as
// well as called directly.
void PlayerShip::PlayAudio_FlameNovaMissileLaunch() {
    PlayClip(m_FlameNovaMissileLaunch, kLaunchVolume);
}

void PlayerShip::PlayAudio_PlasmaSeekersMissileLaunch() {
    PlayClip(m_PlasmaSeekerMissileLaunch, kLaunchVolume);
}
