/*
 * Laser fire runs in two stages. The FireLasers without arguments checks the wait, the range and
 * the screen, then queues the shots of a burst by name; each shot later asks TakeBeams which beams
 * fire. The automatic actions try a burst every frame, while the manual ones wait for a call. A
 * disruption, held in m_DisableFireUntil, is tested at both stages, so it stops new bursts and
 * also silences shots already queued.
 */
#include "mission/enemies/weapons/EnemyLaserWeaponController.h"

#include "core/shared/Parsers.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/Targeting.h"
#include "player/guns/LaserBeam.h"

using namespace engine;

ENGINE_COMPONENT(EnemyLaserWeaponController);

namespace {

/// Seconds on screen before a ship fires by itself.
constexpr float kEntryGrace = 1.f;

}  // namespace

void EnemyLaserWeaponController::Describe(Description<EnemyLaserWeaponController>& type) {
    type.Field("m_LaserBeams", &EnemyLaserWeaponController::m_LaserBeams);
    type.Field("m_SpriteBase", &EnemyLaserWeaponController::m_SpriteBase);
    type.Field("m_LaserAction", &EnemyLaserWeaponController::m_LaserAction);
    type.Field("m_TargetRange", &EnemyLaserWeaponController::m_TargetRange);
    type.Field("m_LaserShotsPerBurst", &EnemyLaserWeaponController::m_LaserShotsPerBurst);
    type.Field("m_LaserBurstDelay", &EnemyLaserWeaponController::m_LaserBurstDelay);
    type.Field("m_LaserShotGap", &EnemyLaserWeaponController::m_LaserShotGap);
    type.Field("m_LaserShotDuration", &EnemyLaserWeaponController::m_LaserShotDuration);
    // FireLasers is overloaded, so the cast picks the one without arguments.
    type.Method("FireLasers",
                static_cast<void (EnemyLaserWeaponController::*)()>(&EnemyLaserWeaponController::FireLasers));
    type.Method("FireOneShot", &EnemyLaserWeaponController::FireOneShot);
    type.Method("FireInvokedLasers", &EnemyLaserWeaponController::FireInvokedLasersByName);
}

void EnemyLaserWeaponController::OnCreate() {
    if (m_LaserBeams.empty()) m_LaserBeams = Owner().GetAllInChildren<LaserBeam>();
    // The beams need a way back to this component to set m_DisableFireUntil.
    for (LaserBeam* beam : m_LaserBeams) beam->m_EnemyLaserWeaponController = this;

    if (!m_SpriteBase) m_SpriteBase = Owner().GetInParents<SpriteBase>();
    if (!m_SpriteBase) return;
    m_SpriteBase->OnSpriteDetonate.Add(this, &EnemyLaserWeaponController::ResetBeams);
    m_SpriteBase->OnSpriteSpawn.Add(this, &EnemyLaserWeaponController::OnSpriteSpawn);
}

void EnemyLaserWeaponController::OnSpriteSpawn() {
    m_LaserLastBurst = 0.f;
    m_CurrentAlternateIndex = 0;
}

void EnemyLaserWeaponController::ResetBeams() {
    for (LaserBeam* beam : m_LaserBeams) beam->Reset();
}

// The time of the last burst is kept, so a wait that is running goes on after the reset.
void EnemyLaserWeaponController::ResetAll() {
    ResetBeams();
    m_DisableFireUntil = 0.f;
    m_CurrentAlternateIndex = 0;
}

void EnemyLaserWeaponController::OnFrame() {
    if (m_LaserAction != LaserAction::Auto && m_LaserAction != LaserAction::AutoAlternate) return;
    if (PauseButton::mGamePaused || !LevelManager::IsPlaying()) return;
    // A player who exists but is not live holds the fire; having no player at all does not.
    if (Targeting::Player() && !Targeting::LivePlayer()) return;
    if (m_SpriteBase && m_SpriteBase->m_HasEnteredScreen &&
        Time::Passed(LevelManager::SceneTime(), m_SpriteBase->m_LastEnteredScreen + kEntryGrace))
        FireLasers();
}

bool EnemyLaserWeaponController::IsDisrupted() {
    // Zero stands for no disruption, so a time that has been reached is cleared back to it. The
    // test therefore changes state and cannot be const.
    if (Time::Reached(LevelManager::SceneTime(), m_DisableFireUntil)) m_DisableFireUntil = 0.f;
    return m_DisableFireUntil > 0.f;
}

void EnemyLaserWeaponController::FireLasers() {
    const float now = LevelManager::SceneTime();
    const bool waits =
        m_LaserBurstDelay > 0.f && m_LaserLastBurst > 0.f && !Time::Passed(now, m_LaserLastBurst + m_LaserBurstDelay);
    if (IsDisrupted() || waits || !Targeting::IsPlayerInRange(Owner().Position(), m_TargetRange)) return;
    if (!m_SpriteBase || m_SpriteBase->NotInScreenBounds()) return;

    // The time is noted once all the tests have passed, so a refused attempt does not restart the
    // wait.
    if (m_LaserBurstDelay > 0.f) m_LaserLastBurst = now;
    // With three shots and a gap of 0.2, they come at 0, 0.2 and 0.4 seconds.
    for (int shot = 0; shot < m_LaserShotsPerBurst; ++shot) Invoke("FireOneShot", shot * m_LaserShotGap);
}

// Each call in an alternating action uses up a turn, so call it once per shot. The span points
// into m_LaserBeams, which must not change while the span is in use. An empty span means that
// nothing fires.
std::span<const Handle<LaserBeam>> EnemyLaserWeaponController::TakeBeams() {
    if (m_LaserBeams.empty() || IsDisrupted() || (m_SpriteBase && m_SpriteBase->m_Detonating)) return {};
    if (m_LaserAction == LaserAction::Auto || m_LaserAction == LaserAction::Manual) return m_LaserBeams;

    const std::size_t turn = m_CurrentAlternateIndex;
    // The empty list was turned away above, so the remainder never divides by zero. With two beams
    // the turns go 0, 1, 0.
    m_CurrentAlternateIndex = (turn + 1) % m_LaserBeams.size();
    return {&m_LaserBeams[turn], 1};
}

void EnemyLaserWeaponController::FireLasers(float shotDuration) {
    for (LaserBeam* beam : TakeBeams()) beam->Fire(shotDuration);
}

void EnemyLaserWeaponController::FireInvokedLasers(float laserShotGap, float shotDuration) {
    for (LaserBeam* beam : TakeBeams()) beam->InvokeFire(laserShotGap, shotDuration);
}

void EnemyLaserWeaponController::FireInvokedLasersByName(const std::vector<std::string>& arguments) {
    // A list with fewer than two entries is ignored, and entries past the second are not read.
    if (arguments.size() >= 2)
        FireInvokedLasers(SharedCode::ParseFloat(arguments[0]), SharedCode::ParseFloat(arguments[1]));
}
