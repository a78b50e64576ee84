/*
 * Turns the mouse or one finger into movement of the ship in each fixed step. OnFixedStep picks
 * the pointer, ReadSteering translates it by the control type into a direction, a share of the
 * speed and a target, and Steer moves and tilts the ship within the screen and scrolls the
 * starfield. What the last step saw is kept in members, so that a new touch can be told from one
 * that goes on.
 */
#include "player/PlayerShip.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "core/camera/CameraHelper.h"
#include "effects/backdrop/StarfieldController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;

using ControlType = SharedCode::GameOptions::ControlType;

namespace {

constexpr float mRotationSpeedOffset = 40.f;
constexpr float mSwipeSpeed = 0.065f;  ///< Share of the full speed for each pixel that the finger moved in a step.
// At 0.065 for each pixel, a finger reaches the cap at about 15.4 pixels in a step.
constexpr float mSwipeMaxVelocity = 1.f;
constexpr float mMaxYScroll = 0.4f;
constexpr float kHorizontalSpeedFactor = 1.35f;
constexpr float kLevelEnough = 0.05f;

/// The keys count only while a pointer steers. Up and right win over their opposites.
float HeadingOf(float pull, Axis keys) {
    // Only a sign comes back; the speed is the share's business. A pull of -0.5 with the right key
    // held gives 1.
    if (pull > 0.f || Input::GetAxis(keys) > 0.f) return 1.f;
    return pull < 0.f || Input::GetAxis(keys) < 0.f ? -1.f : 0.f;
}

}  // namespace

void PlayerShip::ApplyControlSettings() {
    mSwipeSensitivity = SharedCode::GameOptions::SwipeSensitivity();
    mControlType = SharedCode::GameOptions::ControlTypeValue();
}

bool PlayerShip::IsMouseInWeaponButton(Vec2 mousePosition) {
    const auto contains = [point = Vec3(mousePosition, 0.f)](const Bounds& box) { return box.Contains(point); };
    return contains(PauseButton::mBounds2D) ||
           std::ranges::any_of(SpecialWeaponButton::mSpecialWeaponButtonBounds2D, contains);
}

void PlayerShip::OnFixedStep() {
    // Cleared before the early return, so a paused or dead ship does not count as firing.
    m_IsPlayerFiring = false;
    const bool initializing =
        LevelManager::mSelf && LevelManager::mSelf->m_GameState == LevelManager::GameState::Initializing;
    if (PauseButton::mGamePaused || initializing || !IsAliveOrSpawning() ||
        !Time::Reached(Time::Now(), m_IgnoreInputUntil) || !m_mainCamera) {
        m_MovementFingerIndex = -1;
        // With the count at 0, the next finger is taken as a new touch and measures its offset or
        // swipe afresh.
        m_LastTouchCount = 0;
        return;
    }
    m_IgnoreInputUntil = 0.f;

    const std::optional<Pointer> pointer = FindSteeringPointer();
    if (pointer) Steer(*pointer);
    // Written after the search, which compares against the values of the previous step.
    m_IsPlayerFiring = m_LastMouseButtonState = pointer.has_value();
    m_LastTouchCount = pointer ? static_cast<int>(Input::Touches().size()) : 0;
    if (!pointer) m_MovementFingerIndex = -1;
}

std::optional<PlayerShip::Pointer> PlayerShip::FindSteeringPointer() {
    if (Input::Touches().empty()) {
        if (!Input::IsMouseHeld() || IsMouseInWeaponButton(Input::MousePosition())) return std::nullopt;
        m_MovementFingerIndex = 0;
        return Pointer{Input::MousePosition(), m_LastMouseButtonState};
    }
    for (const Touch& touch : Input::Touches()) {
        // Once a finger steers, only that finger counts, and it may slide over a button without
        // losing the ship. With none steering, the first touch outside the buttons takes over. If
        // finger 3 steers and lifts while 5 is down, one step passes without a pointer before 5
        // can be chosen.
        if (m_MovementFingerIndex >= 0 ? touch.fingerId != m_MovementFingerIndex
                                       : IsMouseInWeaponButton(touch.position))
            continue;
        m_MovementFingerIndex = touch.fingerId;
        return Pointer{touch.position,
                       m_LastMouseButtonState && m_LastTouchCount != 0 && touch.phase != TouchPhase::Began};
    }
    return std::nullopt;
}

