/*
 * Runs a boss from spawn to death: it brings in the sprite and its escorts, takes orders by name,
 * turns the model and silences the weapons at the end. OnCreate gathers what hangs under the boss,
 * and SpawnShip readies a life. After that, orders set m_TiltState and m_SpinState, which OnFrame
 * turns into rotation. The health lost, read from the boss manager, speeds up both clips and path.
 * Escorts are matched to m_Posts by index, and losing one updates the sprite's count and its
 * damage bypass. BeginDeath and ResetAll share CeaseFire for the attacks, lasers, beams and guns
 * found under the boss.
 */
#include "mission/enemies/bosses/EnemyBossShip.h"

#include <algorithm>

#include "effects/MeshExplosionSequence.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/bosses/AnnouncedAttack.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/enemies/weapons/EnemyLaserWeaponController.h"
#include "mission/enemies/weapons/EnemyPlasmaBeam.h"
#include "mission/enemies/weapons/EnemyPrimaryWeaponController.h"
#include "mission/paths/WayPointController.h"
#include "mission/paths/WayPointControllerExtension.h"
#include "player/guns/LaserBeam.h"
#include "player/hud/PlayerHUD3D.h"

using namespace engine;

ENGINE_COMPONENT(EnemyBossShip);

namespace {

constexpr int kDeathExplosions = 15;
constexpr float kDelayedKill = 20.f;

/// The share of the battle's whole health that is gone.
float HealthLost() {
    // Without a spawn manager or a boss manager no health counts as lost, so clips and path keep
    // their base speeds.
    const BossManager* bosses = MissionSpawnManager::mSelf ? MissionSpawnManager::mSelf->m_BossManager.Get() : nullptr;
    return bosses ? 1.f - bosses->TotalCurrentBossHealthPercentage() : 0.f;
}

}  // namespace

void EnemyBossShip::Describe(Description<EnemyBossShip>& type) {
    type.Needs<SpriteBase>();
    // Required, because OnCreate reads its rotation and SpawnShip sets it without a null check.
    type.Required("m_BossRoot", &EnemyBossShip::m_BossRoot);
    type.Field("m_SpinRoot", &EnemyBossShip::m_SpinRoot);
    type.Field("m_AnimationClipSequence", &EnemyBossShip::m_AnimationClipSequence);
    type.Field("m_AnimationSpeed", &EnemyBossShip::m_AnimationSpeed);
    type.Field("m_CycleClips", &EnemyBossShip::m_CycleClips);
    type.Field("m_CycleIndex", &EnemyBossShip::m_CycleIndex);
    type.Field("m_TiltSpeed", &EnemyBossShip::m_TiltSpeed);
    type.Field("m_RollSpeed", &EnemyBossShip::m_RollSpeed);
    type.Field("m_SpinSpeed", &EnemyBossShip::m_SpinSpeed);
    type.Field("m_PrimaryWeapons", &EnemyBossShip::m_PrimaryWeapons);
    type.Field("m_SecondaryWeapons", &EnemyBossShip::m_SecondaryWeapons);
    type.Field("m_LaserWeapons", &EnemyBossShip::m_LaserWeapons);
    type.Field("m_EnemyPrimaryWeaponController", &EnemyBossShip::m_EnemyPrimaryWeaponController);
    type.Field("m_EnemySecondaryWeaponController", &EnemyBossShip::m_EnemySecondaryWeaponController);
    type.Field("m_EnemyPrimaryLaserWeaponController", &EnemyBossShip::m_EnemyPrimaryLaserWeaponController);
    type.Field("m_EnemySecondaryLaserWeaponController", &EnemyBossShip::m_EnemySecondaryLaserWeaponController);

    // Spawn queues this method by its name and ResetAll cancels it by the same name, so the three
    // strings must stay equal.
    type.Method("SpawnShip", &EnemyBossShip::SpawnShip);
    type.Method("OnKill", &EnemyBossShip::OnKill);
    type.Method("PlayClip", &EnemyBossShip::PlayClip);
    type.Method("NextClip", &EnemyBossShip::NextClip);
    type.Method("PrevClip", &EnemyBossShip::PrevClip);
    type.Method("TiltUp", &EnemyBossShip::TiltUp);
    type.Method("TiltDown", &EnemyBossShip::TiltDown);
    type.Method("TiltCenter", &EnemyBossShip::TiltCenter);
    type.Method("BarrelRollUp", &EnemyBossShip::BarrelRollUp);
    type.Method("BarrelRollDown", &EnemyBossShip::BarrelRollDown);
    type.Method("StartSpinClockwise", &EnemyBossShip::StartSpinClockwise);
    type.Method("StartSpinCounterClockwise", &EnemyBossShip::StartSpinCounterClockwise);
    type.Method("StopSpin", &EnemyBossShip::StopSpin);
    type.Method("Attack", &EnemyBossShip::Attack);
    type.Method("FirePrimaryWeapons", &EnemyBossShip::FirePrimaryWeapons);
    type.Method("FireSecondaryWeapons", &EnemyBossShip::FireSecondaryWeapons);
    type.Method("FirePrimaryLaserWeapons", &EnemyBossShip::FirePrimaryLaserWeapons);
    type.Method("FireSecondaryLaserWeapons", &EnemyBossShip::FireSecondaryLaserWeapons);
}

