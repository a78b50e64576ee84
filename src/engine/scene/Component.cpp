/*
 * Turns a component's flags into OnEnable and OnDisable, and hands its delayed calls and routines
 * to the current World. Methods are looked up by name in the component's type, which all
 * components of that type share.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    SyncRunning();
}

void Component::SyncRunning() {
    const bool running = m_Created && m_Enabled && !m_Dying && m_Owner->IsActive();
    if (running == m_Running) return;
    // Stored before the callbacks, so that a SetEnabled inside OnEnable compares with the new
    // state and gets its own OnDisable.
    m_Running = running;
    if (running) {
        World::Current().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::Call(std::string_view method, const Argument& argument) {
    const MethodInfo* info = m_Type->FindMethod(method);
    return info && !IsDestroyed() && info->Call(*this, argument);
}

void Component::Invoke(std::string_view method, float delay) {
    // A period of 0 makes the call run once.
    InvokeRepeating(method, delay, 0.f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    if (const MethodInfo* info = m_Type->FindMethod(method)) {
        // A dying component drops the request without a message.
        if (!m_Dying) World::Current().m_DelayedCalls.Add(*this, *info, delay, period);
    } else {
        Log::Error("{} has no method '{}' to call", m_Type->name, method);
    }
}

void Component::CancelInvoke() {
    // The count of pending calls saves a search of the queue when there are none.
    if (m_PendingCalls > 0) World::Current().m_DelayedCalls.Cancel(*this, nullptr);
}

void Component::CancelInvoke(std::string_view method) {
    if (m_PendingCalls == 0) return;
    // An unknown name must stop here, because Cancel takes a null method to mean every call of the
    // component.
    if (const MethodInfo* info = m_Type->FindMethod(method)) World::Current().m_DelayedCalls.Cancel(*this, info);
}

bool Component::IsInvoking(std::string_view method) const {
    // An unknown name gives a null method, which matches no call, since each queued call has a
    // method.
    return m_PendingCalls > 0 && World::Current().m_DelayedCalls.Contains(*this, m_Type->FindMethod(method));
}

void Component::StartRoutine(Routine routine) {
    if (m_Owner->IsActive() && !m_Dying) World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    World::Current().StopRoutines(*this);
}

void Component::Skip(Step step) const {
    // The bit is set on the shared type, so one component that reaches the default callback marks
    // the step for its whole type.
    m_Type->skippedSteps |= StepBit(step);
}

void Component::RunStep(Step step) {
    switch (step) {
        case Step::Fixed: return OnFixedStep();
        case Step::Frame: return OnFrame();
        case Step::Animate: return OnAnimate();
        case Step::Late: return OnLateFrame();
        case Step::Simulate: return OnSimulate();
        case Step::BeforeRender: return OnBeforeRender();
        case Step::Gui: return OnGui();
        case Step::Length: return;
    }
}

}  // namespace engine
