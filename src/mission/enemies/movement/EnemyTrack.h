#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class AnimateRotation;
class EnemyShip;
class SpriteBase;

/// A sentry. It spins and shows its range until it notices the player; then it turns to aim and fires its lasers.
class EnemyTrack : public engine::Component {
public:
    enum class TrackType {
        InRange,  ///< It notices the player within m_TargetProximity, and then keeps on.
        InRadius  ///< It sees the player only within m_FireRadius degrees of its nose.
    };

    static void Describe(engine::Description<EnemyTrack>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSpawn();
    void Stop();

    SpriteBase* FindNextTarget() const;
    void SetTarget(SpriteBase* target);

    TrackType m_TrackType = TrackType::InRange;
    float m_TurnSpeed = 50.f;
    float m_TargetProximity = 0.f;
    float m_FireRadius = 5.f;
    engine::Handle<engine::MeshRenderer> m_RangeMesh;

    engine::Handle<SpriteBase> m_Target;
    engine::Handle<EnemyShip> m_EnemyShip;
    engine::Handle<AnimateRotation> m_AnimateRotation;
};
