/*
 * Runs one step on the components that want it, in order of their serials. Add puts a component
 * among the newcomers, and Run merges those into the sorted members before it calls anyone.
 * Members found stopped during a pass are dropped after it. A bit in the component records that it
 * is listed, so it is not entered twice.
 */
#include "engine/scene/StepList.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace engine {

bool StepList::Wants(const Component& component) const {
    return component.m_Running && !(component.m_Type->skippedSteps & StepBit(m_Step));
}

void StepList::Add(Component& component) {
    if (!Wants(component) || (component.m_ListedSteps & StepBit(m_Step))) return;
    component.m_ListedSteps |= StepBit(m_Step);
    m_Newcomers.push_back(&component);
}

void StepList::Run(void (*beforeEach)()) {
    MergeNewcomers();
    bool anyStopped = false;
    // Add appends to the newcomers only, so a step that starts other components leaves this loop's
    // iterators valid.
    for (Component* member : m_Members) {
        if (Wants(*member)) {
            if (beforeEach) beforeEach();
            member->RunStep(m_Step);
        } else {
            anyStopped = true;
        }
    }
    if (anyStopped) DropStopped();
}

void StepList::DropStopped() {
    const auto drop = [this](Component* component) {
        if (Wants(*component)) return false;
        // Without this, Add would take the component for listed and ignore it when it runs again.
        component->m_ListedSteps &= ~StepBit(m_Step);
        return true;
    };
    std::erase_if(m_Members, drop);
    std::erase_if(m_Newcomers, drop);
}

// Merges from the back, in place: std::inplace_merge would allocate.
void StepList::MergeNewcomers() {
    std::ranges::sort(m_Newcomers, {}, &Component::Serial);
    std::size_t unmoved = m_Members.size();
    m_Members.resize(unmoved + m_Newcomers.size());
    // With members 2, 5, 9 and newcomer 4, first 9 and then 5 move up one slot, 4 fills the gap,
    // and 2 stays where it is.
    while (!m_Newcomers.empty()) {
        Component*& slot = m_Members[unmoved + m_Newcomers.size() - 1];
        if (unmoved > 0 && m_Members[unmoved - 1]->Serial() > m_Newcomers.back()->Serial()) {
            slot = m_Members[--unmoved];
        } else {
            slot = m_Newcomers.back();
            m_Newcomers.pop_back();
        }
    }
}

}  // namespace engine
