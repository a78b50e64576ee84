#pragma once

#include "engine/render/TextMesh.h"

/// One figure of the run on the mission tab, with its title.
class MissionMenuRow : public engine::Component {
public:
    enum class MissionStatType { MissionName, Difficulty, Time, Kills, Score, Shards };

    static void Describe(engine::Description<MissionMenuRow>& type);

    /// "Mission 07".
    static std::string GetDescriptionForMission(int mission);

    /// Fills the row. Needs the run's record.
    void SetType(MissionStatType type);

private:
    void Fill(std::string_view title, std::string_view value);

    engine::Handle<engine::TextMesh> m_Title;
    engine::Handle<engine::TextMesh> m_Value;

    MissionStatType m_MissionStatType = MissionStatType::MissionName;
};
