/*
 * Sets up the sky for the current mission once at the start and then keeps it turning. OnStart
 * reads the mission number, so that must be set before it runs. The static scroll methods reach
 * every living controller through mControllers, which OnCreate fills and OnDestroy empties;
 * OnLateFrame turns the scroll amount into a tilt and lets it fade.
 */
#include "effects/backdrop/StarfieldController.h"

#include "effects/backdrop/AsteroidRing.h"
#include "effects/backdrop/SkySphere.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(StarfieldController);

// Missions 1 to 10 give section 0, and 11 to 20 give section 1.
constexpr int kMissionsPerSection = 10;
/// The missions of a section share a sky, and each looks at another part of it.
constexpr Vec2 kOffsetPerMission{1.13f, 0.76f};
// A share per frame, whatever the frame time: a scroll of 10 becomes 9.8, then 9.604.
constexpr float kScrollEasePerFrame = 0.02f;

void ColorRange::Describe(Description<ColorRange>& type) {
    type.Field("From", &ColorRange::From);
    type.Field("To", &ColorRange::To);
    type.Required("backgroundTexture", &ColorRange::backgroundTexture);
}

void StarfieldController::Describe(Description<StarfieldController>& type) {
    type.Needs<SkySphere>();
    type.Field("m_ScrollSpeed", &StarfieldController::m_ScrollSpeed);
    type.Field("m_AsteroidRingHeight", &StarfieldController::m_AsteroidRingHeight);
    type.Field("m_ColorRanges", &StarfieldController::m_ColorRanges);
}

// The limit applies to the sum, so repeated calls cannot take the amount beyond maxScroll either
// way. SetVerticalScrollAmount has no such limit.
void StarfieldController::IncrementVerticalScrollAmount(float scrollAmountToAdd, float maxScroll) {
    for (StarfieldController* controller : mControllers)
        controller->m_VerticalScrollAmount =
            Clamp(controller->m_VerticalScrollAmount + scrollAmountToAdd, -maxScroll, maxScroll);
}

void StarfieldController::SetVerticalScrollAmount(float scrollAmount) {
    for (StarfieldController* controller : mControllers) controller->m_VerticalScrollAmount = scrollAmount;
}

void StarfieldController::OnCreate() {
    mSelf = this;
    mControllers.push_back(this);
    // Kept for ResetRotation.
    m_InitialRotation = Owner().Rotation();
    if (AsteroidRing* ring = Owner().GetInChildren<AsteroidRing>()) ring->m_Height = m_AsteroidRingHeight.RandomF();
}

void StarfieldController::OnStart() {
    const int section = (MissionSpawnManager::mCurrentMission - 1) / kMissionsPerSection;
    if (section < 0 || section >= std::ssize(m_ColorRanges)) {
        if (Settings::IsDevelopmentEditor()) Log::Error("Missing Color Range for index = {}", section);
        // Leaves the sphere with the colours, texture and offset it already had.
        return;
    }
    const ColorRange& look = m_ColorRanges[section];
    SkySphere& sphere = *Owner().Get<SkySphere>();
    sphere.SetColors(look.From, look.To);
    sphere.SetTexture(look.backgroundTexture);
    // Mission 12 looks 11 steps along, at (12.43, 8.36) screen heights.
    sphere.SetOffset(kOffsetPerMission * static_cast<float>(MissionSpawnManager::mCurrentMission - 1));
}

void StarfieldController::OnLateFrame() {
    // The pause also holds the fading of the scroll amount.
    if (PauseButton::mGamePaused) return;
    // With the default speeds and a scroll of 3 this is 6 degrees a second about x and -1.5 about
    // y; without scroll only the turn about y remains.
    const Vec3 rate(m_ScrollSpeed.y * m_VerticalScrollAmount, -m_ScrollSpeed.x, 0.f);
    Owner().Rotate(Euler(rate * (Time::Delta() * TimeWarpRippleEffect::TimeWarpSpeedOffset())));
    m_VerticalScrollAmount = Lerp(m_VerticalScrollAmount, 0.f, kScrollEasePerFrame);
}
