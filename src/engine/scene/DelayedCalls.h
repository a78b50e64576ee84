#pragma once

#include <vector>

#include "engine/scene/ComponentType.h"

namespace engine {

/// The pending calls by name, which run in order of due time and then of adding.
class DelayedCalls {
public:
    /// A period above 0 repeats the call.
    void Add(Component& receiver, const MethodInfo& method, float delay, float period);
    /// A null method cancels all of the receiver's calls.
    void Cancel(Component& receiver, const MethodInfo* method);
    bool Contains(const Component& receiver, const MethodInfo* method) const;
    /// A call that is added meanwhile waits for the next frame.
    void RunDue();

private:
    struct Call {
        double dueTick;
        std::uint64_t serial;
        Component* receiver;
        const MethodInfo* method;
        float period;
    };

    void Insert(Call call);

    std::vector<Call> m_Calls;  ///< The next one to run is last.
    std::uint64_t m_NextSerial = 0;
};

}  // namespace engine
