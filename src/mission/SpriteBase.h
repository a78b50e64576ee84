#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "effects/ParticleSpawnManager.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "mission/CollisionClass.h"

namespace engine {
class AudioClip;
class Material;
class MeshRenderer;
class ParticleSystem;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

class EnemyShip;
class MeshExplosionSequence;
class Pickup;
class PlayerShip;
class Projectile;

/// What everything that takes part in play carries: ships, shots, mines, asteroids and pickups. It holds health, damage
/// and points, moves along a direction, notices the edges of the screen, and goes round the cycle available, spawned,
/// detonating, killed. The components beside it decide what it is, by listening to its events.
///
/// SpriteBase.cpp has the life cycle and the movement; SpriteBaseCollisions.cpp has contacts, damage, score and drops.
class SpriteBase : public engine::Component {
public:
    static void Describe(engine::Description<SpriteBase>& type);

    /// World units a second for a direction of length 1.
    static constexpr float mMovementSpeedOffset = 50.f;
    /// Every sprite of the scene, pooled ones included, in order of creation. No entry is null.
    static inline std::vector<engine::Handle<SpriteBase>> mAllSprites;

    static void DetonateSpritesForLayer(std::string_view layerName);
    static void KillSpritesForLayer(std::string_view layerName);
    static void NukeSpritesForLayer(std::string_view layerName);
    static int CountUnavailableForLayer(std::string_view layerName, bool useContains = false);
    static int ActiveSprites();
    static int GetMaxShards(int difficulty, int minShardsPerDifficulty);

    engine::Event<SpriteBase&> OnSpriteSpawn;
    engine::Event<SpriteBase&> OnSpriteDetonate;
    engine::Event<SpriteBase&> OnSpriteKill;
    engine::Event<SpriteBase&> OnSpriteEnteredScreen;

    /// Brings it into play, unless the mission is over.
    void Spawn();
    /// Returns it to its pool, from any state.
    void Kill();
    /// Blows it up. It lives on if it has detonations or chain jumps left.
    void Detonate();
    void Detonate(int collidingSpriteIdentity, std::string_view collidingLayerName);
    void KillIfOutOfBounds();
    void EnableCollider() { m_ColliderEnabled = true; }
    void ToggleCollider(bool enabled) { m_ColliderEnabled = enabled; }
    void ToggleRenderers(bool enabled);
    void SwitchRenderers() { ToggleRenderers(!m_RenderersEnabled); }
    void ShowDetonationParticles();

    /// The object that it moves, turns, activates and deactivates: its topmost ancestor, unless m_TreatAsParent.
    engine::Object& Root() const { return m_Transform ? *m_Transform : Owner(); }
    engine::Vec3 Position() const { return Root().Position(); }
    engine::Vec3 Direction() const { return m_Direction; }
    /// Ignored while it is deflected.
    void SetDirection(engine::Vec3 direction);
    void SetConstantForce(engine::Vec3 direction) { m_ConstantForce = {direction.x, direction.y, 0.f}; }
    void FaceDirection2D();
    void FaceForwardToDirection();
    void FlyAlongNose(float speed) { SetDirection(GetDirection2D() * speed); }
    /// The unit vector of the root's z angle.
    engine::Vec3 GetDirection2D() const;
    float GetDistanceFromTarget(const engine::Object& target) const;
    void EnableDeflectedByPlayer(float timeoutDeflection, engine::Vec3 originalDirection, float deflectionSpeed,
                                 bool deflectUntilDead);
    void DisableDeflectedByPlayer();
    /// Raises its damage for as long as it stays deflected.
    void AddDeflectionDamage(int bonus);

    bool IsInScreenBounds() const;
    bool NotInScreenBounds() const { return !IsInScreenBounds(); }
    float TimeOutOfBounds() const;

    /// One hit. True when it has no health left; the caller then detonates it. `collidingSprite` is null for blasts and
    /// beams, and the flag marks a hit by something that the player deflected.
    bool ApplyDamage(int damage, SpriteBase* collidingSprite, bool collidingSpriteIsTempPlayerWeapon);
    /// Scores it and rolls its drops.
    void ApplyPoints(float pointMultiplier = 1.f, bool forceShardChance = false);
    void ProcessCollision(SpriteBase& other);
    /// This sprite's side of a contact. True when it is to be destroyed.
    bool HandleCollision(SpriteBase& collidingSprite);
    bool AbortCollision();
    void RepelEnvironmentObject(SpriteBase& collidingSprite);
    bool IsPlayerShieldEnabled() const;
    /// Adds it to the kills of the run, the save and the leaderboard, if it is a ship that has been on screen.
    bool CountAsKill();
    void IncrementMultiplier();
    void IncrementMissedShards();
    void SetMaterialColor(engine::Color color);
    void RestoreColor();

    void Audio_Detonate() const;
    void Audio_Spawn() const;
    void Audio_Hit() const;
    void Audio_EnterScreen() const;
    void Audio_PlayMelee() const;

    // Its layer, and what follows from the layer's name.
    std::string m_LayerName;
    int m_LayerValue = 0;
    CollisionClass m_Class = CollisionClass::Other;
    bool m_IsPlayerLayer = false;     ///< The name contains "Player".
    bool m_IsEnemyLayer = false;      ///< The name contains "Enemy".
    bool m_IsWeaponLayer = false;     ///< The name contains "Weapon".
    bool m_IsShootableEnemy = false;  ///< A target for the player's homing and aiming.

