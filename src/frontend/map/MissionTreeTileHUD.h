#pragma once

#include <cstdint>
#include <string>

#include "core/records/StarRow.h"
#include "engine/platform/Xml.h"
#include "frontend/map/SeenByCamera.h"

class AtlasSprite;
class MeshFadeRecursive;

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

/// The panel over the selected tile of the map: the mission's title, the player's bests and the service's top scores.
/// MissionTopScores.cpp ranks those, and keeps the last reply for the mission's summary.
class MissionTreeTileHUD : public SeenByCamera {
public:
    struct UserScore {
        std::string m_UserName;
        std::int64_t m_Score;
    };

    static constexpr std::string_view mTopScoresKey = "topMissionScores";

    static inline engine::Handle<MissionTreeTileHUD> mSelf;

    static void Describe(engine::Description<MissionTreeTileHUD>& type);

    static void CacheMissionTopScores(const std::string& response);
    /// For the summary: from the cached reply, with this run ranked among them.
    static std::string GetTopScoresForMission(int missionNumber);
    /// At most five rows, for the present difficulty; empty when there are none. `doc` is a reply's root, or null.
    static std::string GetTopScoresForMission(int missionNumber, const engine::XmlNode& doc,
                                              bool formatForMissionSummary = false);

    /// Cross-fades to the mission of that tile, and stores it as the selected one, unless it is shown already.
    void SetMission(int tileIndex);
    /// Hides the panel, and makes the next SetMission read everything afresh.
    void ForgetMission();
    bool IsFadingOut() const;
    void UpdateCaptions();
    void LoadMissionStats();
    /// One line of the personal best; empty for a row on which this kind of mission is not judged.
    std::string GetStatData(StarRow rowType) const;
    void LoadTopPlayers();
    void LoadTopScoresFromXML(int missionNumber);
    bool IsScreenPositionInBounds(engine::Vec2 screenPosition) const;

    engine::XmlNode m_ProfileNode;  ///< The save game in use.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Stacks the texts under the title, and gives them just as much plate as they need.
    void FitPlateToTexts();
    void mSelf_OnDownloadMissionScores(const std::string& response);

    engine::Handle<engine::TextMesh> m_TextMesh_Title;
    engine::Handle<engine::TextMesh> m_TextMesh_MissionStats;
    engine::Handle<engine::TextMesh> m_TextMesh_TopPlayers;
    engine::Handle<engine::TextMesh> m_TextMesh_Message;
    engine::Handle<AtlasSprite> m_AtlasSprite_Icon;
    engine::Handle<engine::MeshRenderer> m_MeshBG;  ///< One unit high, down from the card's origin.
    engine::Handle<engine::MeshRenderer> m_Foot;    ///< Closes the plate below.
    engine::Handle<engine::Object> m_Card;          ///< Holds the texts and the plate; it rises as they grow.

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    engine::XmlNode m_TopMissionScores;
    int m_MissionNumber = 0;
};
