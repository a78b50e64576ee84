/*
 * Steers the ship with one simulated finger and taps charged weapons with another. BeforeFrame
 * ends the last tap and hands over to Steer, which presses, waits for the game to take hold, and
 * then moves the finger. On every sixth frame Steer has Look refresh the sightings and beams,
 * ChooseGoal pick a place, and ChooseVelocity pick a course that DangerOf rates; the frames
 * between go on with m_Velocity. m_Finger and m_Grip together tell the state of the touch: up,
 * down, or down and gripping.
 */
#include "drive/pilot/Autopilot.h"

#include <glm/common.hpp>
#include <limits>

#include "core/camera/CameraHelper.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/guns/WeaponMount.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;

namespace drive {
namespace {

constexpr Pointer kSteeringFinger = Finger(0);
constexpr Pointer kWeaponFinger = Finger(1);

constexpr int kFramesPerDecision = 6;
constexpr int kFramesPerTap = 20;
constexpr float kTopSpeed = 9.f;   ///< World units a second.
constexpr float kMoveTime = 0.3f;  ///< A plan is to move for this long and then stand.
constexpr float kForesight = 0.7f;
constexpr float kComfort = 0.35f;  ///< The gap that it likes to keep.
constexpr float kShotSpeed = WeaponMount::mDefaultSpeed * SpriteBase::mMovementSpeedOffset;
constexpr int kHealthThatNothingTakes = 1'000'000;

Vec2 OnScreen(Vec2 world) {
    return Camera::Main()->WorldToScreenPoint(Vec3(world, 0.f));
}

Vec2 WithinScreen(Vec2 point) {
    const SharedCode::Rectangle3D& screen = CameraHelper::mScreenBounds3D;
    return glm::clamp(point, Vec2(screen.m_Left, screen.m_Bottom) + 0.25f, Vec2(screen.m_Right, screen.m_Top) - 0.25f);
}

// Takes the larger extent, so a long thin collider counts as a circle around its long side. A
// sprite without a collider counts as a point.
float RadiusOf(const SpriteBase& sprite) {
    const Collider* collider = sprite.m_SphereCollider ? sprite.m_SphereCollider.Get() : sprite.Owner().Get<Collider>();
    if (!collider) return 0.f;
    const Vec3 extents = collider->WorldBounds().extents;
    return std::max(extents.x, extents.y);
}

// An overlap costs 1 plus its depth, a near miss at most 0.2, fading to nothing at kComfort: a gap
// of -0.5 gives 1.5, 0.175 gives 0.1 and 0.35 gives 0. The jump at zero makes a touch far worse
// than a close pass.
float Unease(float gap) {
    return gap < 0.f ? 1.f - gap : 0.2f * std::max(1.f - gap / kComfort, 0.f);
}

bool IsPickup(const SpriteBase& sprite) {
    return sprite.m_Class == CollisionClass::Pickup;
}

}  // namespace

Autopilot::~Autopilot() {
    Lift();
    if (m_Tapping) m_Game.Release(kWeaponFinger);
}

void Autopilot::LiftFingers() {
    Lift();
    if (std::exchange(m_Tapping, false)) m_Game.Release(kWeaponFinger);
}

// Both are cleared together to keep the rule that a grip exists only while the finger is down.
// With no finger down it releases nothing.
void Autopilot::Lift() {
    if (m_Finger) m_Game.Release(kSteeringFinger);
    m_Finger = m_Grip = std::nullopt;
}

bool Autopilot::CanFly() {
    return PlayerShip::mSelf && LevelManager::IsPlaying() && !PauseButton::mGamePaused && Camera::Main();
}

void Autopilot::BeforeFrame() {
    ++m_Frame;
    // A tap is held for one frame. It ends here, ahead of the early return below, so that a pause
    // or the ship's death cannot leave the button held.
    if (std::exchange(m_Tapping, false)) m_Game.Release(kWeaponFinger);
    const PlayerShip* ship = PlayerShip::mSelf;
    // CanFly has to be asked first, since it is what rules out a null ship.
    if (!CanFly() || !ship->IsAliveOrSpawning()) return Lift();
    if (m_Kind == Kind::Invulnerable) ship->m_SpriteBase->m_Health = kHealthThatNothingTakes;
    Steer(*ship);
    if (m_Kind != Kind::Idle && m_Grip && m_Frame % kFramesPerTap == 0) UseSpecialWeapons();
}

void Autopilot::AfterFrame() {
    if (m_Kind == Kind::Invulnerable && PlayerShip::mSelf && PlayerShip::mSelf->IsAliveOrSpawning())
        PlayerShip::mSelf->LoadArmorAndHealth();
}

void Autopilot::Steer(const PlayerShip& ship) {
    const Vec2 position(ship.Owner().Position());
    if (!m_Finger) {
        m_Finger = OnScreen(position);
        // If the ship lies under a weapon button, the finger lands at the world's origin instead.
        // The grip measured later absorbs the distance, so steering works the same from there.
        if (PlayerShip::IsMouseInWeaponButton(*m_Finger)) m_Finger = OnScreen({});
        return m_Game.Press(*m_Finger, kSteeringFinger);
    }
    // Firing is taken as the sign that the game holds the touch. If it stops after a grip, the
    // finger goes up and presses anew on a later frame; before a grip, the finger stays down and
    // waits.
    if (!ship.m_IsPlayerFiring) return m_Grip ? Lift() : void();
    if (!m_Grip) m_Grip = *m_Finger - OnScreen(position);
    if (m_Kind == Kind::Idle) return;

    if (m_Frame % kFramesPerDecision == 0) {
        Look();
        m_Velocity = ChooseVelocity(position, ChooseGoal(position), RadiusOf(*ship.m_SpriteBase));
    }
    // Aims one tick ahead of where the ship really is, not of the last target, so that a lag in
    // following does not pile up.
    m_Game.MoveTo(OnScreen(WithinScreen(position + m_Velocity * Time::kTick)) + *m_Grip, kSteeringFinger);
}

void Autopilot::Look() {
    m_Beams.Look(kFramesPerDecision * Time::kTick);
    m_Sightings.clear();
    m_LastPositions.resize(SpriteBase::mAllSprites.size());
    for (std::size_t i = 0; i < m_LastPositions.size(); ++i) {
        const SpriteBase& sprite = *SpriteBase::mAllSprites[i];
        const bool seen = sprite.m_ColliderEnabled && sprite.m_CurrentlyInScreen && !sprite.m_IsPlayerLayer &&
                          !sprite.m_DeflectedByPlayer && !sprite.m_IsFlare && sprite.Owner().IsActive();
        const Vec2 position = seen ? Vec2(sprite.Owner().Position()) : Vec2();
        // Storing nothing for an unseen sprite means that one which comes back into view needs two
        // fresh looks, and gets no velocity stretched over its absence.
        const std::optional<Vec2> last =
            std::exchange(m_LastPositions[i], seen ? std::optional(position) : std::nullopt);
        // It takes two looks to know where a thing is going.
        if (seen && last)
            m_Sightings.push_back(
                {&sprite, position, (position - *last) / (kFramesPerDecision * Time::kTick), RadiusOf(sprite)});
    }
}

// The least effort wins, and a tie keeps the earlier sighting. With no candidate the ship goes
// home: with the left edge at -10, that is x = -6 at height zero.
Vec2 Autopilot::ChooseGoal(Vec2 ship) const {
    const float homeX = CameraHelper::mScreenBounds3D.m_Left * 0.6f;
    Vec2 goal(homeX, 0.f);
    float leastEffort = std::numeric_limits<float>::max();
    for (const auto& [sprite, position, velocity, radius] : m_Sightings) {
        Vec2 place;
        float effort = 0.f;
        if (IsPickup(*sprite)) {
            place = position + velocity * (Distance(ship, position) / kTopSpeed);
            // A place right of the centre costs its x on top: 6 units away at x = 4 costs 3 + 4 =
            // 7, but at x = -4 just 3.
            effort = 0.5f * Distance(ship, place) + std::max(place.x, 0.f);
        } else if (sprite->m_IsShootableEnemy && !sprite->m_BypassDamage) {
            // The time a shot needs to close the horizontal gap, used below to lead the target's
            // height by at most 0.6 seconds. The floor of 1 keeps the divisor positive for a
            // target that outruns the shot.
            const float flight = std::max(position.x - ship.x, 0.f) / std::max(kShotSpeed - velocity.x, 1.f);
            place = {std::min(homeX, position.x - radius - 2.5f), position.y + velocity.y * std::min(flight, 0.6f)};
            effort =
                std::abs(place.y - ship.y) + 0.25f * std::abs(position.x - ship.x) + (position.x < ship.x ? 6.f : 0.f);
            if (!sprite->m_IsEnemyLayer || sprite->m_IsWeaponLayer) effort += 12.f;
        } else {
            continue;
        }
        if (effort >= leastEffort) continue;
        leastEffort = effort;
        goal = place;
    }
    return WithinScreen(goal);
}

// Compares courses by the distance left to the goal after kMoveTime plus 40 times their danger.
// The direct course is taken outright if it meets no danger; otherwise one of twelve directions at
// four speeds has to beat it strictly.
Vec2 Autopilot::ChooseVelocity(Vec2 ship, Vec2 goal, float radius) const {
    const auto costOf = [&](Vec2 velocity) {
        return Distance(WithinScreen(ship + velocity * kMoveTime), goal) + 40.f * DangerOf(ship, velocity, radius);
    };
    // Dividing by half of kMoveTime gives full speed until 1.35 units from the goal and a slowdown
    // after that: 0.6 units away gives 4 a second.
    Vec2 best(ClampLength(Vec3(goal - ship, 0.f) / (kMoveTime / 2.f), kTopSpeed));
    float lowest = 40.f * DangerOf(ship, best, radius);
    if (lowest == 0.f) return best;
    lowest = costOf(best);
    for (const float speed : {0.f, 0.2f * kTopSpeed, 0.5f * kTopSpeed, kTopSpeed}) {
        for (float degrees = 0.f; degrees < 360.f; degrees += 30.f) {
            const Vec2 velocity = Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * speed;
            if (const float cost = costOf(velocity); cost < lowest) {
                lowest = cost;
                best = velocity;
            }
        }
    }
    return best;
}

// Samples the plan in steps of 0.05 seconds. The ship stands still after kMoveTime while the
// threats move on, and urgency falls evenly with time, so a touch at 0.35 seconds counts half as
// much as one now.
float Autopilot::DangerOf(Vec2 ship, Vec2 velocity, float radius) const {
    float danger = 0.f;
    for (float time = 0.05f; time < kForesight; time += 0.05f) {
        const Vec2 place = WithinScreen(ship + velocity * std::min(time, kMoveTime));
        const float urgency = 1.f - time / kForesight;
        for (const Sighting& thing : m_Sightings)
            if (!IsPickup(*thing.sprite))
                danger +=
                    urgency * Unease(Distance(place, thing.position + thing.velocity * time) - thing.radius - radius);
        danger += urgency * Unease(m_Beams.GapAt(place, time) - radius);
    }
    return danger;
}

void Autopilot::UseSpecialWeapons() {
    if (LevelManager::CountEnemiesInScreen() == 0) return;
    // In turn, or the quick ones would leave the last nothing to shoot at.
    for (std::size_t tried = 0; tried < kSpecialWeaponTypes.size(); ++tried) {
        // The counter also moves past weapons that are skipped, so the next search starts after
        // the one tapped now. The loop ends after one round if none is charged.
        const SpecialWeaponType weapon = kSpecialWeaponTypes[m_NextWeapon++ % kSpecialWeaponTypes.size()];
        const SpecialWeaponButton* button = SpecialWeaponButton::mSpecialWeaponButtons[weapon];
        if (!button || !button->Owner().IsActive() || button->m_Charge < button->m_MaxCharge) continue;
        m_Game.Press(OnScreen(Vec2(button->Owner().Position())), kWeaponFinger);
        m_Tapping = true;
        return;
    }
}

}  // namespace drive
