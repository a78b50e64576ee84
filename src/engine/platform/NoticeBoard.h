#pragma once

#include <deque>
#include <string>

#include "engine/scene/Handle.h"

namespace engine {

class Object;

/// What the player must be told whatever the scene. Each notice stands at the top of the screen for some seconds, one
/// after another.
class NoticeBoard {
public:
    static constexpr float kSeconds = 8.f;

    /// A notice that is waiting or showing already is not added again.
    void Add(std::string text);
    /// Null when there is none.
    const std::string* Showing() const { return m_Queue.empty() ? nullptr : &m_Queue.front(); }

    /// Before each frame.
    void Update(float seconds);

private:
    std::deque<std::string> m_Queue;
    float m_ShownFor = 0.f;
    Handle<Object> m_Banner;
};

}  // namespace engine
