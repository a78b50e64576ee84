#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class EnemyBurstChildManager;
class SpriteBase;

/// Makes a carrier burst into a fan of children when it comes close to its target.
class EnemyBurstChildController : public engine::Component {
public:
    enum class TargetType { PlayerShip, LayerName };

    static void Describe(engine::Description<EnemyBurstChildController>& type);

    void ResetAll();
    bool AreAllEnemyShipsAvailable() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Burst();

    /// If none are listed, all on and under it.
    std::vector<engine::Handle<EnemyBurstChildManager>> m_EnemyBurstChildManagers;
    TargetType m_TargetType = TargetType::PlayerShip;
    std::string m_TargetLayer;  ///< Empty for any.
    float m_SpreadAngle = 360.f;
    float m_DetonateProximity = 0.f;

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<SpriteBase> m_Target;
};
