#pragma once

#include "engine/scene/Component.h"

class SpriteBase;

/// The base of the missiles that, a moment after their launch, pick the best target on screen and turn toward it.
class SeekingMissile : public engine::Component {
public:
    static void Describe(engine::Description<SeekingMissile>& type);

    SpriteBase& Sprite() const { return *m_SpriteBase; }

protected:
    void OnCreate() override;
    /// One frame of searching or of chasing.
    void Seek();
    bool IsSeekDelayOver() const;
    /// Turns toward the target for one frame, and flies that way.
    void TurnToTarget(float degreesPerSecond);
    virtual void OnTargetFound() {}

    float m_speed = 0.f;
    float m_TurnToFaceSpeed = 75.f;  ///< Degrees a second.

private:
    void m_SpriteBase_OnSpriteSpawn();
    void FindTarget();

    float m_ReTargetGap = 0.25f;
    float m_SeekDelay = 0.5f;

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<SpriteBase> m_Target;
    float m_LastTargetCheck = 0.f;  ///< Engine time.
    float m_SpawnTime = 0.f;        ///< Scene time; 0 once it has looked for a target.
};
