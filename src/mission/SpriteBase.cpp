/*
 * Carries a game body through its life: Spawn makes it live, OnFrame moves it and watches the
 * screen bounds, Detonate plays its end, and Kill withdraws it and marks it available again.
 * Sprites are reused, so Spawn and Kill between them have to clear what the previous life left
 * behind. Flags read from the layer name in OnCreate decide how a sprite counts, moves and leaves,
 * and the shared list mAllSprites serves the calls that act on a whole layer. Delayed steps are
 * queued with Invoke, and CancelInvoke drops them, so the order of the two matters throughout.
 */
#include "mission/SpriteBase.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/shared/Geometry.h"
#include "effects/MeshExplosionSequence.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/Pickup.h"
#include "mission/Projectile.h"
#include "mission/enemies/EnemyShip.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/PlayerShip.h"
#include "player/hud/PlayerHUD3D.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;
using Stats = SharedCode::LeaderBoardStats;

ENGINE_COMPONENT(SpriteBase);

namespace {

constexpr float kRespawnDelay = 2.f;
/// How long a sprite that survives a detonation passes through things.
constexpr float kSurvivalGrace = 0.05f;
/// How long an enemy that may leave the screen can stay away before it is withdrawn.
constexpr float kMaxTimeAway = 15.f;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsShard(const Pickup* pickup) {
    return pickup && pickup->m_PickupType == Pickup::PickupType::ExperienceShard;
}

/// An enemy that the player never had a chance at must not count against the share of kills.
void ExpectOneEnemyFewer() {
    if (LevelManager::mSceneInfo) --LevelManager::mSceneInfo->m_EnemiesToBeSpawned;
}

bool IsMissionOver() {
    return LevelManager::mSelf && LevelManager::mSelf->m_GameState == LevelManager::GameState::Over;
}

}  // namespace

void SpriteBase::Describe(Description<SpriteBase>& type) {
    type.Field("m_MaxHealth", &SpriteBase::m_MaxHealth);
    type.Field("m_Damage", &SpriteBase::m_Damage);
    type.Field("m_Points", &SpriteBase::m_Points);
    type.Field("m_MaxShards", &SpriteBase::m_MaxShards);
    type.Field("m_ForceCrateDrop", &SpriteBase::m_ForceCrateDrop);
    type.Field("m_BypassKillCount", &SpriteBase::m_BypassKillCount);
    type.Field("m_BypassDamage", &SpriteBase::m_BypassDamage);
    type.Field("m_IsFlare", &SpriteBase::m_IsFlare);
    type.Field("m_ImpactDelay", &SpriteBase::m_ImpactDelay);
    type.Field("m_DelayedKill", &SpriteBase::m_DelayedKill);
    type.Field("m_TreatAsParent", &SpriteBase::m_TreatAsParent);
    type.Field("m_UpdatedExternally", &SpriteBase::m_UpdatedExternally);
    type.Field("m_ExternalTranslation", &SpriteBase::m_ExternalTranslation);
    type.Field("m_FaceSpawnDirection", &SpriteBase::m_FaceSpawnDirection);
    type.Field("m_FaceUpdateDirection", &SpriteBase::m_FaceUpdateDirection);
    type.Field("m_IgnoreScreenBounds", &SpriteBase::m_IgnoreScreenBounds);
    type.Field("m_MaxEnterlessLifetime", &SpriteBase::m_MaxEnterlessLifetime);
    type.Field("m_TimeAllowedOutOfBounds", &SpriteBase::m_TimeAllowedOutOfBounds);
    type.Field("m_DetonationEmitter", &SpriteBase::m_DetonationEmitter);
    type.Field("m_DetonationEmitterSheet", &SpriteBase::m_DetonationEmitterSheet);
    type.Field("m_DetonationPSController", &SpriteBase::m_DetonationPSController);
    type.Field("m_ImpactPSController", &SpriteBase::m_ImpactPSController);
    type.Field("m_UpdatePSController", &SpriteBase::m_UpdatePSController);
    type.Field("m_DetonationParticleCount", &SpriteBase::m_DetonationParticleCount);
    type.Field("m_DetonationScale", &SpriteBase::m_DetonationScale);
    type.Field("emitterDetonationOffset", &SpriteBase::emitterDetonationOffset);
    type.Field("m_ParticleSourceLocal", &SpriteBase::m_ParticleSourceLocal);
    type.Field("m_DisableEmitters", &SpriteBase::m_DisableEmitters);
    type.Field("m_Audio_Detonate", &SpriteBase::m_Audio_Detonate);
    type.Field("m_Audio_Hit", &SpriteBase::m_Audio_Hit);
    type.Field("m_Audio_Spawn", &SpriteBase::m_Audio_Spawn);
    type.Field("m_Audio_EnterScreen", &SpriteBase::m_Audio_EnterScreen);
    type.Field("m_MeleeCollision", &SpriteBase::m_MeleeCollision);

    // Invoke finds its target by these names, so a method that is started with a delay must be
    // listed here.
    type.Method("Spawn", &SpriteBase::Spawn);
    type.Method("Kill", &SpriteBase::Kill);
    type.Method("KillIfOutOfBounds", &SpriteBase::KillIfOutOfBounds);
    type.Method("EnableCollider", &SpriteBase::EnableCollider);
    type.Method("DisableDeflectedByPlayer", &SpriteBase::DisableDeflectedByPlayer);
    type.Method("RestoreColor", &SpriteBase::RestoreColor);
}

