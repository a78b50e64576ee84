#pragma once

#include <string>
#include <vector>

#include "mission/paths/WayPointController.h"
#include "mission/paths/WaypointStageMessage.h"

/// A named way of flying a stretch of a path.
struct WaypointStyle {
    static void Describe(engine::Description<WaypointStyle>& type);

    std::string m_StyleName;
    WayPointController::MovementStyle m_MovementStyle{};
    float m_MoveSpeed = 0.f;              ///< 0 is the controller's own.
    bool m_ReloadSpawnDirection = false;  ///< With MoveOnly, the ship faces as it did at its spawn.
};

/// The way points at which a style takes over.
struct WaypointStageStyle {
    static void Describe(engine::Description<WaypointStageStyle>& type);
    bool Contains(int index) const;

    std::string m_StyleName;
    std::vector<int> m_TriggerIndexes;
};

struct WaypointStage {
    static void Describe(engine::Description<WaypointStage>& type);

    std::string m_StageName;
    MinMax m_IndexRange;      ///< Its first and last way point. Equal ends mean the whole path.
    int m_CycleMinIndex = 0;  ///< Where later laps begin, if that lies strictly inside the range.
    std::vector<WaypointStageStyle> m_WaypointStageStyles;
    std::vector<WaypointStageMessage> m_WaypointStageMessages;
};

/// Divides the path beside it into stages. The stage in force keeps the ship to its own way points, changes its style
/// of flight, and sends it messages.
class WayPointControllerExtension : public engine::Component {
public:
    static void Describe(engine::Description<WayPointControllerExtension>& type);

    /// Each gives false, and changes nothing, when there is no such stage.
    bool SetStageByIndex(int index);
    bool SetStageByName(const std::string& stageName);
    bool IncrementStageIndex() { return SetStageByIndex(m_CurrentStageIndex + 1); }
    void Initialize() { SetStageByIndex(0); }

    int CurrentStageIndex() const { return m_CurrentStageIndex; }
    int MaxStageIndex() const { return static_cast<int>(m_WaypointStages.size()) - 1; }
    const WaypointStage& CurrentStage() const { return m_WaypointStages[m_CurrentStageIndex]; }

    /// Null when the stage gives that way point none.
    const WaypointStyle* GetCurrentWaypointStyle(int index) const;
    const WaypointStyle* GetStyleForName(std::string_view styleName) const;
    void FireStageMessages(WaypointStageMessage::MessageType sendType, int currentIndex);

private:
    std::vector<WaypointStage> m_WaypointStages;
    std::vector<WaypointStyle> m_WaypointStyles;
    int m_CurrentStageIndex = 0;
};
