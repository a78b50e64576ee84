#pragma once

#include <string>
#include <vector>

#include "mission/enemies/movement/BankedMesh.h"
#include "mission/paths/WaypointStageMessage.h"

class EnemyTiltController;
class SpriteBase;
class WayPointControllerExtension;
struct WaypointStyle;

/// An extra turn on reaching a way point in the MoveOnly style.
struct WaypointRotation {
    static void Describe(engine::Description<WaypointRotation>& type);

    engine::Vec3 m_Angle;
    int m_WaypointIndex = 0;
};

/// Flies a sprite along a loop of way points for a number of laps, and then lets it fly off the screen. Way points are
/// shares of the screen's width and height from the top left. The pause stops the sprite, but not the steering.
class WayPointController : public engine::Component {
public:
    enum class State { Waiting, FindNextWaypoint, MovingToWaypoint, ExitingScreen };
    enum class MovementStyle {
        TurnToFace,  ///< Along its nose; near a way point it slows and turns harder.
        MoveOnly,    ///< Straight there, without turning.
        MoveAndTurnToFace,
        MoveAndFaceImmediately
    };

    static void Describe(engine::Description<WayPointController>& type);

    void Reset();
    /// Mirrors the path along each axis named: "x", "y" or "z".
    void SwapDirection(const std::vector<std::string>& axis);
    /// Four numbers: the degrees still to turn, those for a full bank, the steepest bank, and the bank's speed.
    void TiltWingsManual(const std::vector<std::string>& args);
    void TiltWings(float degreesRemaining);
    int FindClosestWaypointIndex(engine::Vec3 position) const;
    int FindNextWaypointIndex(int currentIndex) const;

    bool m_Pause = false;
    State m_State = State::Waiting;
    engine::Vec3 m_DirectionMultiplier{1.f};
    engine::Handle<engine::Object> m_OffsetParent;  ///< If set, the path moves with it.
    float m_AdditionalMoveSpeed = 0.f;
    engine::Handle<WayPointControllerExtension> m_WayPointControllerExtension;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnSpriteSpawn();

    int OnPathOrFirst(int index) const;
    void ChooseTarget();
    void ReachWaypoint();
    void SetIndexedStyle();
    void FireStageMessages(WaypointStageMessage::MessageType type);
    void SteerByNose(float distance);
    void SteerDirectly(float distance);
    void Lean(float side);

    std::vector<engine::Vec2> m_Waypoints;
    engine::Vec3 m_WaypointOffset;
    std::vector<WaypointRotation> m_WaypointRotations;
    bool m_FindClosestWaypointOnSpawn = true;
    bool m_ForceFirstWaypointOnSpawn = false;  ///< The sprite jumps to its first way point.
    MovementStyle m_MovementStyle = MovementStyle::TurnToFace;
    float m_MoveSpeed = 0.05f;
    float m_TurnSpeed = 100.f;      ///< Degrees a second.
    float m_SwitchProximity = 1.f;  ///< How near counts as there.
    int m_MaxAnimations = 0;        ///< Laps; 0 is endless. The last way point of the last lap is left out.
    engine::Handle<engine::Object> m_RotationRoot;   ///< What m_WaypointRotations turn; the sprite if unset.
    engine::Handle<engine::Object> m_MeshTransform;  ///< A child to bank into turns.

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<EnemyTiltController> m_EnemyTiltController;
    std::vector<engine::Vec3> m_WaypointsInWorldSpace;
    const WaypointStyle* m_WaypointStyle = nullptr;  ///< Only compared.
    BankedMesh m_BankedMesh;
    engine::Vec3 m_CurrentTarget;
    engine::Vec3 m_SpawnDirection;
    float m_InitialMoveSpeed = 0.f;
    int m_CurrentIndex = 0;
    int m_WaypointCount = 0;  ///< Targets chosen since the spawn.
};
