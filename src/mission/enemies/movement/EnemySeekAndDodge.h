#pragma once

#include "mission/enemies/movement/EnemySeeker.h"

/// Makes passes at the player: lines up, fires a burst, and turns away for a while.
class EnemySeekAndDodge : public EnemySeeker {
public:
    static void Describe(engine::Description<EnemySeekAndDodge>& type);

    bool IsPlayerInRange() const;

private:
    SpriteBase* FindNextTarget() const override;
    void Steer() override;
    void OnSpawn() override;

    void Attack(bool shotsPending);

    float m_TurnAwaySpeed = 25.f;  ///< Degrees a second.
    float m_FireRange = 10.f;      ///< 0 is unlimited.
    float m_DodgeDuration = 3.f;
    float m_DodgeStarted = 0.f;  ///< 0 while it attacks.
};
