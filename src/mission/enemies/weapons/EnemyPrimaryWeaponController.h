#pragma once

#include "mission/enemies/weapons/EnemyBurstWeapon.h"

/// A ship's gun. It tries a burst in every frame, or only when the ship's movement or data tells it to.
class EnemyPrimaryWeaponController : public EnemyBurstWeapon {
public:
    /// "Forward" is the way that the ship flies, and "ProjectileManagerForward" each pool's own z axis.
    enum class ProjectileAction {
        Aim,
        Forward,
        Drop,  ///< With the pool's own velocity, times the weapon's speed.
        SpreadForward,
        SpreadDetonate,  ///< Near the player, the ship blows up in a ring of all its shots.
        ForwardAlternate,
        SpreadAimed,
        ProjectileManagerForward,
        ProjectileManagerForwardAlternate,
        ProjectileManagerSpreadForward
    };

    static void Describe(engine::Description<EnemyPrimaryWeaponController>& type);

    /// Starts a burst, if the ship is on screen, the player is in range, and the last burst is over and long enough
    /// ago.
    void FirePrimaryWeapons();

private:
    void OnFrame() override;
    bool Alternates() const override;
    void FireFrom(ProjectileManager& pool) override;

    bool FiresFans() const;
    engine::Vec3 LineOfFire(const ProjectileManager& pool) const;
    void SweepFan();
    void FireShotIndexed();
    void DetonateNearPlayer();

    ProjectileAction m_PrimaryWeaponAction = ProjectileAction::Aim;
    float m_DetonateProximity = 0.f;
    bool m_ShotSpreadDirection = false;  ///< A fan with a shot gap sweeps one way and then the other.
};