void SpriteBase::DetonateSpritesForLayer(std::string_view layerName) {
    // By index, here and below: the end of the player's ship can take it out of the registry.
    for (std::size_t i = 0; i < mAllSprites.size(); ++i)
        if (mAllSprites[i]->m_LayerName == layerName && mAllSprites[i]->Owner().IsActive()) mAllSprites[i]->Detonate();
}

void SpriteBase::KillSpritesForLayer(std::string_view layerName) {
    // Inactive sprites are included, so a body that still waits for a delayed launch loses it
    // through OnSpriteKill.
    for (std::size_t i = 0; i < mAllSprites.size(); ++i)
        if (mAllSprites[i]->m_LayerName == layerName) mAllSprites[i]->Kill();
}

int SpriteBase::CountUnavailableForLayer(std::string_view layerName, bool useContains) {
    return static_cast<int>(std::ranges::count_if(mAllSprites, [&](const SpriteBase* sprite) {
        if (sprite->m_Available) return false;
        // The loose match for "Enemy" also counts layers such as "EnemyBoss".
        return useContains ? Contains(sprite->m_LayerName, layerName) : sprite->m_LayerName == layerName;
    }));
}

int SpriteBase::ActiveSprites() {
    return static_cast<int>(
        std::ranges::count_if(mAllSprites, [](const SpriteBase* sprite) { return sprite->Owner().IsActive(); }));
}

void SpriteBase::OnCreate() {
    mAllSprites.push_back(this);
    m_Identity = mNextIdentity++;
    // Kept before SetSize can change the live value, which is worked out from this one.
    m_DetonationScale_Default = m_DetonationScale;
    m_Transform = m_TreatAsParent ? &Owner() : &Owner().Root();
    m_DefaultRotation = Root().Rotation();
    // Has to come before ReadLayer, which takes its materials from the renderers collected here.
    FindParts();
    ReadLayer();
    ScaleForDifficulty();
    QueueEffects();
}

void SpriteBase::FindParts() {
    const Object& own = Owner();
    m_PickupInstance = own.Get<Pickup>();
    m_ProjectileInstance = own.Get<Projectile>();
    m_EnemyShipInstance = own.Get<EnemyShip>();
    m_PlayerShip = own.Get<PlayerShip>();
    m_SphereCollider = own.Get<SphereCollider>();
    m_TrailRenderer = own.Get<TrailRenderer>();
    m_MeshRenderers = own.GetAllInChildren<MeshRenderer>();
    m_ParticleEmitters = own.GetAllInChildren<ParticleSystem>();
    m_MeshExplosionSequence = own.GetInChildren<MeshExplosionSequence>();

    if (m_SphereCollider) m_SphereColliderRadus = m_SphereCollider->m_Radius;
    if (m_MeshExplosionSequence)
        m_MeshExplosionSequence->OnSequenceComplete.Add(this, &SpriteBase::m_MeshExplosionSequence_OnSequenceComplete);
}

