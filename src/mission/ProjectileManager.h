#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

class Projectile;

/// A fixed pool of copies of one projectile, launched on request or on a timer. The free one with the lowest index goes
/// first, and an exhausted pool launches nothing. The bounds of a mesh on the pool's own object are its launch area.
class ProjectileManager : public engine::Component {
public:
    enum class ManageSpawnType {
        Manual,
        Automatic,   ///< At random intervals, while the whole pool is free.
        Continuous,  ///< At random intervals.
        Invoked      ///< Once after each InvokeSpawn.
    };

    struct InvokeSettings {
        float m_FuseLength = 0.f;
        float m_InvokeStarted = 0.f;
    };

    static void Describe(engine::Description<ProjectileManager>& type);
    static void AdjustAllManagersOutsideScreen();

    void ManualSpawn();
    void ManualSpawn(engine::Vec3 velocity, engine::Vec3 launchPosition);
    /// Turns the forward angle toward the target by at most the deviation.
    void ManualSpawnAimed(engine::Vec3 target, engine::Vec3 launchPosition, float speed,
                          float currentForwardAngleInRadians, float maxTargetingDeviationInDegrees);

    /// A fan about `velocity`, or as much of it as there are free projectiles for.
    void SpawnSpread(engine::Vec3 velocity, float spreadAngleInDegrees, int shotsToFire);
    void SpawnSpread(engine::Vec3 velocity, float spreadAngleInDegrees, int shotsToFire, engine::Vec3 launchPosition);
    /// One shot of that fan.
    void SpawnSpreadByIndex(engine::Vec3 velocity, float spreadAngleInDegrees, int shotsToFire, int shotIndex,
                            engine::Vec3 launchPosition);

    /// The forced spawns leave the timer alone, and give false when the pool is exhausted.
    bool ForceSpawn(engine::Vec3 velocity, engine::Vec3 launchPosition);
    bool ForceSpawn(engine::Vec3 velocity, engine::Vec3 launchPosition, float scale);
    /// The collision delay is m_CollisionDelay unless one is given.
    bool ForceSpawn(engine::Vec3 velocity, engine::Vec3 launchPosition, engine::Vec3 rotation, int parentIdentity = -1,
                    int maxDetonations = 0, std::optional<float> collisionDelay = {});

    /// Arms the fuse; false when it is armed already.
    bool InvokeSpawn(float fuseLength);
    void CancelTriggers();
    void ResetAll();
    void ResetAutoSpawn();

    Projectile* FirstAvailable() const;
    bool AreAllProjectilesAvailable() const;
    int CountProjectilesAvailable() const;

    /// A point of the launch area, clear of other projectiles if five tries find one.
    engine::Vec3 GetLaunchPosition(float scale) const;
    engine::Vec3 GetDeviatedVelocity() const;
    /// Gives the projectile a random size and returns the factor; 0 when the pool has no size deviation.
    float GetDeviatedSize(Projectile& projectile) const;
    void SetSize(Projectile& projectile, float scale) const;
    void SetDefaultScale(engine::Vec3 scale);
    void PlayAudioClip() const;
    void AdjustOutsideScreen();

    engine::Handle<Projectile> m_ProjectilePrefab;
    int m_TotalWeapons = 0;
    ManageSpawnType m_ManageSpawnType = ManageSpawnType::Automatic;
    engine::Vec3 m_Velocity;
    float m_VelocityDeviation = 0.f;  ///< Radians either way.
    float m_SizeDeviation = 0.f;      ///< Sizes lie between 1 and this; 0 for no change.
    float m_minSpawnTime = 1.f;
    float m_maxSpawnTime = 2.f;
    engine::Vec3 m_SpawnOffset;
    engine::Vec3 m_ConstantForce;
    bool m_AdjustOutsideScreen = false;  ///< The pool sits just past the right edge of the screen.
    float m_CollisionDelay = 0.f;
    std::vector<engine::Handle<Projectile>> m_Projectiles;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsTimedLaunchDue() const;
    void AutoSpawn();
    void Launch(Projectile& projectile, engine::Vec3 velocity, engine::Vec3 launchPosition);
    void PrepareSpread(engine::Vec3 velocity, float spreadAngleInDegrees, int shotsToFire);

    engine::LayerMask m_PrefabLayerMask;
    engine::Vec3 m_PrefabBoundsSize;
    float m_LastSpawn = 0.f;
    float m_SpawnTime = 0.f;
    std::optional<InvokeSettings> m_InvokeSettings;
    engine::Handle<engine::MeshRenderer> m_meshRenderer;
    engine::Handle<engine::AudioSource> m_AudioSource;
    std::vector<engine::Vec3> m_SpreadVelocities;
};
