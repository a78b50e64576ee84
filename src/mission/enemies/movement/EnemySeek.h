#pragma once

#include <string>

#include "mission/enemies/movement/EnemySeeker.h"

/// Chases a target, and fires whenever the nose points at it.
class EnemySeek : public EnemySeeker {
public:
    enum class SeekTargetType {
        PlayerShip,
        LayerName,
        Proximity  ///< A sprite of the layer, for as long as it is near.
    };

    static void Describe(engine::Description<EnemySeek>& type);

    bool m_DisableFiring = false;

private:
    SpriteBase* FindNextTarget() const override;
    void Steer() override;

    SeekTargetType m_SeekTargetType = SeekTargetType::PlayerShip;
    std::string m_TargetLayer;  ///< Empty for any.
    float m_TargetProximity = 0.f;
};