PlayerShip::Steering PlayerShip::ReadSteering(Pointer pointer) {
    const Vec3 ship = m_mainCamera->WorldToScreenPoint(Owner().Position());
    Steering idle{Vec2(), Vec2(1.f), ship};

    if (mControlType == ControlType::Swipe) {
        // The position is stored even on a first touch, which then returns idle. Otherwise the
        // next swipe would be measured from where an earlier finger left off.
        const Vec2 swipe =
            (pointer.position - std::exchange(m_LastMouseAndTouchPosition, pointer.position)) * mSwipeSpeed;
        if (!pointer.continues) return idle;
        // The sensitivity comes after the cap: 20 pixels give 1.3, capped to 1, and a sensitivity
        // of 2 then doubles the full speed.
        return {swipe, glm::min(glm::abs(swipe), mSwipeMaxVelocity) * mSwipeSensitivity, ship};
    }
    if (mControlType == ControlType::DynamicOffset && !pointer.continues) {
        // Holds for the whole touch: a finger at (300, 200) with the ship at (500, 220) gives
        // (-200, -20), and the ship keeps that distance.
        m_InitialTouchOffset = pointer.position - Vec2(ship);
        return idle;
    }
    const Vec3 target =
        ship + Vec3(mControlType == ControlType::FixedOffset ? m_TouchOffset : m_InitialTouchOffset, 0.f);
    // The ship's depth takes part in the length, which slows the ship over the last few pixels.
    const Vec2 toward(Normalized(Vec3(pointer.position, 0.f) - target));
    return {toward, glm::abs(toward), target};
}

void PlayerShip::Steer(Pointer pointer) {
    const Steering steering = ReadSteering(pointer);
    const Vec2 heading(HeadingOf(steering.pull.x, Axis::Horizontal), HeadingOf(steering.pull.y, Axis::Vertical));
    Tilt(heading.y);

    const Vec2 speed = heading * Vec2(m_MoveSpeed * kHorizontalSpeedFactor, m_MoveSpeed) * steering.share;
    Vec3 move(speed * Time::Delta() * mMovementSpeed, 0.f);
    if (mControlType != ControlType::Swipe) {
        const Vec3 left = m_mainCamera->ScreenToWorldPoint(Vec3(pointer.position, 0.f)) -
                          m_mainCamera->ScreenToWorldPoint(steering.target);
        // Prevents overshooting the pointer: a move of 0.5 with 0.2 left is scaled by 0.4. A move
        // away from the pointer, as the keys can ask for, gives a negative ratio and becomes 0.
        // The test for 0 avoids a division by zero.
        for (int axis : {0, 1})
            if (move[axis] != 0.f) move[axis] *= Clamp01(left[axis] / move[axis]);
    }

    const Vec3 from = Owner().Position();
    Owner().SetPosition(EnforceScreenBounds(move, from));
    // Measured after the bounds check, so a ship held at the edge does not scroll the starfield.
    const float climb = Clamp(Owner().Position().y - from.y, -mMaxYScroll, mMaxYScroll);
    StarfieldController::IncrementVerticalScrollAmount(Time::Delta() * climb * 100.f, 10.f);
}

void PlayerShip::Tilt(float climb) {
    const float tilt = Owner().Rotation().x - m_startingRotation.x;
    // Limits only a turn further out: at a tilt of 0.3, climbing on gives 0.3 and stops, while
    // descending gives -0.3 and may turn back.
    float turn = climb * tilt < maxXTiltRotation ? climb : 0.f;
    if (climb == 0.f) {
        // Snapping to rest within this band keeps the ship from rocking around it.
        if (std::abs(tilt) <= kLevelEnough) return ResetRotation();
        turn = -Sign(tilt);
    }
    const float radians = turn * Time::Delta() * m_TiltSpeedX * mRotationSpeedOffset;
    Owner().RotateLocal(AngleAxis(radians * kRadToDeg, kRight));
}

Vec3 PlayerShip::EnforceScreenBounds(Vec3 moveAmount, Vec3 lastPosition) const {
    const Vec2 margin = CameraHelper::mSelf ? CameraHelper::mSelf->m_Clipping : Vec2();
    Vec3 position = lastPosition + moveAmount;
    const Vec3 onScreen = m_mainCamera->WorldToScreenPoint(position);
    // Only outward moves are refused: the glide of a spawn can leave the ship outside, and it must get back.
    for (int axis : {0, 1}) {
        // Each axis is judged alone, so the ship can slide along an edge. An axis without movement
        // takes the lower test, where putting back the last position changes nothing.
        const bool leaves = moveAmount[axis] > 0.f ? onScreen[axis] > Screen::Size()[axis] - margin[axis]
                                                   : onScreen[axis] < margin[axis];
        if (leaves) position[axis] = lastPosition[axis];
    }
    return position;
}
