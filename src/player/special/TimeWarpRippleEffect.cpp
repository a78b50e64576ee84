/*
 * Gives the time warp's speed factor and length, and runs its ripple. The factor depends on the
 * static flag mTimeWarpSpeedOn, not on the ripple, whose own clock starts in Show and runs out in
 * OnFrame.
 */
#include "player/special/TimeWarpRippleEffect.h"

#include "core/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "player/special/WeaponTotals.h"

using namespace engine;

ENGINE_COMPONENT(TimeWarpRippleEffect);

namespace {

constexpr float kWarpedSpeed = 0.5f;
constexpr float kSkillSlowdown = 0.25f;
constexpr float kFireVolume = 1.5f;

}  // namespace

void TimeWarpRippleEffect::Describe(Description<TimeWarpRippleEffect>& type) {
    type.Field("m_Duration", &TimeWarpRippleEffect::m_Duration);
    type.Field("m_AudioClip_Fire", &TimeWarpRippleEffect::m_AudioClip_Fire);
}

float TimeWarpRippleEffect::TimeWarpSpeedOffset() {
    // The bought share of 0.25 comes off 0.5: with half of it bought, the factor is 0.5 - 0.125 =
    // 0.375.
    return mTimeWarpSpeedOn ? kWarpedSpeed - SkillOffset(SkillType::TimeWarp_Weapon, kSkillSlowdown) : 1.f;
}

float TimeWarpRippleEffect::TotalWarpDuration() {
    return WeaponTotals::Duration(SkillType::TimeWarp_Duration);
}

void TimeWarpRippleEffect::Show(Vec3 position) {
    if (Settings::IsDevelopmentEditor()) {
        Owner().SetPosition(position);
        Owner().SetActive(true);
        m_StartTime = LevelManager::SceneTime();
    }
    // Stands outside the editor check, so the sound plays even where no ripple shows.
    SharedCode::PlayClip(m_AudioClip_Fire, kFireVolume);
}

void TimeWarpRippleEffect::Hide() {
    Owner().SetActive(false);
    m_StartTime = 0.f;
}

void TimeWarpRippleEffect::OnFrame() {
    // A start time of 0 means that no ripple is running.
    if (m_StartTime > 0.f && Time::Passed(LevelManager::SceneTime(), m_StartTime + m_Duration)) Hide();
}