void EnemyBossShip::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_Animation = Owner().Get<Animation>();
    m_WayPointController = Owner().Get<WayPointController>();
    if (!m_EnemyPrimaryWeaponController) m_EnemyPrimaryWeaponController = Owner().Get<EnemyPrimaryWeaponController>();
    // With no spin root of its own, the boss spins the same object that tilts and rolls.
    if (!m_SpinRoot) m_SpinRoot = m_BossRoot;
    // Saved before anything turns the model. SpawnShip and the end of a barrel roll go back to
    // this rotation.
    m_InitialRotation = m_BossRoot->Rotation();
    m_Attacks = Owner().GetAllInChildren<AnnouncedAttack>();
    m_Guns = Owner().GetAllInChildren<EnemyBurstWeapon>();
    m_Lasers = Owner().GetAllInChildren<EnemyLaserWeaponController>();
    m_PlasmaBeams = Owner().GetAllInChildren<EnemyPlasmaBeam>();
    FindEscorts();

    if (m_Animation) {
        // The clips are added before the speed and wrap mode are set, so that those settings have
        // clips to act on.
        for (const Ref<AnimationClip>& clip : m_AnimationClipSequence) m_Animation->AddClip(clip);
        m_Animation->SetAllSpeeds(m_AnimationSpeed);
        m_Animation->SetWrapMode(WrapMode::ClampForever);
    }
    m_SpriteBase->OnSpriteDetonate.Add(this, &EnemyBossShip::BeginDeath);
}

// Keeps m_Posts parallel to m_EnemyShipChildren: entry i of both is the same escort, and the
// callbacks hold that index. Reordering or shrinking either list would make a callback clear the
// wrong post.
void EnemyBossShip::FindEscorts() {
    m_EnemyShipChildren = Owner().GetAllInChildren<EnemyShip>();
    for (std::size_t i = 0; i < m_EnemyShipChildren.size(); ++i) {
        const Object& escort = m_EnemyShipChildren[i]->Owner();
        m_Posts.push_back({escort.LocalPosition(), escort.LocalRotation()});
        // Both events lead to LoseEscort. An escort that detonates and is then killed may report
        // twice, which does no harm, since the post is merely cleared again and the count taken
        // afresh.
        escort.Get<SpriteBase>()->OnSpriteDetonate.Add(this, [this, i] { LoseEscort(i); });
        escort.Get<SpriteBase>()->OnSpriteKill.Add(this, [this, i] { LoseEscort(i); });
    }
}

void EnemyBossShip::OnStart() {
    // In a prototype level the boss spawns itself at the start, without a call to Spawn.
    if (LevelManager::mSelf && LevelManager::mSelf->m_IsPrototypeLevel) SpawnShip();
}

