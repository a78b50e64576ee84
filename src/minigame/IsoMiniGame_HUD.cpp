/*
 * Connects the bonus game's buttons, streak text and leaderboard to the ship, the web service and
 * the scene changes. EndRun uploads m_CurrentStreak, the finished upload starts a new download,
 * and the XML that comes back is laid out by LoadLeaderBoardResult. Replay fades to the
 * IsoMiniGame scene, while Back opens the difficulty bar, whose answer is handled outside this
 * class.
 */
#include "minigame/IsoMiniGame_HUD.h"

#include <fmt/core.h>

#include "core/ScreenFade.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "core/shared/XmlHelpers.h"
#include "engine/scene/Description.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "minigame/IsometricShipController.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/service/WebInterface.h"

using namespace engine;

using SharedCode::LeaderBoardStats;

ENGINE_COMPONENT(IsoMiniGame_HUD);

void IsoMiniGame_HUD::Describe(Description<IsoMiniGame_HUD>& type) {
    type.Required("m_Button_Back", &IsoMiniGame_HUD::m_Button_Back);
    type.Required("m_Button_Replay", &IsoMiniGame_HUD::m_Button_Replay);
    type.Required("m_Button_Left", &IsoMiniGame_HUD::m_Button_Left);
    type.Required("m_Button_Right", &IsoMiniGame_HUD::m_Button_Right);
    type.Required("m_Button_Fire", &IsoMiniGame_HUD::m_Button_Fire);
    type.Required("m_TextMesh_TopPlayers_Names", &IsoMiniGame_HUD::m_TextMesh_TopPlayers_Names);
    type.Required("m_TextMesh_TopPlayers_Scores", &IsoMiniGame_HUD::m_TextMesh_TopPlayers_Scores);
    type.Required("m_TextMesh_CurrentStreak", &IsoMiniGame_HUD::m_TextMesh_CurrentStreak);
}

void IsoMiniGame_HUD::OnCreate() {
    mSelf = this;
    m_Button_Back->OnMouseUp.Add(this, &IsoMiniGame_HUD::m_Button_Back_OnMouseUp);
    m_Button_Replay->OnMouseUp.Add(this, &IsoMiniGame_HUD::m_Button_Replay_OnMouseUp);
    // The ship is looked up at each event, so a press without a ship does nothing. The steering
    // flags are cleared by the ship's next fixed step, so one event steers for one step and a
    // longer turn needs further events.
    const auto whileHeld = [this](Clickable3DObject& button, void (*work)(IsometricShipController&)) {
        button.OnMouseDown.Add(this, [work] {
            if (IsometricShipController::mSelf) work(*IsometricShipController::mSelf);
        });
    };
    whileHeld(*m_Button_Left, [](IsometricShipController& ship) { ship.m_TurnLeftNextFrame = true; });
    whileHeld(*m_Button_Right, [](IsometricShipController& ship) { ship.m_TurnRightNextFrame = true; });
    whileHeld(*m_Button_Fire, [](IsometricShipController& ship) { ship.FireWeapons(); });
}

void IsoMiniGame_HUD::OnStart() {
    LeaderBoardStats::Initialize();
    // The handlers are attached before LoadLeaderBoard sends the first request, so its answer
    // finds a listener.
    if (WebInterface* web = WebInterface::mSelf) {
        web->OnDownloadMissionScores.Add(this, &IsoMiniGame_HUD::LoadLeaderBoardResult);
        web->UploadMissionScoreComplete.Add(this, &IsoMiniGame_HUD::LoadLeaderBoard);
    }
    LoadLeaderBoard();
    UpdateCaption();
    m_Button_Replay->SetEnabled(false);
}

// The streak is a public field, so code that writes it directly must call this for the text to
// follow.
void IsoMiniGame_HUD::UpdateCaption() {
    m_TextMesh_CurrentStreak->SetText(SharedCode::FormatWhole(m_CurrentStreak));
}

void IsoMiniGame_HUD::IncrementStreak() {
    ++m_CurrentStreak;
    UpdateCaption();
}

void IsoMiniGame_HUD::ResetStreak() {
    m_CurrentStreak = 0;
    UpdateCaption();
}

void IsoMiniGame_HUD::EndRun() {
    // The upload has to come before ResetStreak, or the service would be sent 0.
    if (WebInterface::mSelf)
        WebInterface::mSelf->StartUploadLeaderboardMissionScore(mIsoMiniGameMissionNumber, m_CurrentStreak);
    ResetStreak();
    m_Button_Replay->SetEnabled(true);
    for (Clickable3DObject* control : {m_Button_Left, m_Button_Right, m_Button_Fire}) control->SetEnabled(false);
}

void IsoMiniGame_HUD::LoadLeaderBoard() {
    m_TextMesh_TopPlayers_Names->SetText("Loading...");
    m_TextMesh_TopPlayers_Scores->SetText("");
    if (WebInterface::mSelf)
        WebInterface::mSelf->StartDownloadLeaderBoardMissionScores(LeaderBoardStats::UserID(),
                                                                   mIsoMiniGameMissionNumber);
}

// Builds two texts with one line per row in each, so that names and scores stay level. The rank is
// the row's position in the XML, not an attribute: a first row with the UserName Pilot gives "#1
// Pilot".
void IsoMiniGame_HUD::LoadLeaderBoardResult(const std::string& xml) {
    std::string names, scores;
    int rank = 0;
    for (const XmlNode& row : XmlNode::Parse(xml).Child("topPlayers").Children()) {
        // The count rises before the test, so with a limit of 10 the rows 1 to 10 are kept and the
        // eleventh ends the loop.
        if (++rank > topLimit) break;
        names += fmt::format("#{}   {}\n", rank, SharedCode::GetAttributeValue(row, "UserName"));
        scores += fmt::format("{}\n", SharedCode::FormatWhole(SharedCode::GetAttributeValue_Long(row, "Score")));
    }
    // Without rows the message stands in the names column and the scores are blanked, which also
    // clears an older list.
    m_TextMesh_TopPlayers_Names->SetText(names.empty() ? "No Scores Found..." : names);
    m_TextMesh_TopPlayers_Scores->SetText(scores);
}

// The difficulty bar lies over the HUD without covering its buttons, and while it asks, only it answers.
void IsoMiniGame_HUD::m_Button_Replay_OnMouseUp() {
    if (DifficultySelectionBar::IsShowing()) return;
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("IsoMiniGame", 2.f);
    MusicController::StartFadeIn(MusicController::Clip::IntroSong, 0.1f);
}

// This unlocks the next difficulty, whatever the player then chooses.
void IsoMiniGame_HUD::m_Button_Back_OnMouseUp() {
    if (DifficultySelectionBar::IsShowing()) return;
    const Difficulty next = NextHarder(SaveSlots::mCurrentDifficulty);
    // The limit is set before Show, so the bar opens with the next difficulty already unlocked.
    DifficultySelectionBar::SetMaxDifficulty(next);
    if (DifficultySelectionBar::mSelf)
        DifficultySelectionBar::mSelf->Show(next, false, SplashGUIMenus::MenuState::MissionSelect);
}
