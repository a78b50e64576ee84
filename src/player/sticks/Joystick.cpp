/*
 * Turns touches, or the mouse when there are none, into a deflection by dragging a picture. Each
 * frame it first moves the picture's inset and then reads the position from the inset, so Reset
 * also centres the output. The enabled joysticks share a static list, through which one that takes
 * a finger makes the others let go of it.
 */
#include "player/sticks/Joystick.h"

#include <glm/common.hpp>

#include "engine/scene/Description.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(Joystick);

void Joystick::Describe(Description<Joystick>& type) {
    type.Needs<GuiElement>();
    type.Field("deadZone", &Joystick::deadZone);
    type.Field("m_OutputIntensity", &Joystick::m_OutputIntensity);
    type.Field("normalize", &Joystick::normalize);
    type.Method("Enable", &Joystick::Enable);
    type.Method("Disable", &Joystick::Disable);
}

void Joystick::OnStart() {
    gui = Owner().Get<GuiElement>();
    defaultRect = gui->m_PixelInset;
    guiTouchOffset = Vec2(defaultRect.width, defaultRect.height) / 2.f;
    const Vec2 corner(defaultRect.x, defaultRect.y);
    // A picture 100 pixels wide at x = 20 may have its corner anywhere from -30 to 70.
    guiBoundary = {corner - guiTouchOffset, corner + guiTouchOffset};
    Disable();
}

void Joystick::Reset() {
    if (gui) gui->m_PixelInset = defaultRect;
    lastFingerId = -1;
}

void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) Reset();
}

void Joystick::OnFrame() {
    if (PauseButton::mGamePaused) return;
    tapTimeWindow -= Time::Delta();
    if (tapTimeWindow <= 0.f) tapCount = 0;
    for (const Touch& touch : Input::Touches()) FollowTouch(touch);
    if (Input::Touches().empty()) {
        // A held mouse drags only while it is over the picture; elsewhere the picture stays where
        // it was.
        if (!Input::IsMouseHeld())
            Reset();
        else if (gui->HitTest(Input::MousePosition()))
            DragTo(Input::MousePosition());
    }
    UpdatePosition();
}

void Joystick::FollowTouch(const Touch& touch) {
    if (touch.fingerId != lastFingerId && gui->HitTest(touch.position)) {
        lastFingerId = touch.fingerId;
        // The window starts with the first tap and isn't extended, so taps within 0.3 seconds of
        // it add up.
        if (tapTimeWindow <= 0.f) tapTimeWindow = tapTimeDelta;
        ++tapCount;
        for (Joystick* other : joysticks)
            if (other != this) other->LatchedFinger(touch.fingerId);
    }
    if (touch.fingerId != lastFingerId) return;
    tapCount = std::max(tapCount, touch.tapCount);
    touch.IsDown() ? DragTo(touch.position) : Reset();
}

void Joystick::DragTo(Vec2 point) {
    Rect& inset = gui->m_PixelInset;
    // Moves the corner by the gap between the picture's centre and the point, which brings the
    // centre under the finger.
    const Vec2 moved = Vec2(inset.x, inset.y) + point - gui->ScreenRect().Center();
    const Vec2 corner = glm::clamp(moved, guiBoundary.min, guiBoundary.max);
    // Whole pixels, so that the boundary gives exactly 1.
    inset.x = std::round(corner.x);
    inset.y = std::round(corner.y);
}

void Joystick::UpdatePosition() {
    const Vec2 shift(gui->m_PixelInset.x - defaultRect.x, gui->m_PixelInset.y - defaultRect.y);
    for (int axis : {0, 1}) {
        float amount = InverseLerp(0.f, guiTouchOffset[axis], std::abs(shift[axis]));
        if (amount < deadZone[axis]) amount = 0.f;
        // With a dead zone of 0.2, an amount of 0.5 becomes 0.3 / 0.8 = 0.375.
        if (normalize) amount = InverseLerp(deadZone[axis], 1.f, amount);
        position[axis] = Sign(shift[axis]) * amount * m_OutputIntensity;
    }
}