void EnemyBossShip::Spawn(Vec3 position, float spawnDelay) {
    // Marked as taken at once, not when the delay ends, so the boss does not look free while it
    // waits.
    m_SpriteBase->m_Available = false;
    Owner().SetPosition(position);
    // The delay needs the level manager's queue. Without one the boss spawns at once, whatever the
    // delay.
    if (spawnDelay > 0.f && LevelManager::mSelf) {
        LevelManager::mSelf->AddInvoke("SpawnShip", this, spawnDelay);
    } else {
        SpawnShip();
    }
}

void EnemyBossShip::SpawnShip() {
    if (PlayerHUD3D::mSelf) PlayerHUD3D::mSelf->ToggleBossHealthMeter(true);
    if (m_WayPointController) {
        m_WayPointController->Reset();
        m_WayPointController->SetEnabled(true);
    }
    m_SpriteBase->Spawn();
    m_SpriteBase->m_DelayedKill = kDelayedKill;
    // Removes any tilt left from an earlier life. TiltCenter below changes only the state and
    // would leave the model leaning.
    m_BossRoot->SetRotation(m_InitialRotation);
    StopSpin();
    TiltCenter();
    SpawnEscorts();

    // Last, since the clip's speed follows from the health that was just filled.
    if (!m_Animation) return;
    m_Animation->Rewind();
    m_Animation->Stop();
    // Comes before PlayClip, because it gives the saved speed back to the current clip, and
    // PlayClip(0) changes which clip that is.
    ResumeAnimation();
    PlayClip(0);
}

void EnemyBossShip::SpawnEscorts() {
    for (std::size_t i = 0; i < m_Posts.size(); ++i) {
        EnemyShip& escort = *m_EnemyShipChildren[i];
        escort.SpawnLocal(m_Posts[i].position);
        escort.Owner().SetLocalRotation(m_Posts[i].rotation);
        // Read back from the object after the spawn, so an escort that did not become active does
        // not shield the boss.
        m_Posts[i].held = escort.Owner().IsActive();
    }
    CountEscorts();
}

void EnemyBossShip::LoseEscort(std::size_t index) {
    m_Posts[index].held = false;
    CountEscorts();
}

// Recounts from the posts instead of counting down, so repeated reports cannot push the number too
// low. With three posts and one lost, the count is 2 and damage is still bypassed; at 0 the bypass
// ends. UpdatePath reads the same count.
void EnemyBossShip::CountEscorts() {
    m_SpriteBase->m_LivingChildren = static_cast<int>(std::ranges::count_if(m_Posts, &Post::held));
    m_SpriteBase->m_BypassDamage = m_SpriteBase->m_LivingChildren > 0;
}

// Asks the objects themselves, not the posts. An escort that has begun to detonate has lost its
// post but is still counted here as long as its object is active.
int EnemyBossShip::ActiveChildren() const {
    return static_cast<int>(
        std::ranges::count_if(m_EnemyShipChildren, [](const EnemyShip* escort) { return escort->Owner().IsActive(); }));
}

// Runs when the sprite starts to detonate, while the boss is still there to be seen. The path is
// only paused here; OnKill resets it.
void EnemyBossShip::BeginDeath() {
    for (ProjectileManager* pool : m_PrimaryWeapons) pool->CancelTriggers();
    for (ProjectileManager* pool : m_SecondaryWeapons) pool->CancelTriggers();
    for (LaserBeam* beam : m_LaserWeapons) beam->Reset();
    if (m_Animation) m_Animation->Stop();
    if (m_SpriteBase->m_MeshExplosionSequence) m_SpriteBase->m_MeshExplosionSequence->StartSequence(kDeathExplosions);
    if (m_WayPointController) m_WayPointController->m_Pause = true;
    CeaseFire();
    TiltCenter();
    StopSpin();
}

void EnemyBossShip::OnKill() {
    if (m_WayPointController) m_WayPointController->Reset();
}

