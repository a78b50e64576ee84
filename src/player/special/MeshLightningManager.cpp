/*
 * Draws one lightning bolt at a time and deals its damage when the bolt's time is up. FireBolt
 * picks the target, stores the shot and activates the object; OnFrame redraws the bolt until its
 * duration has passed, then strikes the target, if there is one, and hides. The ship fires a
 * volley by calling FireBolt repeatedly, so each bolt must end before the next replaces its target
 * and damage.
 */
#include "player/special/MeshLightningManager.h"

#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "effects/EffectRandom.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/special/WeaponTotals.h"

using namespace engine;

ENGINE_COMPONENT(MeshLightningManager);

namespace {

constexpr float kImpactScale = 0.7f;
/// A bolt without a target ends this far ahead, and up to this far to either side.
constexpr float kStrayReach = 15.f;
constexpr int kStraySpread = 10;

}  // namespace

void MeshLightningManager::Describe(Description<MeshLightningManager>& type) {
    type.Needs<MeshRenderer>();
    type.Field("m_AudioClip_Fire", &MeshLightningManager::m_AudioClip_Fire);
    type.Field("m_LightningDescriptor", &MeshLightningManager::m_LightningDescriptor);
    type.Field("m_CameraTag", &MeshLightningManager::m_CameraTag);
    type.Field("m_DebugTarget", &MeshLightningManager::m_DebugTarget);
    type.Field("m_ImpactEmitter", &MeshLightningManager::m_ImpactEmitter);
}

int MeshLightningManager::TotalDamage() {
    return WeaponTotals::Damage(SkillType::LightningBolt_Damage);
}

int MeshLightningManager::TotalBolts() {
    return WeaponTotals::ShotCount(SkillType::LightningBolt_Weapon);
}

void MeshLightningManager::OnCreate() {
    mSelf = this;
    m_bolt.emplace(m_LightningDescriptor, CameraHelper::FindCameraOrFirst(m_CameraTag));
    m_mesh = Mesh::CreateDynamic();
    // The renderer is given the same mesh that the bolt rewrites at each update, so it need not be
    // set again.
    Owner().Get<MeshRenderer>()->SetMesh(m_mesh);
    ParticleSpawnManager::QueueInstanceForPSController(m_ImpactEmitter);
}

void MeshLightningManager::OnStart() {
    // The ship's first spawn hides it before it has started, so this may come only with the first bolt.
    if (!m_HasBolt && !m_DebugTarget) Hide();
}

void MeshLightningManager::FireBolt(float duration, Vec3 source, int damage, float maxRange) {
    m_TargetSprite = PlayerShip::FindClosestTarget(source, -1, maxRange);
    // This must be set before SetActive below, since the activation may bring on OnStart, which
    // would hide a bolt that is not marked.
    m_HasBolt = true;
    m_Source = source;
    m_BoltDuration = duration;
    m_Damage = damage;
    m_BoltStarted = LevelManager::SceneTime();
    SharedCode::PlayClip(m_AudioClip_Fire);
    RebuildMesh();
    Owner().SetActive(true);
}

void MeshLightningManager::Hide() {
    m_HasBolt = false;
    Owner().SetActive(false);
}

void MeshLightningManager::OnFrame() {
    if (m_DebugTarget) {
        if (PlayerShip::mSelf)
            m_bolt->Update(PlayerShip::mSelf->Owner().Position(), m_DebugTarget->Position(), *m_mesh);
        return;
    }
    // A bolt cut short by the end of play disappears without striking.
    if (!LevelManager::IsPlaying()) return Hide();
    RebuildMesh();
    if (!Time::Reached(LevelManager::SceneTime(), m_BoltStarted + m_BoltDuration)) return;
    if (m_TargetSprite) Strike(*m_TargetSprite);
    Hide();
}

void MeshLightningManager::RebuildMesh() {
    // The source stays where the bolt was fired, while the end follows the target. Without a
    // target the end is drawn anew at each rebuild, so the bolt whips about: from a source at (2,
    // 1) it ends at x = 17, with y between -9 and 11.
    const Vec3 end = m_TargetSprite
                         ? m_TargetSprite->Position()
                         : m_Source + Vec3(kStrayReach, EffectRandom().Range(-kStraySpread, kStraySpread), 0.f);
    m_bolt->Update(m_Source, end, *m_mesh);
}

void MeshLightningManager::Strike(SpriteBase& target) const {
    ParticleSpawnManager::SpawnPSControllerEmitter(m_ImpactEmitter, target.Position(), kImpactScale);
    // Points and the explosion follow just when ApplyDamage returns true.
    if (!target.ApplyDamage(m_Damage, nullptr, false)) return;
    target.ApplyPoints();
    target.Detonate();
}
