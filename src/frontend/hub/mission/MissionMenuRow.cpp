/*
 * Turns a stat type into a title and a value, read from the run's record, the current mission and
 * the difficulty. SetType picks the pair and Fill writes it, so the texts stay fixed until SetType
 * is called again.
 */
#include "frontend/hub/mission/MissionMenuRow.h"

#include <fmt/format.h>

#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"

using namespace engine;

ENGINE_COMPONENT(MissionMenuRow);

void MissionMenuRow::Describe(Description<MissionMenuRow>& type) {
    type.Required("m_Title", &MissionMenuRow::m_Title);
    type.Required("m_Value", &MissionMenuRow::m_Value);
}

std::string MissionMenuRow::GetDescriptionForMission(int mission) {
    // Two digits are a minimum: 112 gives "Mission 112".
    return fmt::format("Mission {:02}", mission);
}

void MissionMenuRow::SetType(MissionStatType type) {
    m_MissionStatType = type;
    // Dereferenced for every type, even those that do not use it; MissionMenu::ShowRows checks for
    // the record first.
    const SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
    switch (m_MissionStatType) {
        case MissionStatType::MissionName:
            return Fill("Mission:", GetDescriptionForMission(MissionSpawnManager::mCurrentMission));
        case MissionStatType::Difficulty:
            return Fill("Difficulty:", SaveSlots::GetDescriptionForDifficulty(SaveSlots::mCurrentDifficulty));
        case MissionStatType::Time: return Fill("Time:", run.MissionTimeFormatted());
        case MissionStatType::Kills: return Fill("Kills:", run.LongKillPercentage());
        case MissionStatType::Score:
            // Before play the score is a dash, while the other figures are shown regardless.
            return Fill("Score:", LevelManager::IsPlaying() ? SharedCode::FormatWhole(run.m_Score) : "-");
        case MissionStatType::Shards: return Fill("Shards:", run.ShardPercentageCaption());
    }
    // Reached by a value outside the enum; clears what the row showed before.
    Fill("", "");
}

void MissionMenuRow::Fill(std::string_view title, std::string_view value) {
    m_Title->SetText(title);
    m_Value->SetText(value);
}
