#pragma once

#include "engine/scene/Component.h"
#include "mission/enemies/movement/BankedMesh.h"

class EnemyShip;
class SpriteBase;

/// What the two seeking movements share. The ship flies along its nose at the speed of its spawn, may leave the screen
/// and come back, banks its mesh, and fires only when told. While the component is disabled, that mesh is hidden.
class EnemySeeker : public engine::Component {
public:
    static void Describe(engine::Description<EnemySeeker>& type);

    engine::Handle<SpriteBase> m_Target;

protected:
    static constexpr float m_MaxDegrees = 55.f;

    virtual SpriteBase* FindNextTarget() const = 0;
    /// One frame with a target.
    virtual void Steer() = 0;
    virtual void OnSpawn();

    /// Gives the signed angle by which it still misses.
    float TurnToTarget();
    void FlyAlongNose();

    engine::Handle<EnemyShip> m_EnemyShip;
    engine::Handle<SpriteBase> m_SpriteBase;
    BankedMesh m_BankedMesh;
    float m_FireRadius = 15.f;  ///< It fires when it misses by fewer degrees than this.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    engine::Object* FindMeshToBank() const;
    void Stop();

    float m_TurnSpeed = 50.f;  ///< Degrees a second.
    float m_speed = 0.05f;
    /// If unset, the first mesh directly under a ship on which nothing spins.
    engine::Handle<engine::Object> m_MeshTransform;
};
