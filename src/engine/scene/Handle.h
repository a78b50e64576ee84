#pragma once

#include <cstddef>

#include "engine/scene/Lifetime.h"

namespace engine {

/// Points at an object or a component, and reads as null once that is destroyed. Keep handles in fields and statics;
/// plain pointers and references are for arguments and locals, and hold to the end of the frame.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Life(target ? target->GetLife() : Tracked::Life()) {}

    T* Get() const { return m_Target && m_Life.Lasts() ? m_Target : nullptr; }
    operator T*() const { return Get(); }

    /// Still works in the frame in which the target was destroyed, so that a callback can run to its end.
    T* operator->() const {
        if (!m_Target || !m_Life.IsInMemory()) FailOnAbsentHandle();
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_Target = nullptr;
    Tracked::Life m_Life;
};

}  // namespace engine
