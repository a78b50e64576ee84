/*
 * Runs a beam as a small state machine that OnFrame drives: paused, firing or idle. The Fire calls
 * only set flags and times; the ray, the drawing and the damage happen in UpdateFiring, and
 * UpdateIdle tidies up after a shot and watches the fuse of an armed one. Stopping is therefore
 * spread over two frames, with the flag cleared first and the line hidden on the next idle frame.
 * Fuses, durations and hit gaps run on scene time, while the pulse and scrolling use the engine's
 * Time. ForceField reads the last contact to decide whether a reflection goes on.
 */
#include "player/guns/LaserBeam.h"

#include "core/GameOptions.h"
#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/weapons/EnemyLaserWeaponController.h"
#include "player/PlayerShip.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(LaserBeam);

namespace {

constexpr float kVolume = 0.25f;
constexpr float kTexturesPerUnit = 0.1f;
constexpr std::string_view kNoiseTexture = "_NoiseTex";
constexpr std::string_view kThickness = "_Thickness";

// Particles a frame.
constexpr int kMuzzleParticles = 10;
constexpr int kHitParticles = 5;
constexpr int kMissParticles = 2;

bool MayFire() {
    return LevelManager::IsPlaying() || (LevelManager::mSelf && LevelManager::mSelf->m_IsPrototypeLevel);
}

bool CanBeHurt(const SpriteBase& sprite) {
    // The player's sprite has an extra condition: it can't be hurt once the ship is dead or gone.
    if (sprite.m_Class == CollisionClass::Player && !(PlayerShip::mSelf && PlayerShip::mSelf->m_IsAlive)) return false;
    return sprite.Owner().IsActive() && sprite.m_HasEnteredScreen && sprite.m_ColliderEnabled;
}

}  // namespace

void LaserBeam::Describe(Description<LaserBeam>& type) {
    type.Needs<LineRenderer>();
    type.Field("m_DirectionType", &LaserBeam::m_DirectionType);
    type.Field("m_UseCachedForward", &LaserBeam::m_UseCachedForward);
    type.Field("m_Damage", &LaserBeam::m_Damage);
    type.Field("m_HitGap", &LaserBeam::m_HitGap);
    type.Field("m_MaxBeamDistance", &LaserBeam::m_MaxBeamDistance);
    type.Field("m_HitDepth", &LaserBeam::m_HitDepth);
    type.Field("m_HitLayers", &LaserBeam::m_HitLayers);
    type.Field("m_ApplyPoints", &LaserBeam::m_ApplyPoints);
    type.Field("m_RendererOffset", &LaserBeam::m_RendererOffset);
    type.Field("m_MinBeamWidth", &LaserBeam::m_MinBeamWidth);
    type.Field("m_MaxBeamWidth", &LaserBeam::m_MaxBeamWidth);
    type.Field("m_PulseSpeed", &LaserBeam::m_PulseSpeed);
    type.Field("m_ScrollSpeed", &LaserBeam::m_ScrollSpeed);
    type.Field("aniDir", &LaserBeam::aniDir);
    type.Field("m_NoiseSize", &LaserBeam::m_NoiseSize);
    type.Field("m_FireEmitterPrefab", &LaserBeam::m_FireEmitterPrefab);
    type.Field("m_FireEmitterOffset", &LaserBeam::m_FireEmitterOffset);
    type.Field("m_FireEmitterMagnitude", &LaserBeam::m_FireEmitterMagnitude);
    type.Field("m_HitEmitter", &LaserBeam::m_HitEmitter);
    type.Field("m_HitSound", &LaserBeam::m_HitSound);
    type.Field("m_FireShotSound", &LaserBeam::m_FireShotSound);
    type.Field("m_Debug", &LaserBeam::m_Debug);
    type.Method("TestFire", &LaserBeam::FireConstant);
    type.Method("FireConstant", &LaserBeam::FireConstant);
    type.Method("StopConstantFire", &LaserBeam::StopConstantFire);
    type.Method("StopFiring", &LaserBeam::StopFiring);
    type.Method("InitializeForward", &LaserBeam::InitializeForward);
}

void LaserBeam::OnCreate() {
    m_LineRenderer = Owner().Get<LineRenderer>();
    m_LineRenderer->OwnMaterial();  // Copied now, so that the first shot allocates nothing.
    m_AudioSource = Owner().Get<AudioSource>();
    // Until SetDirection is called, a Manual beam points where its object faced at creation.
    m_InitialForward = m_ManualDirection = Owner().Forward();
    if (m_FireEmitterPrefab) {
        m_FireEmitter = &Instantiate(*m_FireEmitterPrefab);
        m_FireEmitter->Owner().SetParent(&Owner());
        m_FireEmitter->Owner().SetLocalPosition(m_FireEmitterOffset);
        // Kept stopped, so that particles come just from the Emit calls in UpdateFiring. With the
        // default magnitude of 1 their size is doubled.
        m_FireEmitter->Stop();
        m_FireEmitter->SetStartSize(m_FireEmitter->StartSize() * (m_FireEmitterMagnitude + 1.f));
    }
    ParticleSpawnManager::QueueInstanceForEmitters(m_HitEmitter);
}

