/*
 * Fires volleys for one gun position of the ship. ApplyModsToProjectiles gets the gun count from
 * the skills and works out the velocities; until that count is above zero, OnFrame does nothing.
 * After that OnFrame waits out the interval, plays one sound per volley and calls Fire, which
 * looks up the volley for the count and launches its shots through FireShot. Mounts of one kind
 * share a pool, so they compete for free projectiles, and ResetAll on one also kills the shots of
 * the others.
 */
#include "player/guns/WeaponMount.h"

#include <span>

#include "core/records/SceneInfo.h"
#include "core/shared/Geometry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/LiveSkills.h"

using namespace engine;

ENGINE_COMPONENT(WeaponMount);

namespace {

using Kind = UniversalProjectile::ProjectileType;
using Place = WeaponMount::WeaponMountType;
using enum WeaponMount::ShotVelcoityIndex;

struct PlaceRule {
    Kind kind;
    Vec2 direction;
};

constexpr Vec2 kAhead{1.f, 0.f}, kBehind{-1.f, 0.f}, kAbove{0.f, 1.f}, kBelow{0.f, -1.f};

// Indexed by WeaponMountType, so the rows must keep the order of that enum. The assertion below
// catches a missing row, but not two that are swapped.
constexpr auto kPlaces = std::to_array<PlaceRule>({
    {Kind::Cannon, kAhead},    // Front
    {Kind::Cannon, kAbove},    // TopSide
    {Kind::Cannon, kBelow},    // BottomSide
    {Kind::Cannon, kBehind},   // Rear
    {Kind::Gunner, kAhead},    // GunnerTop
    {Kind::Gunner, kAhead},    // GunnerBottom
    {Kind::Missile, kAhead},   // MissileTop
    {Kind::Missile, kAhead},   // MissileBottom
    {Kind::Missile, kAhead},   // MissileMiddle
    {Kind::Cannon, kAbove},    // TopMiddle
    {Kind::Cannon, kBelow},    // BottomMiddle
    {Kind::Missile, kBehind},  // MissileRear
    {Kind::Gunner, kAhead},    // GunnerTopRear
    {Kind::Gunner, kAhead},    // GunnerBottomRear
});
static_assert(kPlaces.size() == Index(Place::Length));

// Degrees counter-clockwise from the mount's own direction. On a forward mount MiddleRight, at
// 4.5, climbs slightly and MiddleLeft dips.
constexpr std::array kShotDegrees{-18.f, -9.f, -4.5f, 0.f, 4.5f, 9.f, 18.f, 0.f, 0.f};
static_assert(kShotDegrees.size() == Index(WeaponMount::ShotVelcoityIndex::Length));

struct Shot {
    WeaponMount::ShotVelcoityIndex velocity;
    float x, y;
};
using Volley = std::vector<Shot>;
/// By the number of guns, from 1.
using Volleys = std::array<Volley, 8>;

// These stand above the tables because the tables copy them, and globals in one file are
// initialised from top to bottom.
const Volley kSingle{{Middle, 0.f, 0.f}};
const Volley kPair{{Middle, 0.f, -0.15f}, {Middle, 0.f, 0.15f}};
const Volley kFourAbreast{{Middle, -0.4f, -0.35f}, {Middle, 0.f, -0.15f}, {Middle, 0.f, 0.15f}, {Middle, -0.4f, 0.35f}};

// clang-format off
const Volleys kAssaultFront{{
    kSingle, kPair, kPair,
    {{Middle, -0.5f, -0.35f}, {Middle, 0.f, 0.f}, {Middle, -0.5f, 0.35f}},
    kFourAbreast, kFourAbreast, kFourAbreast, kFourAbreast,
}};

// With four guns, for example, two shots fly straight from 0.15 either side of the middle, and two
// start 0.4 further back and 0.35 out, each turned 4.5 degrees outwards.
const Volleys kDevastatorFront{{
    kSingle, kPair,
    {{Middle, 0.f, -0.25f}, {Middle, 0.f, 0.f}, {Middle, 0.f, 0.25f}},
    {{MiddleLeft, -0.4f, -0.35f}, {Middle, 0.f, -0.15f}, {Middle, 0.f, 0.15f}, {MiddleRight, -0.4f, 0.35f}},
    {{Left, -0.4f, -0.35f}, {MiddleLeft, 0.f, -0.15f}, {Middle, 0.f, 0.f}, {MiddleRight, 0.f, 0.15f},
     {Right, -0.4f, 0.35f}},
    {{OuterLeft, -0.4f, -0.35f}, {MiddleLeft, -0.4f, -0.35f}, {Middle, 0.f, -0.15f}, {Middle, 0.f, 0.15f},
     {MiddleRight, -0.4f, 0.35f}, {OuterRight, -0.4f, 0.35f}},
    {{OuterLeft, -0.4f, -0.35f}, {MiddleLeft, -0.4f, -0.35f}, {Middle, 0.f, -0.15f}, {Middle, 0.f, 0.f},
     {Middle, 0.f, 0.15f}, {MiddleRight, -0.4f, 0.35f}, {OuterRight, -0.4f, 0.35f}},
    kFourAbreast,
}};

// An empty volley is valid: one or two guns fire nothing to the rear, three to five fire one shot,
// and six or more fire two.
const Volleys kRear{{{}, {}, kSingle, kSingle, kSingle, kPair, kPair, kPair}};

const Volleys kMissiles{{
    kSingle,
    {{Middle, -0.15f, 0.1f}, {Middle, -0.15f, -0.1f}},
    {{MiddleRight, -0.15f, 0.1f}, {Middle, 0.f, 0.f}, {MiddleLeft, -0.15f, -0.1f}},
    {{MiddleRight, -0.2f, 0.1f}, {Middle, -0.15f, 0.1f}, {Middle, -0.15f, -0.1f}, {MiddleLeft, -0.2f, -0.1f}},
    {{Right, -0.25f, 0.125f}, {MiddleRight, -0.15f, 0.1f}, {Middle, 0.f, 0.f}, {MiddleLeft, -0.15f, -0.1f},
     {Left, -0.25f, -0.125f}},
    {{Right, -0.25f, 0.25f}, {MiddleRight, -0.2f, 0.1f}, {Middle, -0.15f, 0.1f}, {Middle, -0.15f, -0.1f},
     {MiddleLeft, -0.2f, -0.1f}, {Left, -0.25f, -0.25f}},
    {{Right, -0.25f, 0.25f}, {MiddleRight, -0.2f, 0.1f}, {Middle, -0.15f, 0.1f}, {Middle, 0.f, 0.f},
     {Middle, -0.15f, -0.1f}, {MiddleLeft, -0.2f, -0.1f}, {Left, -0.25f, -0.25f}},
    {{Right, -0.35f, 0.35f}, {Right, -0.25f, 0.25f}, {MiddleRight, -0.2f, 0.1f}, {Middle, -0.15f, 0.1f},
     {Middle, -0.15f, -0.1f}, {MiddleLeft, -0.2f, -0.1f}, {Left, -0.25f, -0.25f}, {Left, -0.35f, -0.35f}},
}};
// clang-format on

const Volleys* VolleysOf(Place place) {
    if (place == Place::Rear) return &kRear;
    if (place == Place::MissileMiddle) return &kMissiles;
    // The remaining places have no volleys, and Fire logs an error when it gets null. Turret
    // mounts do not come this far, since Fire handles them first.
    if (place != Place::Front) return nullptr;
    return SharedCode::PlayerInfo::LiveShipType() == ShipType::Assault ? &kAssaultFront : &kDevastatorFront;
}

}  // namespace

