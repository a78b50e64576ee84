#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "mission/enemies/movement/BarrelRoll.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

class AnnouncedAttack;
class EnemyBurstWeapon;
class EnemyLaserWeaponController;
class EnemyPlasmaBeam;
class EnemyPrimaryWeaponController;
class EnemyShip;
class LaserBeam;
class ProjectileManager;
class SpriteBase;
class WayPointController;

/// A boss. It flies a sequence of clips or a path of way points, faster as it loses health, and their events and
/// messages give it orders by name. The enemy ships under its object are escorts: it takes no damage while one lives.
/// Tilt, roll and spin speeds are Euler degrees a frame.
class EnemyBossShip : public engine::Component {
public:
    using TiltState = ::TiltState;
    enum class SpinState { None, Clockwise, counterClockwise };

    static constexpr float totalSpeedIncrease = 0.6f;           ///< Of its clips, at no health.
    static constexpr float totalWaypointSpeedIncrease = 0.04f;  ///< Of its path, at no health.

    static void Describe(engine::Description<EnemyBossShip>& type);

    /// The delay is in scene time.
    void Spawn(engine::Vec3 position, float spawnDelay = 0.f);
    void SpawnShip();
    void ResetAll();
    void PauseAnimation();
    void ResumeAnimation();

    float AnimationSpeed() const;
    float WaypointAdditionalSpeed() const;
    int ActiveChildren() const;

    void PlayClip(int index);
    void NextClip();
    void PrevClip();
    void TiltUp() { m_TiltState = TiltState::Up; }
    void TiltDown() { m_TiltState = TiltState::Down; }
    void TiltCenter() { m_TiltState = TiltState::Center; }
    void BarrelRollUp();
    void BarrelRollDown();
    void StartSpinClockwise() { m_SpinState = SpinState::Clockwise; }
    void StartSpinCounterClockwise() { m_SpinState = SpinState::counterClockwise; }
    void StopSpin() { m_SpinState = SpinState::None; }
    /// Announces every AnnouncedAttack of that name under it.
    void Attack(const std::string& name);
    void FirePrimaryWeapons();
    void FireSecondaryWeapons();
    void FirePrimaryLaserWeapons();
    void FireSecondaryLaserWeapons();

    engine::Handle<SpriteBase> m_SpriteBase;
    std::vector<engine::Handle<EnemyShip>> m_EnemyShipChildren;

private:
    /// Where an escort sits, and whether it still shields the boss in this life.
    struct Post {
        engine::Vec3 position;
        engine::Quat rotation;
        bool held = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { CancelInvoke(); }
    void OnKill();

    void FindEscorts();
    void SpawnEscorts();
    void LoseEscort(std::size_t index);
    void CountEscorts();
    void BeginDeath();
    void CeaseFire();
    void UpdatePath();
    void UpdateTilt();
    void Roll(engine::Vec3 step);
    bool HasClip(int index) const;
    const std::string& CurrentClip() const;

    std::vector<engine::Ref<engine::AnimationClip>> m_AnimationClipSequence;
    float m_AnimationSpeed = 1.f;
    bool m_CycleClips = false;  ///< The clip at m_CycleIndex follows the last one.
    int m_CycleIndex = 0;
    engine::Vec3 m_TiltSpeed;
    engine::Vec3 m_RollSpeed;
    engine::Vec3 m_SpinSpeed;
    engine::Handle<engine::Object> m_BossRoot;  ///< What tilts and rolls.
    engine::Handle<engine::Object> m_SpinRoot;  ///< What spins; m_BossRoot if unset.
    std::vector<engine::Handle<ProjectileManager>> m_PrimaryWeapons;
    std::vector<engine::Handle<ProjectileManager>> m_SecondaryWeapons;
    std::vector<engine::Handle<LaserBeam>> m_LaserWeapons;
    engine::Handle<EnemyPrimaryWeaponController> m_EnemyPrimaryWeaponController;  ///< If unset, the one beside it.
    engine::Handle<EnemyPrimaryWeaponController> m_EnemySecondaryWeaponController;
    engine::Handle<EnemyLaserWeaponController> m_EnemyPrimaryLaserWeaponController;
    engine::Handle<EnemyLaserWeaponController> m_EnemySecondaryLaserWeaponController;

    engine::Handle<engine::Animation> m_Animation;
    engine::Handle<WayPointController> m_WayPointController;
    std::vector<engine::Handle<AnnouncedAttack>> m_Attacks;
    std::vector<engine::Handle<EnemyBurstWeapon>> m_Guns;  ///< All under it, turrets too.
    std::vector<engine::Handle<EnemyLaserWeaponController>> m_Lasers;
    std::vector<engine::Handle<EnemyPlasmaBeam>> m_PlasmaBeams;
    std::vector<Post> m_Posts;
    int m_CurrentAnimationIndex = 0;
    float m_PausedClipSpeed = 0.f;
    bool m_AnimationsPaused = false;
    engine::Quat m_InitialRotation;
    TiltState m_TiltState = TiltState::Center;
    SpinState m_SpinState = SpinState::None;
    BarrelRoll m_Roll;
};
