#pragma once

#include <string>

#include "mission/enemies/weapons/EnemyBurstWeapon.h"

/// A turret on a child of a ship. It turns about one axis toward its target, and fires along its pools' z axes when it
/// is lined up. From the ship's first spawn on it is an object of its own, which follows the ship without turning with
/// it.
class EnemyTurretController : public EnemyBurstWeapon {
public:
    enum class ProjectileAction { Aim, Forward, Drop, SpreadForward, ForwardAlternate, SpreadAimed };
    enum class TargetType { LayerName, PlayerShip };
    enum class TurnAxis { X, Y, Z };

    static void Describe(engine::Description<EnemyTurretController>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnSpriteSpawn() override;
    bool Alternates() const override { return m_ProjectileAction == ProjectileAction::ForwardAlternate; }
    void FireFrom(ProjectileManager& pool) override;

    /// Gives the degrees by which it still misses.
    float TurnToTarget();
    bool IsTargetInRange() const;

    ProjectileAction m_ProjectileAction = ProjectileAction::Forward;
    TargetType m_TargetType = TargetType::PlayerShip;
    std::string m_TargetLayer;  ///< Empty for any.
    bool m_DetachFromParent = true;
    float m_TurretRotationSpeed = 200.f;  ///< Degrees a second.
    float m_TurretFireRangeAngle = 15.f;
    TurnAxis m_TurnAxis = TurnAxis::Z;

    engine::Handle<SpriteBase> m_Target;
    engine::Handle<engine::Object> m_Parent;
    engine::Vec3 m_ParentOffset;
    engine::Vec3 m_InitialPosition;
    engine::Quat m_InitialRotation;
};
