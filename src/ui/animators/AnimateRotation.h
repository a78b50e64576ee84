#pragma once

#include "engine/scene/Component.h"

class SpriteBase;

/// Spins its object. It starts afresh whenever it is enabled, and so at every spawn of a pooled object.
class AnimateRotation : public engine::Component {
public:
    static void Describe(engine::Description<AnimateRotation>& type);

    engine::Vec3 m_rotationSpeed;  ///< Euler degrees in a fiftieth of a second, like a sprite's direction.
    bool m_BypassRotation = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void Turn();

    bool m_Alternate = false;  ///< Either way round, by the toss of a coin.
    bool m_Randomize = false;  ///< Each axis anywhere between minus and plus its speed.
    bool m_RunWhenPaused = false;
    bool m_RunOutsideScreen = false;
    bool m_UseLateUpdate = false;
    bool m_DetachFromParent = false;

    engine::Vec3 m_InitialRotationSpeed;
    engine::Quat m_DefaultRotation;
    engine::Handle<SpriteBase> m_SpriteBase;
};