void SpriteBase::ReadLayer() {
    using enum CollisionClass;
    m_LayerValue = Owner().Layer();
    m_LayerName = Owner().LayerName();
    // A name that matches no enumerator becomes Other. The flags below test for parts of the name,
    // so several can hold at once: EnemyWeaponShootable is both an enemy and a weapon.
    m_Class = EnumFromName<CollisionClass>(m_LayerName).value_or(Other);
    m_IsPlayerLayer = Contains(m_LayerName, "Player");
    m_IsEnemyLayer = Contains(m_LayerName, "Enemy");
    m_IsWeaponLayer = Contains(m_LayerName, "Weapon");
    m_IsShootableEnemy = IsOneOf(m_Class, {Enemy, EnemyBoss, EnemyWeaponShootable, Environment, SequenceObject});

    m_ShowImpactColor = IsOneOf(m_Class, {Player, EnemyBoss});
    if (!m_ShowImpactColor) return;
    for (MeshRenderer* renderer : m_MeshRenderers) {
        const Ref<Material>& material = renderer->OwnMaterial();
        // The colour is kept next to its material so that a flash can be undone.
        m_Materials.push_back({material, material->GetColor()});
    }
}

void SpriteBase::QueueEffects() const {
    ParticleSpawnManager::QueueInstanceForEmitters(m_DetonationEmitter);
    ParticleSpawnManager::QueueInstanceForSpriteSheetEmitters(m_DetonationEmitterSheet);
    ParticleSpawnManager::QueueInstanceForPSController(m_DetonationPSController);
    ParticleSpawnManager::QueueInstanceForPSController(m_ImpactPSController);
    ParticleSpawnManager::QueueInstanceForAttachablePSController(m_UpdatePSController);
}

void SpriteBase::OnStart() {
    // The player's ship turns its collider on itself, when it has stopped blinking.
    if (!m_PlayerShip) m_ColliderEnabled = true;
}

void SpriteBase::OnDestroy() {
    // Entries that have gone null are swept out along with this one.
    std::erase_if(mAllSprites, [this](const SpriteBase* sprite) { return !sprite || sprite == this; });
}

void SpriteBase::Spawn() {
    // When the mission is over the sprite stays as Kill left it, so a respawn queued earlier does
    // nothing.
    if (IsMissionOver()) return;
    // Kill leaves the player's ship active, so there is nothing to turn on.
    if (!m_PlayerShip) Root().SetActive(true);

    m_KilledByDamage = false;
    m_Detonating = false;
    m_Available = false;
    m_DelayedKillInvoked = false;
    m_LastImpact = 0.f;

    const Vec3 position = Position();
    Root().SetPosition({position.x, position.y, 0.f});
    Root().SetRotation(m_DefaultRotation);
    // The allowance for time off screen starts at launch.
    m_LastTimeInBounds = LevelManager::SceneTime();
    // Has to follow the default rotation, which would undo it.
    if (m_FaceSpawnDirection) FaceDirection2D();
    // Drops calls left from the previous life, and so has to come before the new KillIfOutOfBounds
    // call below.
    CancelInvoke();

    if (m_PlayerShip) {
        m_PlayerShip->LoadArmorAndHealth();
    } else {
        m_Health = m_MaxHealth;
    }
    ToggleRenderers(true);
    m_HasEnteredScreen = false;
    if (m_DeflectedByPlayer) DisableDeflectedByPlayer();
    if (!m_IgnoreScreenBounds) Invoke("KillIfOutOfBounds", m_MaxEnterlessLifetime);

    Audio_Spawn();
    if (!m_PlayerShip) m_ColliderEnabled = true;
    OnSpriteSpawn.Raise(*this);
}

void SpriteBase::KillIfOutOfBounds() {
    // The timer from Spawn matters only to a sprite that has not yet been seen; after that,
    // TrackOutsideScreen decides.
    if (m_HasEnteredScreen || m_IgnoreScreenBounds) return;
    if (m_Class == CollisionClass::Enemy) ExpectOneEnemyFewer();
    KillAfterDelay();
}

void SpriteBase::KillAfterDelay() {
    if (m_DelayedKill <= 0.f) return Kill();
    // Keeps TrackOutsideScreen from counting the miss and queueing the kill again on each frame
    // until Kill runs.
    m_DelayedKillInvoked = true;
    Invoke("Kill", m_DelayedKill);
}