void LaserBeam::OnStart() {
    // Must come before the debug shot, because it stops any firing. A shot begun or armed before
    // OnStart is cancelled here too.
    Initialize();
    if (m_Debug) FireConstant();
}

void LaserBeam::OnDisable() {
    m_LastContactedTarget = nullptr;
    m_Firing = false;
}

void LaserBeam::Initialize() {
    StopFiring();
    m_Invoking = false;
    // With 0 as the last hit, the first touch needn't wait out a gap left from an earlier shot.
    m_LastHit = 0.f;
}

void LaserBeam::Reset() {
    Initialize();
    HideLine();
    m_LastContactedTarget = nullptr;
    m_TimeFired = 0.f;
}

void LaserBeam::Fire(float duration) {
    BeginFiring(duration);
    SharedCode::PlayClip(m_FireShotSound, kVolume);
}

void LaserBeam::FireConstant() {
    BeginFiring(0.f);
}

// Restarts the clock on each call, so firing again extends the shot: Fire(2) at 10 and again at 11
// ends at 13. The line renderer is null on a beam that has not been created yet, hence the check.
void LaserBeam::BeginFiring(float duration) {
    m_FireDuration = duration;
    m_Firing = true;
    m_TimeFired = LevelManager::SceneTime();
    if (m_LineRenderer) m_LineRenderer->SetEnabled(true);
    PlayHum();
}

void LaserBeam::InvokeFire(float fuseLength, float duration) {
    // The fuse is checked only while the beam is idle, so a running shot has to end first.
    // InvokeFire(1.5, 2) at 10 fires on the first frame past 11.5 and then lasts 2 seconds.
    StopFiring();
    m_Invoking = true;
    m_InvokeFuse = fuseLength;
    m_InvokeStarted = LevelManager::SceneTime();
    // Shared with direct shots: a Fire call before the fuse runs out replaces the duration of the
    // armed one.
    m_FireDuration = duration;
}

void LaserBeam::FireInvoked() {
    m_Invoking = false;
    Fire(m_FireDuration);
}

// Leaves the line as it is; UpdateIdle sees that it is still enabled and hides it on its next run.
void LaserBeam::StopFiring() {
    m_Firing = false;
    StopHum();
}

void LaserBeam::OnFrame() {
    // Pausing hides the beam but leaves m_Firing set, so Draw and PlayHum bring it back
    // afterwards. A firing beam that may not fire in the level's present state goes idle in the
    // same way and resumes later.
    if (PauseButton::mGamePaused) {
        m_LineRenderer->SetEnabled(false);
        if (m_AudioSource) m_AudioSource->Pause();
    } else if (m_Firing && MayFire()) {
        UpdateFiring();
    } else {
        UpdateIdle();
    }
}

void LaserBeam::UpdateFiring() {
    // Runs before the time check; the other way round, it would start the hum again just after
    // StopFiring silenced it. The rest of the method still runs in that last frame, so the beam is
    // drawn and can hit once more.
    PlayHum();
    if (m_FireDuration > 0.f && Time::Passed(LevelManager::SceneTime(), m_TimeFired + m_FireDuration)) StopFiring();
    if (m_FireEmitter) m_FireEmitter->Emit(kMuzzleParticles);

    const Vec3 origin = Owner().Position();
    const Vec3 direction = Direction();
    // The ray starts at depth 0 and Direction has no z, so hits are tested in the plane of play
    // whatever the depth of the beam's object.
    if (const auto hit = Physics::Raycast({origin.x, origin.y, 0.f}, direction, m_MaxBeamDistance, m_HitLayers)) {
        const Vec3 end = hit->point + direction * m_HitDepth;
        // Drawn first: what the hit sets off may reset this beam.
        Draw(end, hit->distance);
        Touch(*hit);
        ParticleSpawnManager::SpawnEmitter(m_HitEmitter, kHitParticles, end);
    } else {
        const Vec3 end = origin + direction * m_MaxBeamDistance;
        Draw(end, m_MaxBeamDistance);
        m_LastContactedTarget = nullptr;
        // The far end usually lies well off the screen, where sparks would be wasted.
        if (CameraHelper::IsInScreenBounds(end)) ParticleSpawnManager::SpawnEmitter(m_HitEmitter, kMissParticles, end);
    }
}

