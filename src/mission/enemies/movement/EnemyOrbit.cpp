/*
 * Runs a seeker through a timed detour: contact with the player disables the seeking and gives the
 * orbit a target, BreakLoop ends that after a second and starts the dodge, and OnFrame hands
 * control back to the seeker three seconds later. m_DodgeStarted and the orbit's target tell the
 * phases apart.
 */
#include "mission/enemies/movement/EnemyOrbit.h"

#include "core/shared/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/movement/EnemySeek.h"
#include "mission/scenery/OrbitAroundObject.h"

using namespace engine;

ENGINE_COMPONENT(EnemyOrbit);

namespace {

constexpr float kOrbitDuration = 1.f;
constexpr float kDodgeDuration = 3.f;
constexpr float kTurnAwaySpeed = 25.f;
constexpr float kDodgeSpeed = 0.05f;

}  // namespace

void EnemyOrbit::Describe(Description<EnemyOrbit>& type) {
    type.Required("m_OrbitAroundObject", &EnemyOrbit::m_OrbitAroundObject);
    type.Required("m_EnemySeek", &EnemyOrbit::m_EnemySeek);
    type.Required("m_EnemyShip", &EnemyOrbit::m_EnemyShip);
    type.Method("BreakLoop", &EnemyOrbit::BreakLoop);
}

void EnemyOrbit::OnCreate() {
    m_SpriteBase = m_EnemyShip->Owner().Get<SpriteBase>();
    m_SpriteBase->OnSpriteSpawn.Add(this, &EnemyOrbit::Reset);
    m_EnemySeek->m_DisableFiring = true;
}

void EnemyOrbit::Reset() {
    m_OrbitAroundObject->m_TargetObject = nullptr;
    m_DodgeStarted = 0.f;
    // A call still pending from the last life would otherwise start a dodge in the new one.
    CancelInvoke("BreakLoop");
}

void EnemyOrbit::OnTriggerEnter(Collider& other) {
    const SpriteBase* sprite = other.Owner().Get<SpriteBase>();
    // Seeking is off during the orbit and the dodge, so a further contact then changes nothing and
    // BreakLoop is not scheduled twice.
    if (!sprite || sprite->m_Class != CollisionClass::Player || !m_EnemySeek->IsEnabled()) return;

    m_OrbitAroundObject->m_TargetObject = &sprite->Root();
    // Flipped at each accepted contact, so that successive orbits turn opposite ways.
    m_OrbitAroundObject->m_Axis = -m_OrbitAroundObject->m_Axis;
    m_EnemySeek->SetEnabled(false);
    Invoke("BreakLoop", kOrbitDuration);
}

void EnemyOrbit::BreakLoop() {
    m_OrbitAroundObject->m_TargetObject = nullptr;
    m_DodgeStarted = LevelManager::SceneTime();
}

void EnemyOrbit::OnFrame() {
    const bool hasDodged = m_DodgeStarted > 0.f;
    if (hasDodged && !Time::Reached(LevelManager::SceneTime(), m_DodgeStarted + kDodgeDuration)) return Dodge();

    if (const Object* target = m_OrbitAroundObject->m_TargetObject) {
        SharedCode::RotateZTowardsObject(m_SpriteBase->Root(), *target, 360.f, 1.f);
        m_EnemyShip->FirePrimaryWeapons();
    }
    if (hasDodged) {
        m_EnemySeek->SetEnabled(true);
        m_DodgeStarted = 0.f;
    }
}

void EnemyOrbit::Dodge() {
    // Without a target the ship keeps its heading and just flies on.
    if (const SpriteBase* target = m_EnemySeek->m_Target)
        SharedCode::RotateZToDirection(m_SpriteBase->Root(), m_SpriteBase->Position() - target->Position(),
                                       kTurnAwaySpeed);
    m_SpriteBase->FlyAlongNose(kDodgeSpeed);
}
