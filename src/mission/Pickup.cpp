#include "mission/Pickup.h"

#include <array>

#include "core/Sounds.h"
#include "core/records/PlayerInfo.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "frontend/skills/SkillTreeRow.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"

using namespace engine;

ENGINE_COMPONENT(Pickup);

namespace {

constexpr float kAttractionSpeed = 0.03f;

constexpr std::array kLeastIntervals{
    120.f,  // Health
    0.f,    // ExtraLife
    100.f,  // Nuke
    15.f,   // ExperienceShard
    450.f,  // InvincibilityShield
    350.f,  // Turret
    500.f,  // ItemCrate
    200.f,  // SuperCharge
    0.f,    // MaxUpgradeShard
};
static_assert(kLeastIntervals.size() == Index(Pickup::PickupType::Length));

}  // namespace

void Pickup::Describe(Description<Pickup>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_PickupType", &Pickup::m_PickupType);
    type.Field("m_AudioClip_Pickup", &Pickup::m_AudioClip_Pickup);
}

float Pickup::GetMaxSpawnFrequency(PickupType type) {
    return Index(type) < kLeastIntervals.size() ? kLeastIntervals[Index(type)] : 0.f;
}

float Pickup::GravityRangePerUnit() {
    return mBaseGravityRangePerUnit /
           SkillTreeRow::GetSkillMaxUpgradeBase(SkillType::Perks_Gravity, SharedCode::PlayerInfo::LiveShipType());
}

void Pickup::Audio_PlayPickup() const {
    SharedCode::PlayClip(m_AudioClip_Pickup);
}

void Pickup::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
}

void Pickup::OnStart() {
    m_GravityRangePerUnit = GravityRangePerUnit();
}

void Pickup::OnFrame() {
    const PlayerShip* ship = PlayerShip::mSelf;
    if (!ship || ship->m_GravitationalPull < 1 || !ship->m_IsAlive) return;

    const Vec3 toShip(Vec2(ship->Owner().Position() - m_SpriteBase->Position()), 0.f);
    const float reach = ship->m_GravitationalPull * m_GravityRangePerUnit + mBaseGravityRange;
    if (Length(toShip) < reach) m_SpriteBase->SetDirection(Normalized(toShip) * kAttractionSpeed);
}

// The first touch can come while the ship is dead. Its gravity would then hold the pickup inside it for good, and a
// mission does not end while a pickup is in play.
void Pickup::OnTriggerStay(Collider& other) {
    if (const PlayerShip* ship = other.Owner().Get<PlayerShip>()) ship->m_SpriteBase->ProcessCollision(*m_SpriteBase);
}