void EnemyBossShip::ResetAll() {
    // A spawn still waiting in the queue would otherwise bring the boss in after the reset.
    if (LevelManager::mSelf) LevelManager::mSelf->CancelCall("SpawnShip", *this);
    for (ProjectileManager* pool : m_PrimaryWeapons) pool->ResetAll();
    for (ProjectileManager* pool : m_SecondaryWeapons) pool->ResetAll();
    for (LaserBeam* beam : m_LaserWeapons) beam->Reset();
    if (PlayerHUD3D::mSelf) PlayerHUD3D::mSelf->ToggleBossHealthMeter(false);
    for (EnemyShip* escort : m_EnemyShipChildren) escort->KillAndReset();
    if (m_Animation) m_Animation->Stop();
    if (m_WayPointController) m_WayPointController->Reset();
    CeaseFire();
}

// Stops what was found under the boss in OnCreate, which can include weapons missing from the
// configured lists. The callers deal with those lists themselves, each in its own way.
void EnemyBossShip::CeaseFire() {
    for (AnnouncedAttack* attack : m_Attacks) attack->CallOff();
    for (EnemyLaserWeaponController* laser : m_Lasers) laser->ResetAll();
    for (EnemyPlasmaBeam* beams : m_PlasmaBeams) beams->HideBeams();
    // Sent by name, so the boss needs no handle to a gravity field.
    Owner().SendMessage("DisableGravity");
    for (EnemyBurstWeapon* gun : m_Guns) {
        gun->CancelBurst();
        gun->ResetAll();
    }
}

void EnemyBossShip::OnFrame() {
    if (PauseButton::mGamePaused) return;
    // A boss with a way point controller never reaches UpdateTilt, so tilt and roll orders have no
    // visible effect on it. Spin works for both kinds.
    m_WayPointController ? UpdatePath() : UpdateTilt();
    if (m_SpinState != SpinState::None)
        m_SpinRoot->RotateLocal(Euler(m_SpinState == SpinState::Clockwise ? m_SpinSpeed : -m_SpinSpeed));
}

// Refreshes the extra speed each frame, so damage shows on the path at once. The stage call is
// made on each frame without a living escort, also for a boss that has none to begin with.
void EnemyBossShip::UpdatePath() {
    m_WayPointController->m_AdditionalMoveSpeed = WaypointAdditionalSpeed();
    WayPointControllerExtension* stages = m_WayPointController->m_WayPointControllerExtension;
    if (stages && m_SpriteBase->m_LivingChildren <= 0) stages->IncrementStageIndex();
}

// Up and Down keep turning the model frame after frame until another order comes. Center just
// stops the turning and leaves the angle as it is.
void EnemyBossShip::UpdateTilt() {
    switch (m_TiltState) {
        case TiltState::Center: return;
        case TiltState::Up: return m_BossRoot->RotateLocal(Euler(m_TiltSpeed));
        case TiltState::Down: return m_BossRoot->RotateLocal(Euler(-m_TiltSpeed));
        case TiltState::BarrelRollUp: return Roll(m_RollSpeed);
        case TiltState::BarrelRollDown: return Roll(-m_RollSpeed);
    }
}

// Turns by one step for as long as m_Roll says there is more to go. The last call applies no step
// but sets the starting rotation exactly, so rounding errors do not add up over many rolls. A tilt
// held before the roll is lost too.
void EnemyBossShip::Roll(Vec3 step) {
    if (m_Roll.Advance(step)) return m_BossRoot->RotateLocal(Euler(step));
    m_BossRoot->SetRotation(m_InitialRotation);
    TiltCenter();
}

void EnemyBossShip::BarrelRollUp() {
    m_TiltState = TiltState::BarrelRollUp;
    m_Roll.Begin();
}

void EnemyBossShip::BarrelRollDown() {
    m_TiltState = TiltState::BarrelRollDown;
    m_Roll.Begin();
}

// With m_AnimationSpeed at 1 and three quarters of the health gone, this gives 1 + 0.6 * 0.75 =
// 1.45.
float EnemyBossShip::AnimationSpeed() const {
    return m_AnimationSpeed + totalSpeedIncrease * HealthLost();
}

// Starts from 0, as it is added to the path's own speed: half the health gone gives 0.04 * 0.5 =
// 0.02.
float EnemyBossShip::WaypointAdditionalSpeed() const {
    return totalWaypointSpeedIncrease * HealthLost();
}

