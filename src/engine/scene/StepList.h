#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The running components that take one step, in order of creation. An inactive object is in no list, so it costs
/// nothing; one that joins during a pass waits for the next.
class StepList {
public:
    explicit StepList(Step step) : m_Step(step) {}

    void Add(Component& component);
    void Run(void (*beforeEach)());
    /// Lets go of whatever no longer runs. Must come before destroyed components are freed.
    void DropStopped();

private:
    bool Wants(const Component& component) const;
    void MergeNewcomers();

    Step m_Step;
    std::vector<Component*> m_Members;
    std::vector<Component*> m_Newcomers;
};

}  // namespace engine
