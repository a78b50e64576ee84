/*
 * Flips a fixed list of renderers between shown and hidden, each state with its own duration.
 */
#include "ui/animators/AnimateVisibility.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AnimateVisibility);

void AnimateVisibility::Describe(Description<AnimateVisibility>& type) {
    type.Field("m_VisibleDuration", &AnimateVisibility::m_VisibleDuration);
    type.Field("m_HiddenDuration", &AnimateVisibility::m_HiddenDuration);
}

void AnimateVisibility::OnCreate() {
    // Gathered once, so children added later do not blink.
    m_ChildMeshRenderers = Owner().GetAllInChildren<Renderer>();
}

void AnimateVisibility::Initialize() {
    ToggleRenderers(true);
    m_LastSwitch = 0.f;
}

void AnimateVisibility::ToggleRenderers(bool enabled) {
    m_Enabled = enabled;
    for (Renderer* renderer : m_ChildMeshRenderers)
        if (renderer) renderer->SetEnabled(enabled);
}

void AnimateVisibility::OnFrame() {
    const bool starting = m_LastSwitch == 0.f;
    if (!starting && !Time::Passed(Time::Now(), m_LastSwitch + m_WaitDuration)) return;
    // The first pass always shows, whatever m_Enabled held.
    ToggleRenderers(starting || !m_Enabled);
    // Has to follow the toggle: m_Enabled now names the phase that begins, and so picks how long
    // it lasts.
    m_WaitDuration = m_Enabled ? m_VisibleDuration : m_HiddenDuration;
    m_LastSwitch = Time::Now();
}