void SpriteBase::Kill() {
    m_Detonating = false;
    m_DelayedKillInvoked = false;
    m_MaxChainJumps = 0;
    m_MaxDetonations = 0;
    m_LastImpact = 0.f;
    m_LaunchParentIdentity = -1;
    // This is what gives the body back to its pool. Listeners to the event below find it available
    // already.
    m_Available = true;
    m_AbortCollisionUntil = 0.f;
    m_LastEnteredScreen = 0.f;
    m_BypassNextRepel = false;
    OnSpriteKill.Raise(*this);

    // Must run while m_HasEnteredScreen and the active state still describe the life that is
    // ending; the lines below clear them.
    CountMiss();
    ToggleRenderers(false);
    m_ColliderEnabled = false;
    m_HasEnteredScreen = false;
    if (m_DeflectedByPlayer) DisableDeflectedByPlayer();
    Root().SetRotation(m_DefaultRotation);
    // Comes before RespawnOrEndGame, whose delayed Spawn it would otherwise cancel.
    CancelInvoke();
    RestoreColor();

    if (m_PlayerShip) return RespawnOrEndGame();
    Root().SetActive(false);
    ParticleSpawnManager::DetachPSControllerEmitter(m_UpdatePSController, EffectSource());
    if (m_IsEnemyLayer && LevelManager::IsPlaying()) PlayerHUD3D::SetKillsText();
}

void SpriteBase::CountMiss() {
    // A miss is a sprite that was seen, is still active and was not destroyed by damage. Killing a
    // withdrawn sprite a second time fails these tests, so it is not counted twice.
    const bool gotAway = !m_BypassKillCount && m_HasEnteredScreen && Root().IsActive() && !m_KilledByDamage;
    if (!gotAway || !LevelManager::IsPlaying()) return;

    if (m_Class == CollisionClass::Enemy) {
        ++LevelManager::mSceneInfo->m_EnemiesMissed;
    } else if (m_Class == CollisionClass::Pickup) {
        Stats::IncrementValue(Stats::StatType::itemsLost, 1.f);
        if (IsShard(m_PickupInstance)) Stats::IncrementValue(Stats::StatType::shardsLost, 1.f);
    }
}

void SpriteBase::RespawnOrEndGame() {
    if (!LevelManager::mSelf) return;
    if (IsMissionOver()) {
        if (m_PlayerShip->m_DestroyObjectAfterKill) DestroyNow(Owner());
    } else if (LevelManager::mPlayerInfo->m_Lives <= 0) {
        LevelManager::mSelf->HandleGameOver();
    } else {
        Invoke("Spawn", kRespawnDelay);
    }
}

void SpriteBase::Detonate() {
    Detonate(-1, {});
}

// Sound, particles and the event come with each detonation; the branches then decide whether it is
// the last, in a fixed order: explosion sequence, spare detonations, chain jumps, end. With
// m_MaxDetonations at 2 and no sequence, two detonations are survived and the third goes on to the
// chain jumps or the end. A hit on a layer with "Boss" in its name allows no jump.
void SpriteBase::Detonate(int collidingSpriteIdentity, std::string_view collidingLayerName) {
    m_KilledByDamage = true;
    // Stops OnFrame from moving the sprite; the branches that let it live on clear it again.
    m_Detonating = true;
    OnSpriteDetonate.Raise(*this);
    Audio_Detonate();
    ShowDetonationParticles();

    if (m_MeshExplosionSequence) {
        // It stays in sight until the sequence, which its owner starts, has run.
        LeavePlay();
    } else if (m_MaxDetonations > 0) {
        --m_MaxDetonations;
        // Without the pause, the thing just hit could set off the next detonation at once. Screen
        // tracking pauses as well, since OnFrame needs the collider on.
        m_ColliderEnabled = false;
        Invoke("EnableCollider", kSurvivalGrace);
        m_Detonating = false;
    } else if (m_MaxChainJumps > 0 && !Contains(collidingLayerName, "Boss")) {
        --m_MaxChainJumps;
        JumpToNextTarget(collidingSpriteIdentity);
        m_Detonating = false;
    } else {
        ToggleRenderers(false);
        // Cancels the pending calls, so it must precede KillAfterDelay, which may queue a new one.
        LeavePlay();
        KillAfterDelay();
    }
}

void SpriteBase::LeavePlay() {
    CancelInvoke();
    // The cancelled calls include the one that ends the flash of the last hit.
    RestoreColor();
    m_ColliderEnabled = false;
    if (!m_PlayerShip) return;

    m_PlayerShip->Kill();
    m_PlayerShip->DropShards();
    ++LevelManager::mPlayerInfo->m_TotalDeaths;
    Stats::IncrementValue(Stats::StatType::deaths, 1.f);
}