void WeaponMount::Describe(Description<WeaponMount>& type) {
    type.Field("m_WeaponMountType", &WeaponMount::m_WeaponMountType);
    type.Field("m_SpawnOffset", &WeaponMount::m_SpawnOffset);
}

void WeaponMount::OnCreate() {
    // The type is used as an index, so a value without a slot has to stop here. A second mount of
    // the same type would replace the first.
    if (!mWeaponMounts.Covers(m_WeaponMountType))
        throw DataError(Owner().Name() + ": m_WeaponMountType: Length is no mount");
    mWeaponMounts[m_WeaponMountType] = this;
    m_GunnerTransform = &Owner();
}

Kind WeaponMount::ProjectileType() const {
    return kPlaces[Index(m_WeaponMountType)].kind;
}

float WeaponMount::InitialSpawnTime() const {
    return IsMissile() ? 2.f : IsGunnerMount() ? 0.14f : 0.18f;
}

// Without a ship this is an empty pool, so loops over it simply do nothing. The empty pool is
// static because it is returned by reference.
const PlayerShip::ProjectilePool& WeaponMount::Pool() const {
    static const PlayerShip::ProjectilePool none;
    const PlayerShip* ship = PlayerShip::mSelf;
    if (!ship) return none;
    if (IsMissile()) return ship->m_UniversalProjectiles_Missile;
    return IsGunnerMount() ? ship->m_UniversalProjectiles_Gunner : ship->m_UniversalProjectiles_Cannon;
}

