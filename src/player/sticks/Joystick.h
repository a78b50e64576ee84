#pragma once

#include "engine/gui/GuiElement.h"
#include "engine/input/Input.h"

/// The part of the screen in which the corner of a joystick's picture may lie.
struct Boundary {
    engine::Vec2 min, max;
};

/// A flat picture that is dragged up to half its size from its rest. It deactivates its object when it starts, so it
/// works only where something activates it again.
class Joystick : public engine::Component {
public:
    static constexpr float tapTimeDelta = 0.3f;

    static void Describe(engine::Description<Joystick>& type);

    void Reset();
    /// Lets go if it holds that finger.
    void LatchedFinger(int fingerId);
    void Enable() { Owner().SetActive(true); }
    void Disable() { Owner().SetActive(false); }

    engine::Vec2 position;  ///< The deflection: x sideways, y forward.
    int tapCount = 0;
    int lastFingerId = -1;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnEnable() override { joysticks.push_back(this); }
    void OnDisable() override { std::erase(joysticks, this); }

    void FollowTouch(const engine::Touch& touch);
    void DragTo(engine::Vec2 point);
    void UpdatePosition();

    static inline std::vector<engine::Handle<Joystick>> joysticks;

    engine::Vec2 deadZone;
    float m_OutputIntensity = 1.f;
    bool normalize = false;  ///< The output starts from 0 at the edge of the dead zone.

    engine::Handle<engine::GuiElement> gui;
    engine::Rect defaultRect;
    engine::Vec2 guiTouchOffset;
    Boundary guiBoundary;
    float tapTimeWindow = 0.f;
};
