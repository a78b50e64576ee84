/*
 * Runs the results panel as a chain of completion events. Show clears everything and starts the
 * fade, whose end fills the stat rows and runs the first one. Each finished row starts the next,
 * until the last row for the mission type hands over to the top scores. When those are typed, or
 * if there are none, EndSummary brings up the saving message and the buttons. A link that never
 * reports completion would leave the buttons hidden.
 */
#include "frontend/panels/MissionSummary.h"

#include "core/SavingMessage.h"
#include "core/ScreenFade.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "frontend/panels/MissionSummaryStatRow.h"
#include "mission/LevelManager.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/fades/MeshFadeRecursive.h"
#include "ui/text/TypingText.h"

using namespace engine;
using MissionType = MissionSpawnManager::MissionType;

ENGINE_COMPONENT(MissionSummary);

namespace {

// The row after which typing stops, indexed by mission type. Rows beyond it are not run, so their
// text stays cleared even while they are active.
constexpr EnumArray<MissionType, StarRow, 3> kLastTypedRow{{StarRow::Shards, StarRow::Health, StarRow::Time}};

}  // namespace

void MissionSummary::Describe(Description<MissionSummary>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Required("m_MissionSummaryStatRows", &MissionSummary::m_MissionSummaryStatRows);
    type.Required("m_ReplayMission", &MissionSummary::m_ReplayMission);
    type.Required("m_NextMission", &MissionSummary::m_NextMission);
    type.Required("m_TopPlayersHeading", &MissionSummary::m_TopPlayersHeading);
    type.Required("m_TopPlayersValues", &MissionSummary::m_TopPlayersValues);
    type.Required("m_Medal", &MissionSummary::m_Medal);
}

void MissionSummary::OnCreate() {
    mSelf = this;
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    m_MeshFadeRecursive->OnFadeComplete.Add(this, [this](FadeState fade) {
        if (fade == FadeState::FadeIn) SetRowCaptions();
    });
    m_NextMission->OnMouseUp.Add(this, &MissionSummary::m_NextMission_OnMouseUp);
    m_ReplayMission->OnMouseUp.Add(this, &MissionSummary::m_ReplayMission_OnMouseUp);
    for (MissionSummaryStatRow* row : m_MissionSummaryStatRows)
        row->OnRowComplete.Add(this, &MissionSummary::MissionSummary_OnRowComplete);
    m_TopPlayersValues->OnTypingComplete.Add(this, &MissionSummary::EndSummary);
    // Read once here; which rows apply and where the chain ends both depend on it.
    m_MissionType = MissionSpawnManager::CurrentMissionType();
}

void MissionSummary::OnStart() {
    m_TopPlayersValues->SetText("", true);
}

void MissionSummary::Show() {
    Owner().SetActive(true);
    // TypeTopScores hides the medal, so it has to be brought back for each showing.
    m_Medal->SetActive(true);
    ResetInfo();
    ToggleCaptions(false);
    ToggleButtons(false);
    m_MeshFadeRecursive->StartFadeIn(0.5f);
}

void MissionSummary::ResetInfo() {
    for (MissionSummaryStatRow* row : m_MissionSummaryStatRows) row->ClearRow();
    m_TopPlayersValues->SetText("");
}

void MissionSummary::SetRowCaptions() {
    if (!LevelManager::mSceneInfo) return;
    const XmlNode stored = SharedCode::PlayerInfo::GetMissionNode();
    for (const StarRow row : kEnumValues<StarRow>) {
        std::string value;
        MissionSummaryStatRow::Goals goals;
        int starCount = 0, starsExisting = 0;
        LevelManager::mSceneInfo->GetMissionStatValuesForRowType(MissionSpawnManager::mCurrentMission, row, value,
                                                                 goals, starCount, starsExisting, stored);
        m_MissionSummaryStatRows[Index(row)]->SetValues(std::move(value), goals, starCount, starsExisting);
    }
    // Rows must be enabled before the first one runs: a disabled row reports completion at once,
    // and the whole chain would race through to the top scores without typing anything.
    ToggleStatRows(true);
    m_MissionSummaryStatRows.front()->RunRow();
}

void MissionSummary::ToggleStatRows(bool show) {
    for (const StarRow row : kEnumValues<StarRow>) {
        // The kills row applies to one mission type only. Elsewhere it stays disabled, and the
        // chain passes straight over it.
        const bool applies = row != StarRow::Kills || m_MissionType == MissionType::HenchmenBattle;
        m_MissionSummaryStatRows[Index(row)]->Toggle(show && applies);
    }
}

void MissionSummary::ToggleCaptions(bool show) {
    m_TopPlayersHeading->Owner().SetActive(show);
    ToggleStatRows(show);
}

void MissionSummary::ToggleButtons(bool show) {
    m_NextMission->Owner().SetActive(show);
    m_ReplayMission->Owner().SetActive(show);
}

void MissionSummary::MissionSummary_OnRowComplete(MissionSummaryStatRow& row) {
    // Relies on the rows being stored in StarRow order. With Time as the last row, finishing Time
    // goes to the top scores, while an earlier row starts its neighbour. The index plus one never
    // goes past the last typed row.
    if (row.m_RowType < kLastTypedRow[m_MissionType]) {
        m_MissionSummaryStatRows[Index(row.m_RowType) + 1]->RunRow();
    } else {
        TypeTopScores();
    }
}

void MissionSummary::TypeTopScores() {
    std::string text = MissionTreeTileHUD::GetTopScoresForMission(MissionSpawnManager::mCurrentMission);
    // With no scores nothing would be typed to raise OnTypingComplete, so the summary is ended
    // directly and the medal stays.
    if (text.empty()) return EndSummary();
    m_Medal->SetActive(false);
    m_TopPlayersHeading->Owner().SetActive(true);
    m_TopPlayersValues->SetText(std::move(text));
}

void MissionSummary::EndSummary() {
    if (SavingMessage::mSelf) SavingMessage::mSelf->Show(true);
    ToggleButtons(true);
}

void MissionSummary::m_NextMission_OnMouseUp() {
    MissionSpawnManager::mMissionCompletedLastGame = true;
    LevelManager::ExitMission();
}

void MissionSummary::m_ReplayMission_OnMouseUp() {
    // Without a ScreenFade the click does nothing. Unlike the next-mission button, this leaves
    // mMissionCompletedLastGame untouched.
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("GlobalMission", 0.4f, 2.f);
}
