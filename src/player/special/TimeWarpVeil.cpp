/*
 * Fades a mesh in and out as the time warp's flag changes, and fits it to the screen for as long
 * as it shows.
 */
#include "player/special/TimeWarpVeil.h"

#include "core/camera/CameraHelper.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(TimeWarpVeil);

void TimeWarpVeil::Describe(Description<TimeWarpVeil>& type) {
    type.Required("m_Veil", &TimeWarpVeil::m_Veil);
    type.Field("m_FadeDuration", &TimeWarpVeil::m_FadeDuration);
}

void TimeWarpVeil::OnFrame() {
    const float goal = TimeWarpRippleEffect::mTimeWarpSpeedOn ? 1.f : 0.f;
    // At 0.3 seconds for a full fade, a frame of 0.03 seconds moves the strength by 0.1. A change
    // midway carries on from the strength reached.
    m_Strength = MoveTowards(m_Strength, goal, Time::Delta() / m_FadeDuration);
    m_Veil->SetEnabled(m_Strength > 0.f);
    if (m_Strength <= 0.f) return;
    m_Veil->Owner().SetLocalScale({Vec2(CameraHelper::mScreenBounds3D.m_Bounds.Size()), 1.f});
    m_Veil->SharedMaterial()->SetAlpha(m_Strength);
}
