#pragma once

#include "player/special/missiles/SeekingMissile.h"

/// A fireball of the flame nova. The ring carries it until, with homing, it has found its first target.
class FlameNovaProjectile : public SeekingMissile {
public:
    static void Describe(engine::Description<FlameNovaProjectile>& type);

    void InitializeHoming(int homingStrength);
    bool CanSeek() const { return m_TurnToFaceSpeed > 0.f && IsSeekDelayOver(); }
    bool FirstTargetFound() const { return m_FirstTargetFound; }

private:
    void OnFrame() override;
    void OnTargetFound() override;

    bool m_FirstTargetFound = false;
};
