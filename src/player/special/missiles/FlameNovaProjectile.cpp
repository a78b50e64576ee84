/*
 * Adds homing to a flame nova's fireball, which seeks only with a turn speed above 0 and while
 * nothing external moves its sprite.
 */
#include "player/special/missiles/FlameNovaProjectile.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(FlameNovaProjectile);

namespace {

constexpr float kChaseSpeed = 0.15f;
// Degrees a second.
constexpr float kTurnSpeedPerUnit = 20.f;
constexpr float kNewTargetTurnSpeed = 100.f;

}  // namespace

void FlameNovaProjectile::Describe(Description<FlameNovaProjectile>& type) {
    type.Base<SeekingMissile>();
}

void FlameNovaProjectile::InitializeHoming(int homingStrength) {
    // A spawn overwrites m_speed with the launch speed, so this must run after the spawn to hold.
    m_speed = kChaseSpeed;
    // Strength 3 turns 60 degrees a second; strength 0 turns seeking off.
    m_TurnToFaceSpeed = kTurnSpeedPerUnit * static_cast<float>(homingStrength);
    m_FirstTargetFound = false;
}

void FlameNovaProjectile::OnFrame() {
    if (!Sprite().m_ExternalTranslation && m_TurnToFaceSpeed > 0.f) Seek();
}

void FlameNovaProjectile::OnTargetFound() {
    TurnToTarget(kNewTargetTurnSpeed);
    m_FirstTargetFound = true;
}
