#pragma once

#include <array>
#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/platform/Service.h"

namespace engine {

/// Turns a queue of events into the state of one frame, which Input.h reads.
class InputState : public Service<InputState> {
public:
    struct Button {
        bool held = false;
        bool changed = false;  ///< In this frame.
    };
    struct Frame {
        std::vector<Touch> touches;
        bool usesTouch = false;
        Vec2 mousePosition;
        float scroll = 0.f;
        std::array<Button, 3> mouseButtons;
        std::array<Button, static_cast<std::size_t>(Key::Length)> keys;
        std::string typed;
        bool textEntryOpen = false;
    };

    void Post(const InputEvent& event);
    /// Applies the queue up to the first event that would hide another of this frame; the rest waits for the next.
    void BeginFrame();
    void SetTextEntryOpen(bool open);

    const Frame& Now() const { return m_Frame; }

private:
    struct Tap {
        Vec2 position;
        float time;
        int count;
    };

    // Each gives false when the event has to wait.
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const FocusLostEvent& event);

    void AgeTouches();
    bool BeginTouch(const FingerEvent& event);
    int CountTap(Vec2 position);

    Frame m_Frame;
    std::vector<InputEvent> m_Queue;
    std::vector<std::int64_t> m_Fingers;        ///< The events' number for each of the touches.
    std::optional<std::int64_t> m_MouseFinger;  ///< The one that works the mouse.
    std::optional<Tap> m_LastTap;
};

}  // namespace engine
