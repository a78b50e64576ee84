#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "mission/MissionSpawnManager.h"

class Clickable3DObject;
class MeshFadeRecursive;
class MissionSummaryStatRow;
class TypingText;

namespace engine {
class TextMesh;
}

/// The panel after a completed mission. It types the results and the top scores, has them saved, and then offers the
/// next mission or a replay.
class MissionSummary : public engine::Component {
public:
    static inline engine::Handle<MissionSummary> mSelf;

    static void Describe(engine::Description<MissionSummary>& type);

    void Show();
    void ResetInfo();
    /// Gives the rows this run's results, and starts the typing.
    void SetRowCaptions();
    void ToggleStatRows(bool show);
    void ToggleCaptions(bool show);
    void ToggleButtons(bool show);
    void EndSummary();

private:
    void OnCreate() override;
    void OnStart() override;

    void MissionSummary_OnRowComplete(MissionSummaryStatRow& row);
    void TypeTopScores();
    void m_NextMission_OnMouseUp();
    void m_ReplayMission_OnMouseUp();

    std::array<engine::Handle<MissionSummaryStatRow>, 5> m_MissionSummaryStatRows;  ///< By StarRow.
    engine::Handle<Clickable3DObject> m_ReplayMission;
    engine::Handle<Clickable3DObject> m_NextMission;
    engine::Handle<engine::TextMesh> m_TopPlayersHeading;
    engine::Handle<TypingText> m_TopPlayersValues;
    engine::Handle<engine::Object> m_Medal;  ///< Stands where the top scores go, until there are any.

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    MissionSpawnManager::MissionType m_MissionType{};
};