void SpriteBase::JumpToNextTarget(int skippedIdentity) {
    const SpriteBase* target = PlayerShip::FindClosestTarget(Position(), skippedIdentity);
    if (!target) return;
    // The length of m_Direction is the speed, so it is kept: (3, 4) toward a target straight to
    // the right becomes (5, 0).
    const Vec3 direction = Normalized(target->Position() - Position()) * Length(m_Direction);
    if (IsZero(direction)) return;
    SetDirection(direction);
    FaceDirection2D();
}

void SpriteBase::m_MeshExplosionSequence_OnSequenceComplete() {
    ToggleRenderers(false);
    // The branch for the sequence in Detonate leaves the kill to this call.
    Kill();
}

void SpriteBase::ShowDetonationParticles() {
    const Vec3 position = EffectSource().Position() + emitterDetonationOffset;
    ParticleSpawnManager::SpawnEmitter(m_DetonationEmitter, m_DetonationParticleCount, position);
    ParticleSpawnManager::SpawnSpriteSheetEmitter(m_DetonationEmitterSheet, position);
    ParticleSpawnManager::SpawnPSControllerEmitter(m_DetonationPSController, position, m_DetonationScale);
}

void SpriteBase::ToggleRenderers(bool enabled) {
    m_RenderersEnabled = enabled;
    for (MeshRenderer* renderer : m_MeshRenderers)
        if (renderer) renderer->SetEnabled(enabled);

    // m_DisableEmitters holds back the particles and the trail but not the meshes.
    const bool emitting = enabled && !m_DisableEmitters;
    for (ParticleSystem* emitter : m_ParticleEmitters)
        if (emitter) emitting ? emitter->Play() : emitter->Stop();
    if (m_TrailRenderer) m_TrailRenderer->SetEnabled(emitting);
}

void SpriteBase::OnFrame() {
    // m_UpdatedExternally skips everything here, while m_ExternalTranslation below gives up only
    // the movement and keeps the effect and the screen tracking.
    if (m_UpdatedExternally || PauseButton::mGamePaused || m_Detonating) return;
    if (!m_ExternalTranslation) Move();
    ParticleSpawnManager::AttachPSControllerEmitter(m_UpdatePSController, EffectSource());

    if (!m_ColliderEnabled) return;
    IsInScreenBounds() ? TrackInsideScreen() : TrackOutsideScreen();
}

void SpriteBase::Move() {
    float speed = m_IsPlayerLayer ? 1.f : TimeWarpRippleEffect::TimeWarpSpeedOffset();
    if (m_DeflectedByPlayer && m_DeflectionDuration > 0.f) {
        const float faded = (LevelManager::SceneTime() - m_DeflectionStarted) / m_DeflectionDuration;
        // The boost fades to nothing: with m_DeflectionSpeed at 2 and a duration of 4, one second
        // in gives 1 + 2 * 0.75 = 2.5. The clamp holds the factor at 1 once the duration is over.
        speed *= 1.f + m_DeflectionSpeed * Clamp01(1.f - faded);
    }
    // The constant force is added anew each frame, not built up, so it acts as a second velocity.
    Root().Translate((m_Direction + m_ConstantForce) * (speed * mMovementSpeedOffset * Time::Delta()));
    if (m_FaceUpdateDirection) FaceDirection2D();
}

void SpriteBase::TrackInsideScreen() {
    const float now = LevelManager::SceneTime();
    // Cleared by TrackOutsideScreen, so a sprite that returns raises the event again, while
    // m_HasEnteredScreen lasts for the whole life and the sound plays once.
    if (!m_CurrentlyInScreen) {
        OnSpriteEnteredScreen.Raise(*this);
        m_LastEnteredScreen = now;
        m_CurrentlyInScreen = true;
    }
    if (!m_HasEnteredScreen) {
        m_HasEnteredScreen = true;
        Audio_EnterScreen();
    }
    m_LastTimeInBounds = now;
}

void SpriteBase::TrackOutsideScreen() {
    m_CurrentlyInScreen = false;
    const float now = LevelManager::SceneTime();
    const bool hasAllowance = m_TimeAllowedOutOfBounds != 0.f;

    // A player's shot that is off screen before it was ever seen goes at once, even with
    // m_IgnoreScreenBounds set. Other unseen sprites that keep to the bounds are left to
    // KillIfOutOfBounds.
    if (m_Class == CollisionClass::PlayerWeapon && !m_HasEnteredScreen && !hasAllowance) {
        Kill();
    } else if (!m_IgnoreScreenBounds) {
        // Without an allowance a seen sprite is overdue on its first frame outside; with 3 seconds
        // and a last sight at 40, it is overdue after 43.
        const bool overdue = !hasAllowance || Time::Passed(now, m_LastTimeInBounds + m_TimeAllowedOutOfBounds);
        if (!m_HasEnteredScreen || !overdue || m_DelayedKillInvoked) return;
        IncrementMissedShards();
        KillAfterDelay();
    } else if (m_Class == CollisionClass::Enemy && Time::Passed(now, m_LastTimeInBounds + kMaxTimeAway)) {
        Withdraw();
    }
}

