/*
 * Collects events in a queue and, once a frame, replays them in order into the Frame that Input.h
 * reads. BeginFrame first clears what lasted one frame, then applies events until one has to wait;
 * that one and those behind it stay queued, so order is kept. An Apply that gives false must leave
 * the state untouched, because the same event is applied again next frame. The first finger also
 * drives the mouse position and button 0, and meanwhile real mouse moves and buttons are dropped.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/resources/EnumNames.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kRepeatedTapSeconds = 0.35f;
constexpr float kRepeatedTapPixels = 48.f;

/// False when the button has already changed the other way in this frame.
bool Set(InputState::Button& button, bool held) {
    // An event that changes nothing counts as applied, so it never blocks the queue.
    if (button.held == held) return true;
    if (button.changed) return false;
    button = {held, true};
    return true;
}

}  // namespace

void InputState::Post(const InputEvent& event) {
    m_Queue.push_back(event);
}

// If a press and its release are queued together, this frame takes the press and the next one the
// release. The flags are cleared before the replay, or the waiting release would be refused again.
void InputState::BeginFrame() {
    for (Button& button : m_Frame.mouseButtons) button.changed = false;
    for (Button& key : m_Frame.keys) key.changed = false;
    m_Frame.scroll = 0.f;
    m_Frame.typed.clear();
    AgeTouches();

    const auto waiting = std::ranges::find_if_not(m_Queue, [this](const InputEvent& event) {
        return std::visit([this](const auto& typed) { return Apply(typed); }, event);
    });
    m_Queue.erase(m_Queue.begin(), waiting);
}

void InputState::SetTextEntryOpen(bool open) {
    m_Frame.textEntryOpen = open;
    if (open) m_Frame.typed.clear();
}

void InputState::AgeTouches() {
    // Runs backwards so that erasing does not shift entries still to be visited. Touches and
    // m_Fingers share their indices and must be erased together.
    for (auto i = std::ssize(m_Fingers) - 1; i >= 0; --i) {
        Touch& touch = m_Frame.touches[i];
        if (touch.IsDown()) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        } else {
            m_Frame.touches.erase(m_Frame.touches.begin() + i);
            m_Fingers.erase(m_Fingers.begin() + i);
        }
    }
}

bool InputState::Apply(const MouseMoveEvent& event) {
    if (m_MouseFinger) return true;
    // A press or release is seen where it happened.
    if (m_Frame.mouseButtons[0].changed && event.position != m_Frame.mousePosition) return false;
    m_Frame.mousePosition = event.position;
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    // True here means dropped, not postponed.
    if (m_MouseFinger || event.button < 0 || event.button >= std::ssize(m_Frame.mouseButtons)) return true;
    if (!Set(m_Frame.mouseButtons[event.button], event.down)) return false;
    // A touch that is still listed, even one just lifted, keeps touch mode on.
    if (event.down && m_Frame.touches.empty()) m_Frame.usesTouch = false;
    return true;
}

bool InputState::Apply(const ScrollEvent& event) {
    m_Frame.scroll += event.notches;
    return true;
}

bool InputState::Apply(const FingerEvent& event) {
    const auto known = std::ranges::find(m_Fingers, event.finger);
    // Moves and lifts of an unknown finger are dropped, such as those that arrive after a lost
    // focus has cancelled its touch.
    if (known == m_Fingers.end()) return event.action != FingerEvent::Action::Down || BeginTouch(event);

    Touch& touch = m_Frame.touches[known - m_Fingers.begin()];
    // The finished touch stays listed for this frame, so a finger number that is used again waits
    // until it has gone.
    if (!touch.IsDown()) return false;
    const bool lifts = event.action == FingerEvent::Action::Up;
    // The lift waits a frame, so that Began is seen.
    if (lifts && touch.phase == TouchPhase::Began) return false;

    // Several moves in one frame add up: from x 10 to 14 and then 17 gives 7. A touch that has
    // just begun keeps its phase even when it moves.
    touch.deltaPosition += event.position - touch.position;
    if (touch.phase == TouchPhase::Stationary && event.position != touch.position) touch.phase = TouchPhase::Moved;
    touch.position = event.position;
    if (lifts) touch.phase = TouchPhase::Ended;
    if (m_MouseFinger == event.finger) {
        m_Frame.mousePosition = event.position;
        // This cannot be refused: a lift in the frame of the press has already been put off, and
        // mouse buttons are ignored meanwhile.
        Set(m_Frame.mouseButtons[0], !lifts);
        if (lifts) m_MouseFinger.reset();
    }
    return true;
}

bool InputState::BeginTouch(const FingerEvent& event) {
    // Only a finger that comes down while no other is down takes the mouse. If button 0 was
    // released in this frame, the finger waits, and nothing has been recorded yet.
    if (std::ranges::none_of(m_Frame.touches, &Touch::IsDown)) {
        if (!Set(m_Frame.mouseButtons[0], true)) return false;
        m_MouseFinger = event.finger;
        m_Frame.mousePosition = event.position;
    }
    // With 0 and 2 in use, the new touch gets 1.
    int id = 0;
    while (std::ranges::count(m_Frame.touches, id, &Touch::fingerId) > 0) ++id;
    m_Frame.touches.push_back({id, TouchPhase::Began, event.position, {}, CountTap(event.position)});
    m_Fingers.push_back(event.finger);
    m_Frame.usesTouch = true;
    return true;
}

int InputState::CountTap(Vec2 position) {
    // Each press is measured from the one before, not from the first: presses on one spot at 0,
    // 0.3 and 0.6 seconds count 1, 2 and 3.
    const bool repeats = m_LastTap && !Time::Passed(Time::Now(), m_LastTap->time + kRepeatedTapSeconds) &&
                         Distance(position, m_LastTap->position) <= kRepeatedTapPixels;
    m_LastTap = Tap{position, Time::Now(), repeats ? m_LastTap->count + 1 : 1};
    return m_LastTap->count;
}

bool InputState::Apply(const KeyEvent& event) {
    if (!Set(m_Frame.keys[Index(event.key)], event.down)) return false;
    // A key that repeats comes down again without having been up, and types again.
    if (event.down && event.key == Key::Backspace) m_Frame.typed += '\b';
    if (event.down && event.key == Key::Return) m_Frame.typed += '\r';
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    // What follows Return is for the next field.
    if (m_Frame.typed.ends_with('\r')) return false;
    m_Frame.typed += event.text;
    return true;
}

bool InputState::Apply(const FocusLostEvent&) {
    // Waits while any press is new, as releasing it now would hide it.
    const auto justPressed = [](const Button& button) { return button.held && button.changed; };
    if (std::ranges::any_of(m_Frame.mouseButtons, justPressed) || std::ranges::any_of(m_Frame.keys, justPressed))
        return false;
    for (Button& button : m_Frame.mouseButtons) Set(button, false);
    for (Button& key : m_Frame.keys) Set(key, false);
    for (Touch& touch : m_Frame.touches)
        if (touch.IsDown()) touch.phase = TouchPhase::Canceled;
    // Frees the mouse, whose events would otherwise go on being dropped.
    m_MouseFinger.reset();
    return true;
}

}  // namespace engine