void WeaponMount::Initialize() {
    m_LastSpawn = LevelManager::SceneTime();
}

void WeaponMount::ResetAll() {
    for (UniversalProjectile* shot : Pool()) shot->m_Projectile->Kill();
    Initialize();
}

void WeaponMount::ApplyModsToProjectiles() {
    m_TotalNumberOfShots = 0;
    // The last projectile's answer is kept as the gun count. An empty pool leaves it at 0 and the
    // mount unarmed.
    for (UniversalProjectile* shot : Pool()) m_TotalNumberOfShots = shot->SetAttributesForMods();
    m_HasWarheads = m_TotalNumberOfShots > 0;
    m_currentVelocity =
        Vec3(kPlaces[Index(m_WeaponMountType)].direction, 0.f) * (IsMissile() ? 0.65f * mDefaultSpeed : mDefaultSpeed);
    // Turns m_currentVelocity, so that has to be set first. For a missile its length is 0.65 x
    // 0.275, about 0.179.
    SetShotVelocities();
    Initialize();
}

void WeaponMount::SetShotVelocities() {
    for (ShotVelcoityIndex index : kEnumValues<ShotVelcoityIndex>)
        m_ShotVelocities[index] = Euler(0.f, 0.f, kShotDegrees[Index(index)]) * m_currentVelocity;
}

void WeaponMount::OnFrame() {
    PlayerShip* ship = PlayerShip::mSelf;
    if (PauseButton::mGamePaused || !m_HasWarheads || !ship) return;
    // A supercharge halves the wait: 0.18 seconds between cannon volleys become 0.09.
    const float interval = InitialSpawnTime() * (ship->IsSuperCharged() ? 0.5f : 1.f);
    if (!Time::Passed(LevelManager::SceneTime(), m_LastSpawn + interval)) return;
    // m_LastSpawn is left alone here, so once the interval has run out, the next volley leaves as
    // soon as the player fires again.
    if (!IsGunnerMount() && !ship->m_IsPlayerFiring) return;

    switch (ProjectileType()) {
        case Kind::Cannon: ship->PlayAudio_Cannon(); break;
        case Kind::Missile: ship->PlayAudio_RocketLaunch(); break;
        case Kind::Gunner: ship->PlayAudio_Gunner(); break;
    }
    Fire();
    m_LastSpawn = LevelManager::SceneTime();
}

void WeaponMount::Fire() {
    if (IsGunnerMount()) return FireGunnerWeapon();
    // The count less one indexes the volley tables, so anything outside 1 to 8 must not get past
    // this line.
    if (m_TotalNumberOfShots < 1 || m_TotalNumberOfShots > std::ssize(kRear))
        return Log::Error("Missing implekentation for m_TotalNumberOfShots = {}", m_TotalNumberOfShots);
    const Volleys* volleys = VolleysOf(m_WeaponMountType);
    if (!volleys) return Log::Error("Missing implementation for m_WeaponMountType = {}", EnumName(m_WeaponMountType));
    for (const Shot& shot : (*volleys)[m_TotalNumberOfShots - 1])
        FireShot(m_ShotVelocities[shot.velocity], m_SpawnOffset + Vec3(shot.x, shot.y, 0.f));
}

// Fires one shot whatever the gun count. Only the length of m_currentVelocity is used; the
// direction is the turret's angle at this moment.
void WeaponMount::FireGunnerWeapon() {
    FireShot(SharedCode::GetDirectionFromZ(*m_GunnerTransform) * engine::Length(m_currentVelocity), m_SpawnOffset);
}

void WeaponMount::FireShot(Vec3 velocity, Vec3 spawnOffset, float launchDelay) {
    // Takes the first free projectile and returns, so a volley larger than the free part of the
    // pool loses its last shots. The ship needs no check inside the loop, because without one the
    // pool is empty.
    for (UniversalProjectile* shot : Pool()) {
        if (!shot->m_SpriteBase->m_Available) continue;
        const float boost = PlayerShip::mSelf->IsSuperCharged() ? 2.f : 1.f;
        shot->m_Projectile->Fire(Owner().Position() + spawnOffset, velocity * boost, launchDelay);
        if (ProjectileType() == Kind::Cannon)
            shot->m_SpriteBase->m_MaxChainJumps = SkillUnits(SkillType::PrimaryWeapon_Chaining);
        if (LevelManager::mSceneInfo) ++LevelManager::mSceneInfo->m_ShotsFired;
        return;
    }
}