// The guard for clip access. It turns down a missing Animation, an index out of range and an empty
// slot in the sequence.
bool EnemyBossShip::HasClip(int index) const {
    return m_Animation && index >= 0 && index < std::ssize(m_AnimationClipSequence) && m_AnimationClipSequence[index];
}

// Does no checks of its own, so HasClip must hold for m_CurrentAnimationIndex before a call.
const std::string& EnemyBossShip::CurrentClip() const {
    return m_AnimationClipSequence[m_CurrentAnimationIndex]->Name();
}

// An index that HasClip refuses changes nothing. The speed is worked out here, when a clip is
// ordered, so health lost in the middle of a clip shows from the next order on. If the clip is
// already playing, it starts over with m_CycleClips; otherwise it just takes the new speed.
void EnemyBossShip::PlayClip(int index) {
    if (!HasClip(index)) return;
    m_CurrentAnimationIndex = index;
    m_Animation->SetSpeed(CurrentClip(), AnimationSpeed());
    if (!m_Animation->IsPlaying(CurrentClip())) {
        m_Animation->CrossFade(CurrentClip());
    } else if (m_CycleClips) {
        m_Animation->Rewind();
    }
}

// With three clips and the last one current, cycling with m_CycleIndex 1 goes on to clip 1, while
// without cycling clip 2 is ordered again. An empty sequence counts as being at its end, and
// PlayClip then ignores the index.
void EnemyBossShip::NextClip() {
    const bool atLast = m_CurrentAnimationIndex + 1 >= std::ssize(m_AnimationClipSequence);
    PlayClip(!atLast ? m_CurrentAnimationIndex + 1 : m_CycleClips ? m_CycleIndex : m_CurrentAnimationIndex);
}

void EnemyBossShip::PrevClip() {
    // Stops at the first clip and does not wrap round, even when m_CycleClips is set.
    PlayClip(std::max(m_CurrentAnimationIndex - 1, 0));
}

void EnemyBossShip::PauseAnimation() {
    // A second pause must not get through: it would save the speed 0, and resuming would leave the
    // clip frozen.
    if (m_AnimationsPaused || !HasClip(m_CurrentAnimationIndex)) return;
    m_AnimationsPaused = true;
    m_PausedClipSpeed = m_Animation->Speed(CurrentClip());
    m_Animation->SetSpeed(CurrentClip(), 0.f);
}

void EnemyBossShip::ResumeAnimation() {
    // Needs no HasClip, because m_AnimationsPaused is set only after that check has passed.
    if (m_AnimationsPaused) m_Animation->SetSpeed(CurrentClip(), m_PausedClipSpeed);
    m_AnimationsPaused = false;
}

void EnemyBossShip::Attack(const std::string& name) {
    // BeginDeath has already called the attacks off, so one announced now would go on during the
    // death.
    if (m_SpriteBase->m_Detonating) return;
    for (AnnouncedAttack* attack : m_Attacks)
        if (attack->Name() == name) attack->Announce();
}

void EnemyBossShip::FirePrimaryWeapons() {
    if (m_EnemyPrimaryWeaponController) m_EnemyPrimaryWeaponController->FirePrimaryWeapons();
}

void EnemyBossShip::FireSecondaryWeapons() {
    // Both slots hold the same type of controller, so the secondary one is also fired through
    // FirePrimaryWeapons. The slot alone makes it secondary, and unlike the primary it has no
    // fallback when unset.
    if (m_EnemySecondaryWeaponController) m_EnemySecondaryWeaponController->FirePrimaryWeapons();
}

void EnemyBossShip::FirePrimaryLaserWeapons() {
    if (m_EnemyPrimaryLaserWeaponController) m_EnemyPrimaryLaserWeaponController->FireOneShot();
}

void EnemyBossShip::FireSecondaryLaserWeapons() {
    if (m_EnemySecondaryLaserWeaponController) m_EnemySecondaryLaserWeaponController->FireOneShot();
}