    // Strength. The difficulty raises the health, damage and points of hostile sprites at creation.
    int m_Health = 0;
    int m_MaxHealth = 0;
    int m_Damage = 0;
    int m_Points = 0;
    int m_MaxShards = 0;
    bool m_ForceCrateDrop = false;
    bool m_BypassKillCount = false;  ///< Never counted as missed or lost.
    bool m_BypassDamage = false;
    bool m_IsFlare = false;
    int m_LivingChildren = 0;  ///< A boss's escorts; target searches skip it while it has any.

    // This life. Times are on the scene clock.
    int m_Identity = 0;
    int m_LaunchParentIdentity = -1;
    bool m_Available = true;  ///< Free in its pool.
    bool m_Detonating = false;
    bool m_KilledByDamage = false;
    bool m_ColliderEnabled = false;
    bool m_RenderersEnabled = false;
    int m_MaxChainJumps = 0;
    int m_MaxDetonations = 0;  ///< Hits that it still survives.
    float m_AbortCollisionUntil = 0.f;
    float m_LastImpact = 0.f;
    float m_ImpactDelay = 0.001f;
    float m_DelayedKill = 0.f;  ///< Seconds between its end and its return to the pool.
    bool m_DeflectedByPlayer = false;

    // Movement and the screen.
    bool m_TreatAsParent = false;
    bool m_UpdatedExternally = false;    ///< It has no frame step at all.
    bool m_ExternalTranslation = false;  ///< Another component moves it.
    bool m_FaceSpawnDirection = false;
    bool m_FaceUpdateDirection = false;
    bool m_IgnoreScreenBounds = false;
    bool m_HasEnteredScreen = false;   ///< Since its spawn.
    bool m_CurrentlyInScreen = false;  ///< At its last frame step; spawn and kill leave it as it is.
    float m_LastEnteredScreen = 0.f;
    float m_MaxEnterlessLifetime = 5.f;
    float m_TimeAllowedOutOfBounds = 0.f;

    // Effects.
    ParticleSpawnManager::Emitters m_DetonationEmitter{};
    ParticleSpawnManager::SpriteSheetEmitters m_DetonationEmitterSheet{};
    ParticleSpawnManager::PSController m_DetonationPSController{};
    ParticleSpawnManager::PSController m_ImpactPSController{};
    ParticleSpawnManager::AttachablePSController m_UpdatePSController{};  ///< Attached while it is alive.
    int m_DetonationParticleCount = 15;
    float m_DetonationScale = 1.f;
    float m_DetonationScale_Default = 1.f;
    engine::Vec3 emitterDetonationOffset{0.f, 0.f, -5.f};
    bool m_ParticleSourceLocal = false;  ///< Effects sit on its own object instead of on the root.
    bool m_DisableEmitters = false;      ///< Keeps its own particle systems and trail off.

    // The components beside it; each may be absent.
    engine::Handle<PlayerShip> m_PlayerShip;
    engine::Handle<EnemyShip> m_EnemyShipInstance;
    engine::Handle<Projectile> m_ProjectileInstance;
    engine::Handle<Pickup> m_PickupInstance;
    engine::Handle<MeshExplosionSequence> m_MeshExplosionSequence;
    engine::Handle<engine::SphereCollider> m_SphereCollider;
    engine::Handle<engine::TrailRenderer> m_TrailRenderer;
    std::vector<engine::Handle<engine::MeshRenderer>> m_MeshRenderers;
    float m_SphereColliderRadus = 0.f;  ///< Also how far its drops scatter.

private:
    struct TintedMaterial {
        engine::Ref<engine::Material> material;
        engine::Color color;
    };

    static inline int mNextIdentity = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void FindParts();
    void ReadLayer();
    void ScaleForDifficulty();
    void QueueEffects() const;

    void Move();
    void TrackInsideScreen();
    void TrackOutsideScreen();
    void KillAfterDelay();
    void CountMiss();
    void Withdraw();
    void JumpToNextTarget(int skippedIdentity);
    void LeavePlay();
    void RespawnOrEndGame();
    void m_MeshExplosionSequence_OnSequenceComplete();

    bool PassesClassRules(SpriteBase& other, bool deflected);
    bool CanBeHurtBy(const SpriteBase& other, bool deflected) const;
    bool IsHitTooSoon(const SpriteBase* collidingSprite) const;
    void CollectPickup(SpriteBase& pickup);
    void FlashImpactColor();
    void DamagePlayer(int damage);
    void ReportDamageDealt(int damage, const SpriteBase* collidingSprite) const;
    void CountDestruction();
    void DropCrateReward() const;
    void RollDrop(bool forceShardChance) const;
    void ShowImpact(engine::Vec3 position) const;
    engine::Object& EffectSource() const { return m_ParticleSourceLocal ? Owner() : Root(); }

    engine::Handle<engine::Object> m_Transform;
    engine::Quat m_DefaultRotation;
    engine::Vec3 m_Direction;
    engine::Vec3 m_ConstantForce;
    float m_LastTimeInBounds = 0.f;
    bool m_DelayedKillInvoked = false;
    bool m_BypassNextRepel = false;

    float m_DeflectionStarted = 0.f;
    float m_DeflectionDuration = 0.f;
    float m_DeflectionSpeed = 0.f;
    int m_DeflectionDamage = 0;  ///< The part of m_Damage that deflections have added.
    engine::Vec3 m_DeflectionRestoreDirection;

    bool m_ShowImpactColor = false;
    std::vector<TintedMaterial> m_Materials;
    std::vector<engine::Handle<engine::ParticleSystem>> m_ParticleEmitters;
    engine::Ref<engine::AudioClip> m_Audio_Detonate;
    engine::Ref<engine::AudioClip> m_Audio_Hit;
    engine::Ref<engine::AudioClip> m_Audio_Spawn;
    engine::Ref<engine::AudioClip> m_Audio_EnterScreen;
    engine::Ref<engine::AudioClip> m_MeleeCollision;
};
