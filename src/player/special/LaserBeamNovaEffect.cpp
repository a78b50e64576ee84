/*
 * Turns beams around the ship in both directions for a limited time. OnCreate makes the largest
 * set of beams once and gives each a bearing; FireLasers fires as many of them as the skill allows
 * and notes the start, and OnFrame then turns them and keeps them on the ship until the duration
 * is over. m_StartTime doubles as the running flag, so both the end of the nova and ResetAll set
 * it to 0.
 */
#include "player/special/LaserBeamNovaEffect.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "player/PlayerShip.h"
#include "player/guns/LaserBeam.h"
#include "player/special/WeaponTotals.h"

using namespace engine;
using Rules = SpecialWeaponButton;

ENGINE_COMPONENT(LaserBeamNovaEffect);

namespace {

constexpr float kBeamDistance = 20.f;
constexpr float kBeamWidth = 2.5f;

/// Cap extensions add no beams.
int MaxBeams() {
    return 2 * (SkillTreeRow::GetSkillMaxUpgradeExtended(SkillType::LaserNova_Weapon, ShipType::Devastator) +
                Rules::mBaseLaserNovaBeamPairs);
}

}  // namespace

void LaserBeamNovaEffect::Describe(Description<LaserBeamNovaEffect>& type) {
    type.Required("m_LaserBeamPrefab", &LaserBeamNovaEffect::m_LaserBeamPrefab);
}

int LaserBeamNovaEffect::CurrentBeamPairs() {
    return WeaponTotals::ShotCount(SkillType::LaserNova_Weapon);
}

int LaserBeamNovaEffect::TotalDamage() {
    return WeaponTotals::Damage(SkillType::LaserNova_Damage);
}

float LaserBeamNovaEffect::TotalDuration() {
    return WeaponTotals::SteppedFigure(SkillType::LaserNova_Duration, Rules::mBaseLaserNovaDuration,
                                       Rules::mMaxAdditionalLaserNovaDuration);
}

float LaserBeamNovaEffect::OrbitSpeed() {
    return WeaponTotals::SteppedFigure(SkillType::LaserNova_OrbitSpeed, Rules::mBaseLaserNovaRotationSpeed,
                                       Rules::mMaxAdditionalLaserNovaRotationSpeed);
}

void LaserBeamNovaEffect::OnCreate() {
    mSelf = this;
    const int count = MaxBeams();
    for (int i = 0; i < count; ++i) {
        LaserBeam& beam = Instantiate(*m_LaserBeamPrefab);
        beam.m_DirectionType = LaserBeam::DirectionType::Manual;
        beam.m_MaxBeamDistance = kBeamDistance;
        // FireLasers sets the real damage, from the skill as it then stands.
        beam.m_Damage = 0;
        beam.m_MaxBeamWidth = kBeamWidth;
        m_LaserBeams.push_back(&beam);
        // The spacing is even over the full set, not over the beams that fire: 8 beams lie 45
        // degrees apart.
        m_DirectionsInRadians.push_back(static_cast<float>(i) * 2.f * kPi / static_cast<float>(count));
    }
}

void LaserBeamNovaEffect::FireLasers() {
    m_StartTime = LevelManager::SceneTime();
    m_Duration = TotalDuration();
    m_RotationSpeed = OrbitSpeed();
    // MaxBeams leaves out cap extensions, so the count must not run past the beams that exist.
    const int count = std::min(2 * CurrentBeamPairs(), static_cast<int>(m_LaserBeams.size()));
    for (int i = 0; i < count; ++i) {
        m_LaserBeams[i]->m_Damage = TotalDamage();
        m_LaserBeams[i]->Fire(m_Duration);
    }
}

void LaserBeamNovaEffect::ResetAll() {
    for (LaserBeam* beam : m_LaserBeams) beam->Reset();
    m_StartTime = 0.f;
}

void LaserBeamNovaEffect::OnFrame() {
    if (m_StartTime <= 0.f) return;
    if (!Time::Reached(LevelManager::SceneTime(), m_StartTime + m_Duration)) {
        UpdateLaserDirection();
    } else {
        // This ends the steering alone; the beams were given the same duration in Fire.
        m_StartTime = 0.f;
    }
}

void LaserBeamNovaEffect::UpdateLaserDirection() {
    const float step = m_RotationSpeed * Time::Delta();
    for (std::size_t i = 0; i < m_LaserBeams.size(); ++i) {
        float& bearing = m_DirectionsInRadians[i];
        // Even beams turn one way and odd ones the other: at 2 radians a second, a frame of 0.02
        // seconds adds 0.04 to beam 0 and takes 0.04 from beam 1. Beams that were not fired turn
        // as well.
        bearing = SharedCode::WrapRadians(bearing + (i % 2 == 0 ? step : -step));
        if (PlayerShip::mSelf) m_LaserBeams[i]->Owner().SetPosition(PlayerShip::mSelf->Owner().Position());
        m_LaserBeams[i]->SetDirection({std::cos(bearing), std::sin(bearing), 0.f});
    }
}
