/*
 * Keeps a fixed pool of reflection beams, each paired with the enemy beam that it answers, and
 * decides what a touch does to the sprite and to the shield. OnCreate builds the pool,
 * QueueReflectedLaserBeam claims a slot, and OnFrame refreshes it until the source stops firing or
 * loses its contact. A null source marks a slot as free, and the three methods rely on that one
 * field. Touches take another path, from OnTriggerEnter to HandleShieldCollision.
 */
#include "player/guns/ForceField.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/guns/LaserBeam.h"

using namespace engine;

ENGINE_COMPONENT(ForceField);

void ForceField::Describe(Description<ForceField>& type) {
    type.Required("m_Materials", &ForceField::m_Materials);
    type.Field("m_EnemyLaserBeamPrefab", &ForceField::m_EnemyLaserBeamPrefab);
    type.Field("m_MaxReflectionBeams", &ForceField::m_MaxReflectionBeams);
    type.Field("m_HitLayers", &ForceField::m_HitLayers);
}

void ForceField::OnCreate() {
    mSelf = this;
    m_ChildRenderers = Owner().GetAllInChildren<Renderer>();
    // Without a prefab the pool stays empty, and QueueReflectedLaserBeam then finds no slot and
    // returns.
    for (int i = 0; m_EnemyLaserBeamPrefab && i < m_MaxReflectionBeams; ++i) {
        LaserBeam& beam = Instantiate(*m_EnemyLaserBeamPrefab);
        beam.Owner().SetParent(&Owner());
        beam.Owner().SetLocalPosition({});
        beam.Owner().SetActive(false);
        beam.m_DirectionType = LaserBeam::DirectionType::Manual;
        beam.m_HitLayers = m_HitLayers;
        m_ReflectionBeams.push_back({&beam});
    }
}

void ForceField::Initialize(ShieldType type) {
    m_ShieldType = type;
    for (Renderer* renderer : m_ChildRenderers) renderer->SetSharedMaterial(m_Materials.at(Index(type)));
}

void ForceField::QueueReflectedLaserBeam(LaserBeam& enemyTargetBeam, Vec3 hitPoint) {
    const auto sourceOf = [](const Reflection& reflection) { return reflection.source.Get(); };
    // A source that already has a slot keeps it, so repeated calls for one beam move its
    // reflection instead of using up the pool.
    auto slot = std::ranges::find(m_ReflectionBeams, &enemyTargetBeam, sourceOf);
    if (slot == m_ReflectionBeams.end()) slot = std::ranges::find(m_ReflectionBeams, nullptr, sourceOf);
    if (slot == m_ReflectionBeams.end()) return;
    slot->source = &enemyTargetBeam;
    slot->beam->Owner().SetLocalPosition(hitPoint - Owner().Position());
}

void ForceField::OnFrame() {
    for (auto& [beam, source] : m_ReflectionBeams) {
        // LaserBeam clears its last contact when its ray hits nothing, so a beam that swings off
        // its target gives up its slot here.
        if (source && source->IsFiring() && source->m_LastContactedTarget) {
            beam->m_Damage = source->m_Damage;
            // Aims from the reflection back to the source: from (0, 2) to a source at (0, 10)
            // gives (0, 1).
            beam->m_ManualDirection = Normalized(source->Owner().Position() - beam->Owner().Position());
            beam->FireConstant();
        } else {
            beam->StopFiring();
            source = nullptr;
        }
    }
}

void ForceField::OnDisable() {
    for (auto& [beam, source] : m_ReflectionBeams) {
        if (beam) beam->Reset();
        source = nullptr;
    }
}

void ForceField::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "HomingCollider") HandleShieldCollision(other.Owner().Get<SpriteBase>());
}

// Checks the boss first and returns at once, so a boss takes no damage from the touch that ends
// the shield. Enemy weapons detonate without points; a shootable enemy gives points and detonates
// only when ApplyDamage returns true.
bool ForceField::HandleShieldCollision(SpriteBase* spriteBase) {
    PlayerShip* ship = PlayerShip::mSelf;
    if (!ship || !spriteBase || !spriteBase->m_ColliderEnabled || m_ShieldType != ShieldType::Invincibility)
        return false;
    if (spriteBase->m_Class == CollisionClass::EnemyBoss) {
        ship->DisableShield();
        ship->PlayAudio_ShieldDisable();
        return true;
    }
    if (spriteBase->m_Class == CollisionClass::EnemyWeapon) {
        spriteBase->Detonate();
    } else if (spriteBase->m_IsShootableEnemy && spriteBase->ApplyDamage(ship->m_ShieldMeleeDamage, nullptr, false)) {
        spriteBase->ApplyPoints();
        spriteBase->Detonate();
    }
    return false;
}
