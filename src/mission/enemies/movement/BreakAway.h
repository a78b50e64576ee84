#pragma once

#include "engine/scene/Component.h"

class EnemyPrimaryWeaponController;
class SpriteBase;

/// After a while on screen, the ship fires once and veers off up or down.
class BreakAway : public engine::Component {
public:
    static void Describe(engine::Description<BreakAway>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Reset();
    void Break();

    float m_BreakAwaySpeed = 1.f;  ///< The length of its direction from then on.
    float m_TurnAwaySpeed = 50.f;
    float m_BreakAwayDelay = 1.f;

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<EnemyPrimaryWeaponController> m_EnemyPrimaryWeaponController;
    engine::Vec3 m_BreakAwayDirection;
    float m_TimeEnteredScreen = 0.f;
    bool m_BreakAwayStarted = false;
};