void LaserBeam::UpdateIdle() {
    m_LastContactedTarget = nullptr;
    // The enabled line marks a shot that has just ended, so the cleanup runs once and not on each
    // idle frame.
    if (m_LineRenderer->IsEnabled()) {
        HideLine();
        m_LastHit = 0.f;
        StopHum();
    }
    if (m_Invoking && Time::Passed(LevelManager::SceneTime(), m_InvokeStarted + m_InvokeFuse)) FireInvoked();
}

Vec3 LaserBeam::Direction() const {
    const Vec3 forward = m_UseCachedForward ? m_InitialForward : Owner().Forward();
    return {Vec2(m_DirectionType == DirectionType::Manual ? m_ManualDirection : forward), 0.f};
}

void LaserBeam::Touch(const RayHit& hit) {
    const float now = LevelManager::SceneTime();
    const Object& touched = hit.collider->Owner();
    SpriteBase* sprite = touched.Get<SpriteBase>();
    // Null when the collider has no SpriteBase. It is set on every touch, even between hits,
    // because the shield's reflections depend on it from frame to frame.
    m_LastContactedTarget = sprite;
    if (touched.Get<ForceBlastEffect>()) {
        // A beam with a controller also keeps that from firing for a while; one without, such as a
        // reflection, just stops.
        if (m_EnemyLaserWeaponController)
            m_EnemyLaserWeaponController->m_DisableFireUntil = now + ForceBlastEffect::TotalLaserDisruption();
        StopFiring();
    }

    // The time warp stretches the gap: with 0.1 seconds, an offset of 1 leaves 0.1, 0.5 gives 0.15
    // and 0 gives 0.2.
    if (!Time::Passed(now, m_LastHit + m_HitGap + m_HitGap * (1.f - TimeWarpRippleEffect::TimeWarpSpeedOffset())))
        return;
    SharedCode::PlayClip(m_HitSound, kVolume);
    if (sprite && CanBeHurt(*sprite)) Hurt(*sprite);
    // One time for the whole beam, not one for each target, and set even when nothing was hurt.
    // Sweeping over several enemies gives no extra hits.
    m_LastHit = now;
}

void LaserBeam::Hurt(SpriteBase& sprite) const {
    if (!sprite.ApplyDamage(m_Damage, nullptr, false)) return;
    sprite.Detonate();
    if (m_ApplyPoints) sprite.ApplyPoints();
}

void LaserBeam::Draw(Vec3 end, float length) {
    const float scroll = aniDir * m_ScrollSpeed;
    Material& material = *m_LineRenderer->OwnMaterial();
    // The main texture adds up small steps while the noise is placed from the total time with the
    // opposite sign, so the two slide against each other.
    material.SetTextureOffset(Material::kMainTexture, material.TextureOffset() + Vec2(Time::Delta() * scroll, 0.f));
    // Repeats follow the drawn length, so a short beam isn't squeezed: 20 units show the texture 2
    // times, 100 units 10 times. The noise uses the full range and keeps its scale.
    material.SetTextureScale(Material::kMainTexture, {length * kTexturesPerUnit, material.TextureScale().y});
    material.SetTextureOffset(kNoiseTexture, {-Time::Now() * scroll, 0.f});
    material.SetTextureScale(kNoiseTexture, {m_MaxBeamDistance * kTexturesPerUnit * m_NoiseSize, m_NoiseSize});

    // The pulse swings between 0 and 1 and is cut off below. With the defaults 0.2 and 0.5 the
    // width runs from 0.1 to 0.5.
    const float width = std::max(m_MinBeamWidth, PingPong(Time::Now() * m_PulseSpeed, 1.f)) * m_MaxBeamWidth;
    // The line covers only the share of the beam that shows, and its shader lays the beam over the whole width.
    const float shown = width * (material.Has(kThickness) ? material.GetFloat(kThickness) : 1.f);
    m_LineRenderer->SetWidth(shown, shown);
    m_LineRenderer->SetPoint(0, Owner().Position() + m_RendererOffset);
    m_LineRenderer->SetPoint(1, end + m_RendererOffset);
    m_LineRenderer->SetEnabled(true);
}

void LaserBeam::HideLine() {
    // An owner may reset a beam that has never been active.
    if (!m_LineRenderer) return;
    m_LineRenderer->SetEnabled(false);
    // BeginFiring enables the line before Draw has placed it, so the old end points must not
    // remain.
    m_LineRenderer->SetPoint(0, {});
    m_LineRenderer->SetPoint(1, {});
}

void LaserBeam::PlayHum() {
    // Does nothing while the hum plays, so calling it each frame is cheap and also picks up a
    // sound option switched on during a shot. The volume is set only at a start.
    if (!m_AudioSource || !m_AudioSource->IsEnabled() || m_AudioSource->IsPlaying() || !GameOptions::SoundOn()) return;
    m_AudioSource->SetVolume(kVolume * GameOptions::SoundVolume());
    m_AudioSource->Play();
}

void LaserBeam::StopHum() {
    if (m_AudioSource) m_AudioSource->Stop();
}
