/*
 * After each interval, gives a ship a new course: its own direction plus a second velocity whose y
 * has just changed sign. OnSpawn clears the timing, the first unpaused frame on screen starts the
 * first interval, and later frames either flip the course or turn towards it and fly.
 */
#include "mission/enemies/movement/EnemyStrafe.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"

using namespace engine;

ENGINE_COMPONENT(EnemyStrafe);

void EnemyStrafe::Describe(Description<EnemyStrafe>& type) {
    type.Needs<EnemyShip>();
    type.Field("m_SwitchVelocity", &EnemyStrafe::m_SwitchVelocity);
    type.Field("m_SwitchDirectionFrequency", &EnemyStrafe::m_SwitchDirectionFrequency);
    type.Field("m_TurnSpeed", &EnemyStrafe::m_TurnSpeed);
    type.Method("OnSpawn", &EnemyStrafe::OnSpawn);
}

void EnemyStrafe::OnCreate() {
    m_EnemyShip = Owner().Get<EnemyShip>();
    // A copy, because the flips change m_Velocity and leave the described field alone.
    m_Velocity = m_SwitchVelocity;
}

void EnemyStrafe::OnStart() {
    m_EnemyShip->m_SpriteBase->m_FaceSpawnDirection = true;
}

void EnemyStrafe::OnSpawn() {
    m_LastSwitch = 0.f;
    m_TargetVelocity = m_EnemyShip->m_ShipDirection;
    m_EnemyShip->m_SpriteBase->SetDirection(m_TargetVelocity);
    m_Inialized = false;
}

void EnemyStrafe::OnFrame() {
    SpriteBase& sprite = *m_EnemyShip->m_SpriteBase;
    if (PauseButton::mGamePaused || !sprite.m_HasEnteredScreen || !LevelManager::mSelf) return;

    const float now = LevelManager::SceneTime();
    if (!m_Inialized) {
        m_Inialized = true;
        sprite.SetDirection(m_EnemyShip->m_ShipDirection + m_Velocity);
        m_LastSwitch = now;
    } else if (Time::Passed(now, m_LastSwitch + m_SwitchDirectionFrequency)) {
        // With a ship direction of (-1, 0) and a velocity of (0, 0.5), the targets alternate
        // between (-1, -0.5) and (-1, 0.5).
        m_Velocity.y = -m_Velocity.y;
        m_LastSwitch = now;
        m_TargetVelocity = m_EnemyShip->m_ShipDirection + m_Velocity;
    } else {
        SharedCode::RotateZToDirection(sprite.Root(), m_TargetVelocity, m_TurnSpeed);
        sprite.FlyAlongNose(Length(m_Velocity));
    }
}
