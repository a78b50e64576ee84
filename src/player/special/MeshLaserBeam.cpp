/*
 * Shows a beam for a set time and damages the sprites that its trigger box reports. FireBeam sets
 * the size, direction and end time and activates the object; OnFrame then moves it with its
 * parent, keeps the volume up to date and hides it when its time is over. Hits arrive separately
 * through HandleCollision, which limits their rate for each sprite and leaves the damage to Burn.
 */
#include "player/special/MeshLaserBeam.h"

#include "core/GameOptions.h"
#include "core/Sounds.h"
#include "core/shared/Geometry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/PickupManager.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(MeshLaserBeam);

namespace {

/// The beam width at which the mesh has the size that its data gives it.
constexpr float kAuthoredWidth = 0.6f;
constexpr float kMuzzleMargin = 0.1f;
constexpr float kImpactScale = 0.5f;

}  // namespace

void MeshLaserBeam::Describe(Description<MeshLaserBeam>& type) {
    type.Needs<AudioSource>();
    type.Required("m_MeshRenderer", &MeshLaserBeam::m_MeshRenderer);
    type.Field("m_SourceOffset", &MeshLaserBeam::m_SourceOffset);
    type.Field("m_ImpactEmitter", &MeshLaserBeam::m_ImpactEmitter);
    type.Field("m_MuzzleFlashEmitter", &MeshLaserBeam::m_MuzzleFlashEmitter);
    type.Field("m_AudioClip_Hit", &MeshLaserBeam::m_AudioClip_Hit);
}

float MeshLaserBeam::TotalBeamWidth() {
    return WeaponTotals::Figure(SkillType::LaserBeam_Weapon, SpecialWeaponButton::mBaseLaserBeamWidth,
                                SpecialWeaponButton::mMaxAdditionalLaserBeamWidth);
}

int MeshLaserBeam::TotalDamage() {
    return WeaponTotals::Damage(SkillType::LaserBeam_Damage);
}

float MeshLaserBeam::TotalBeamDuration() {
    return WeaponTotals::Duration(SkillType::LaserBeam_Duration);
}

void MeshLaserBeam::OnCreate() {
    Object& mesh = m_MeshRenderer->Owner();
    // The mesh is centred, so it moves by half its length to begin at the beam's origin: with an
    // extent of 5 it then reaches from 0 to 10.
    mesh.TranslateLocal(kRight * m_MeshRenderer->WorldBounds().extents.x);
    // FireBeam scales from this stored value, so the widths of successive shots do not multiply.
    m_DefaultBeamLocalScale = mesh.LocalScale();
    m_AudioSource = Owner().Get<AudioSource>();
    m_InitialVolume = m_AudioSource->Volume();
    ParticleSpawnManager::QueueInstanceForPSController(m_ImpactEmitter);
    ParticleSpawnManager::QueueInstanceForAttachablePSController(m_MuzzleFlashEmitter);
}

void MeshLaserBeam::OnDisable() {
    ParticleSpawnManager::DetachPSControllerEmitter(m_MuzzleFlashEmitter, Owner());
}

void MeshLaserBeam::FireBeam(Vec3 direction, float duration, float beamWidth, int damage) {
    m_Duration = duration;
    m_damage = damage;
    m_StartTime = LevelManager::SceneTime();
    SharedCode::RotateZToDirection(Owner(), direction, 360.f, 1.f);
    Vec3 scale = m_DefaultBeamLocalScale;
    // Width is relative to the authored one: a beamWidth of 1.2 doubles the stored z scale.
    scale.z = scale.z * beamWidth / kAuthoredWidth;
    m_MeshRenderer->Owner().SetLocalScale(scale);
    // The beam has to be at its parent before it is activated, or it could show where the last
    // shot ended.
    RebuildMesh();
    Owner().SetActive(true);
    ParticleSpawnManager::AttachPSControllerEmitter(m_MuzzleFlashEmitter, Owner(), beamWidth + kMuzzleMargin);

    // A beam fired again while its sound still plays lets that sound run on instead of restarting
    // it.
    if (!GameOptions::SoundOn() || m_AudioSource->IsPlaying()) return;
    m_AudioSource->SetVolume(m_InitialVolume * GameOptions::SoundVolume());
    m_AudioSource->Play();
}

void MeshLaserBeam::Hide() {
    // That stops the sound and gives the muzzle flash back.
    Owner().SetActive(false);
    m_StartTime = 0.f;
}

void MeshLaserBeam::RebuildMesh() {
    if (m_BeamParent) Owner().SetPosition(m_BeamParent->Position() + m_SourceOffset);
}

void MeshLaserBeam::OnFrame() {
    RebuildMesh();
    const bool silent = PauseButton::mGamePaused || !GameOptions::SoundOn();
    // Set each frame, so that a pause or a changed sound option is heard during the shot.
    m_AudioSource->SetVolume(silent ? 0.f : m_InitialVolume * GameOptions::SoundVolume());

    const bool spent = m_StartTime > 0.f && Time::Reached(LevelManager::SceneTime(), m_StartTime + m_Duration);
    // Where there is no LevelManager the beam runs for its full time; in a level it also ends as
    // soon as play stops.
    if (spent || (LevelManager::mSelf && !LevelManager::IsPlaying())) Hide();
}

void MeshLaserBeam::HandleCollision(SpriteBase* spriteBase) {
    if (!spriteBase || !spriteBase->m_HasEnteredScreen) return;
    const float now = LevelManager::SceneTime();
    // The time of the last hit is kept on the sprite, so each sprite in the beam has its own
    // clock, and two beams over one sprite share it. A sprite hit at 2.0 seconds can be hit again
    // from 2.1. AbortCollision is not asked before the delay is over.
    if (!Time::Reached(now, spriteBase->m_LastImpact + mPlasmaBeamImpactDelay) || spriteBase->AbortCollision()) return;
    SharedCode::PlayClip(m_AudioClip_Hit);
    // A sprite with its collider disabled still gets the sound and the new impact time, but no
    // damage.
    if (spriteBase->m_ColliderEnabled) Burn(*spriteBase);
    spriteBase->m_LastImpact = now;
}

void MeshLaserBeam::Burn(SpriteBase& sprite) const {
    const Vec3 position = sprite.Position();
    ParticleSpawnManager::SpawnPSControllerEmitter(m_ImpactEmitter, position, kImpactScale);
    // The shard comes with each burn, not just with the one that destroys the sprite.
    PickupManager::SpawnPickup(Pickup::PickupType::ExperienceShard, position, 1, sprite.m_SphereColliderRadus, true);
    if (!sprite.ApplyDamage(m_damage, nullptr, false)) return;
    sprite.Detonate();
    sprite.ApplyPoints(1.f, true);
}
