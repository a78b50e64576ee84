#pragma once

#include "drive/Session.h"
#include "drive/pilot/BeamWatch.h"

class PlayerShip;
class SpriteBase;

namespace drive {

/// Flies the player's ship by touch, as a fair player would: it lines up with targets, fetches pickups, dodges what it
/// sees coming and taps charged weapons, but it decides only ten times a second and moves no faster than a thumb.
class Autopilot {
public:
    enum class Kind {
        Auto,
        Idle,         ///< Holds a finger still.
        Invulnerable  ///< Like Auto, with its health refilled.
    };

    Autopilot(Session& game, Kind kind) : m_Game(game), m_Kind(kind) {}
    ~Autopilot();

    /// A mission is under way, and not paused.
    static bool CanFly();
    /// Works the fingers for the next frame, which the caller runs and follows with AfterFrame.
    void BeforeFrame();
    void AfterFrame();
    /// Lets go of the ship and of any weapon's button, as a player does to tap elsewhere; it takes hold again in the
    /// next frame that it can fly.
    void LiftFingers();

private:
    struct Sighting {
        const SpriteBase* sprite;
        engine::Vec2 position;
        engine::Vec2 velocity;
        float radius;
    };

    void Look();
    engine::Vec2 ChooseGoal(engine::Vec2 ship) const;
    engine::Vec2 ChooseVelocity(engine::Vec2 ship, engine::Vec2 goal, float radius) const;
    float DangerOf(engine::Vec2 ship, engine::Vec2 velocity, float radius) const;
    void Steer(const PlayerShip& ship);
    void UseSpecialWeapons();
    void Lift();

    Session& m_Game;
    Kind m_Kind;
    int m_Frame = 0;
    std::vector<Sighting> m_Sightings;
    std::vector<std::optional<engine::Vec2>> m_LastPositions;  ///< By place in the sprite registry.
    BeamWatch m_Beams;
    engine::Vec2 m_Velocity;
    std::optional<engine::Vec2> m_Finger;  ///< Where it came down.
    std::optional<engine::Vec2> m_Grip;    ///< From the ship to the finger, once the game has taken hold of it.
    std::size_t m_NextWeapon = 0;
    bool m_Tapping = false;
};

}  // namespace drive