void SpriteBase::Withdraw() {
    if (Settings::IsDebugBuild()) {
        const Vec3 at = Position();
        Log::Debug("{} was killed due to exceeding out of bounds limit. Location=({:.1f}, {:.1f}, {:.1f})",
                   Owner().Name(), at.x, at.y, at.z);
    }
    ExpectOneEnemyFewer();
    m_HasEnteredScreen = false;  // So that it is no miss.
    Kill();
}

void SpriteBase::IncrementMissedShards() {
    // Separate from the lost shards in CountMiss: this feeds the mission record and the HUD
    // caption.
    if (!IsShard(m_PickupInstance) || !LevelManager::mSceneInfo) return;
    ++LevelManager::mSceneInfo->m_ShardsMissed;
    PlayerHUD3D::UpdateShardsCaption();
}

bool SpriteBase::IsInScreenBounds() const {
    return CameraHelper::mScreenBounds3D.Contains(Position());
}

float SpriteBase::TimeOutOfBounds() const {
    return m_LastTimeInBounds > 0.f ? LevelManager::SceneTime() - m_LastTimeInBounds : 0.f;
}

void SpriteBase::SetDirection(Vec3 direction) {
    // A deflected sprite keeps its course whatever tries to steer it. The z part is dropped to
    // keep the sprite in the plane.
    if (!m_DeflectedByPlayer) m_Direction = {direction.x, direction.y, 0.f};
}

void SpriteBase::FaceDirection2D() {
    SharedCode::SetZToDirection(Root(), m_Direction);
}

void SpriteBase::FaceForwardToDirection() {
    if (!IsZero(m_Direction)) Root().SetRotation(LookRotation(m_Direction));
}

Vec3 SpriteBase::GetDirection2D() const {
    return SharedCode::GetDirectionFromZ(Root());
}

float SpriteBase::GetDistanceFromTarget(const Object& target) const {
    return SharedCode::GetDistanceFromTarget(Root(), target);
}

void SpriteBase::EnableDeflectedByPlayer(float timeoutDeflection, Vec3 originalDirection, float deflectionSpeed,
                                         bool deflectUntilDead) {
    m_DeflectionRestoreDirection = originalDirection;
    m_DeflectionDuration = timeoutDeflection;
    m_DeflectionSpeed = deflectionSpeed;
    // SetDirection does nothing from here on, so a caller that uses it to turn the sprite must do
    // so before this call.
    m_DeflectedByPlayer = true;
    m_DeflectionStarted = LevelManager::SceneTime();
    // Without the timer the deflection can last until Kill, though its boost still fades over
    // timeoutDeflection.
    if (!deflectUntilDead) Invoke("DisableDeflectedByPlayer", timeoutDeflection);
}

void SpriteBase::AddDeflectionDamage(int bonus) {
    // Tallied apart so that it can be taken back: bonuses of 3 and 2 raise a damage of 10 to 15,
    // and DisableDeflectedByPlayer returns it to 10.
    m_DeflectionDamage += bonus;
    m_Damage += bonus;
}

void SpriteBase::DisableDeflectedByPlayer() {
    // Cleared first, since SetDirection ignores calls while it is set.
    m_DeflectedByPlayer = false;
    m_Damage -= std::exchange(m_DeflectionDamage, 0);
    SetDirection(m_DeflectionRestoreDirection);
}

void SpriteBase::Audio_Detonate() const {
    SharedCode::PlayClip(m_Audio_Detonate);
}

void SpriteBase::Audio_Spawn() const {
    SharedCode::PlayClip(m_Audio_Spawn);
}

void SpriteBase::Audio_Hit() const {
    SharedCode::PlayClip(m_Audio_Hit);
}

void SpriteBase::Audio_EnterScreen() const {
    SharedCode::PlayClip(m_Audio_EnterScreen);
}

void SpriteBase::Audio_PlayMelee() const {
    SharedCode::PlayClip(m_MeleeCollision);
}
