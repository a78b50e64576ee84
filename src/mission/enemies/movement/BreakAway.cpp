/*
 * Waits until its sprite has been on screen for m_BreakAwayDelay, lets Break pick a new direction
 * once, and from then on turns the ship towards it and flies it along its nose. Reset runs on the
 * sprite's spawn event, so a reused ship waits again.
 */
#include "mission/enemies/movement/BreakAway.h"

#include "core/shared/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/weapons/EnemyPrimaryWeaponController.h"

using namespace engine;

ENGINE_COMPONENT(BreakAway);

void BreakAway::Describe(Description<BreakAway>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_BreakAwaySpeed", &BreakAway::m_BreakAwaySpeed);
    type.Field("m_TurnAwaySpeed", &BreakAway::m_TurnAwaySpeed);
    type.Field("m_BreakAwayDelay", &BreakAway::m_BreakAwayDelay);
}

void BreakAway::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_EnemyPrimaryWeaponController = Owner().Get<EnemyPrimaryWeaponController>();
    m_SpriteBase->OnSpriteSpawn.Add(this, &BreakAway::Reset);
}

void BreakAway::Reset() {
    m_TimeEnteredScreen = 0.f;
    m_BreakAwayStarted = false;
}

void BreakAway::OnFrame() {
    if (PauseButton::mGamePaused || !m_SpriteBase->m_HasEnteredScreen) return;
    const float now = LevelManager::SceneTime();
    // Zero stands for not yet timed, so the delay counts from the first unpaused frame on screen
    // and not from the spawn.
    if (m_TimeEnteredScreen == 0.f) m_TimeEnteredScreen = now;
    if (!m_BreakAwayStarted && Time::Passed(now, m_TimeEnteredScreen + m_BreakAwayDelay)) Break();
    if (!m_BreakAwayStarted) return;

    SharedCode::RotateZToDirection(m_SpriteBase->Root(), m_BreakAwayDirection, m_TurnAwaySpeed);
    m_SpriteBase->FlyAlongNose(m_BreakAwaySpeed);
}

void BreakAway::Break() {
    m_BreakAwayStarted = true;
    m_BreakAwayDirection = m_SpriteBase->Direction();
    // Only y is replaced, so a ship that flew at (-1, 0) heads off at 45 degrees, and a slower one
    // more steeply.
    m_BreakAwayDirection.y = Random().Range(0, 2) == 1 ? 1.f : -1.f;
    if (m_EnemyPrimaryWeaponController) m_EnemyPrimaryWeaponController->FirePrimaryWeapons();
}
