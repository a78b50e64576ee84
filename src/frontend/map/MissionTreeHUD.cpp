/*
 * Wires the map's buttons to their actions and fills the leaderboard panel from two web replies.
 * Each button acts only while the map is in use, and Back and Help also wait out a short lock.
 * LoadLeaderBoard puts up a notice and asks for the top players and the player's own score. The
 * replies come to the handlers added in OnStart, which write the two columns and the caption of
 * the sign-out button.
 */
#include "frontend/map/MissionTreeHUD.h"

#include <fmt/core.h>

#include "core/records/PlayerInfo.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "core/shared/XmlHelpers.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/map/MissionTreeTileHUD_TopScoresTab.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/map/ShipControl.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/leaderboard/ScreenLeaderboard.h"
#include "online/members/LeaderBoardSignIn.h"
#include "online/service/WebInterface.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/text/Characters.h"

using namespace engine;
using namespace SharedCode;
using MenuState = SplashGUIMenus::MenuState;

ENGINE_COMPONENT(MissionTreeHUD);

namespace {

constexpr float kDoubleTapSeconds = 0.5f;

void StartMission() {
    if (ShipControl::mSelf) ShipControl::mSelf->StartSelectedMission();
}

void OpenShipConfig() {
    if (InventoryHUD_BG::mSelf) InventoryHUD_BG::mSelf->Show(InventoryHUD_BG::MenuSource::MissionMap);
}

void GoBack() {
    SplashGUIMenus::SetState(MenuState::SavedGames);
    MissionTreeTileSpawner::Hide();
}

void OpenSignIn() {
    ScreenLeaderboard* screen = ScreenLeaderboard::mSelf;
    if (screen && screen->m_SignInDialogPrefab) screen->m_SignInDialogPrefab->Show(&screen->Owner());
}

void SwitchDifficulty() {
    // Leaving before the state changes keeps the map up when there is no bar to choose from.
    if (!DifficultySelectionBar::mSelf) return;
    DifficultySelectionBar::mSelf->Show(SaveSlots::mCurrentDifficulty, false, MenuState::MissionSelect);
    SplashGUIMenus::SetState(MenuState::DifficultySelection);
}

void StepMission(bool next) {
    if (MissionTreeTileSpawner::mSelf) MissionTreeTileSpawner::mSelf->IncrementSelectedMission(next);
    if (ShipControl::mSelf) ShipControl::mSelf->SetLastDragged();
}

std::string ScoreOf(const XmlNode& row) {
    return FormatWhole(GetAttributeValue_Long(row, "score"));
}

/// In the units of the text mesh that is to show the line.
float WidthOf(std::string_view line, const TextMesh& mesh) {
    TextLayout layout;
    // The line is arranged only to be measured, and nothing is drawn. The layout's width is then
    // scaled by the size of the mesh.
    layout.Arrange(line, {});
    return layout.Size().x * mesh.Size();
}

/// The line, or as much of it as fits before three dots.
std::string Shortened(const std::string& line, const TextMesh& mesh, float room) {
    constexpr int kMostCharacters = 40;  // Bounds the work on whatever the service sends.
    std::string shown = line;
    // Each pass cuts the original line and not the last result, so the dots do not pile up. A
    // nine-letter "Commander" is tried whole, then as "Commande...", then as "Command...". A line
    // that is too wide and has more than 40 characters drops to 39 at the first cut. If nothing
    // fits, the count reaches 0 and only the dots are left.
    for (int count = std::min(Characters::Count(line), kMostCharacters); count > 0 && WidthOf(shown, mesh) > room;)
        shown = fmt::format("{}...", Characters::First(line, --count));
    return shown;
}

}  // namespace

void MissionTreeHUD::Describe(Description<MissionTreeHUD>& type) {
    type.Required("m_Button_Start", &MissionTreeHUD::m_Button_Start);
    type.Required("m_Button_ShipConfig", &MissionTreeHUD::m_Button_ShipConfig);
    type.Required("m_Button_Back", &MissionTreeHUD::m_Button_Back);
    type.Required("m_Button_SignIn", &MissionTreeHUD::m_Button_SignIn);
    type.Required("m_Button_SignOut", &MissionTreeHUD::m_Button_SignOut);
    type.Required("m_Button_Join", &MissionTreeHUD::m_Button_Join);
    type.Required("m_Button_Help", &MissionTreeHUD::m_Button_Help);
    type.Required("m_Button_SwitchDifficulty", &MissionTreeHUD::m_Button_SwitchDifficulty);
    type.Required("m_Button_NextMission", &MissionTreeHUD::m_Button_NextMission);
    type.Required("m_Button_PreviousMission", &MissionTreeHUD::m_Button_PreviousMission);
    type.Required("m_TextMesh_NextMission", &MissionTreeHUD::m_TextMesh_NextMission);
    type.Required("m_TextMesh_PreviousMission", &MissionTreeHUD::m_TextMesh_PreviousMission);
    type.Required("m_TextMesh_SignOutButton", &MissionTreeHUD::m_TextMesh_SignOutButton);
    type.Required("m_TextMesh_TopPlayers_Names", &MissionTreeHUD::m_TextMesh_TopPlayers_Names);
    type.Required("m_TextMesh_TopPlayers_Scores", &MissionTreeHUD::m_TextMesh_TopPlayers_Scores);
}

void MissionTreeHUD::OnCreate() {
    mSelf = this;
    // The map's state is asked at the moment of the release and not when the button is wired, so
    // the handlers can stay attached while the map is out of use.
    const auto listen = [this](Clickable3DObject& button, auto action) {
        button.OnMouseUp.Add(this, [action] {
            if (SplashGUIMenus::IsMapInUse()) action();
        });
    };
    // This builds on listen, so a release has to pass both checks. The outer lambda may capture by
    // reference because it is used only within OnCreate. The inner one lives on in the button and
    // therefore holds copies.
    const auto listenAtTop = [&](Clickable3DObject& button, void (*action)()) {
        listen(button, [this, action] {
            if (Time::Reached(Time::Now(), m_TopButtonsLiveAt)) action();
        });
    };
    listen(*m_Button_Start, StartMission);
    listen(*m_Button_ShipConfig, OpenShipConfig);
    listenAtTop(*m_Button_Back, GoBack);
    listen(*m_Button_SignIn, OpenSignIn);
    listen(*m_Button_SignOut, [] { SplashGUIMenus::mSelf->m_ShowSignOut = true; });
    listen(*m_Button_Join, SignInDialog::OpenRegistration);
    listenAtTop(*m_Button_Help, [] { SplashGUIMenus::mSelf->m_ShowHelp = true; });
    listen(*m_Button_SwitchDifficulty, SwitchDifficulty);
    listen(*m_Button_NextMission, [] { StepMission(true); });
    listen(*m_Button_PreviousMission, [] { StepMission(false); });
}

void MissionTreeHUD::OnEnable() {
    // Asked at each enabling, so a change in PlayerInfo shows the next time this object is
    // enabled.
    m_Button_SwitchDifficulty->Owner().SetActive(PlayerInfo::IsSwitchDifficultyButtonEnabled());
}

void MissionTreeHUD::OnStart() {
    if (WebInterface* web = WebInterface::mSelf) {
        // The handlers have to be in place before the request below, or an early reply would find
        // no listener.
        web->OnDownloadLeaderBoardTopPlayers.Add(this, &MissionTreeHUD::LoadLeaderBoardResult);
        web->OnDownloadLeaderBoardPlayerScore.Add(this, &MissionTreeHUD::mSelf_OnDownloadLeaderBoardPlayerScore);
    }
    LoadLeaderBoard();
    UpdateSigningButtons();
    MissionTreeTileHUD_TopScoresTab::mCurrentScoreFilter = Profiles::GetScoreFilter();
    MissionTreeTileHUD_TopScoresTab::ApplySelectedTab();
}

void MissionTreeHUD::UpdateStartButton(std::string_view caption) {
    if (TextMesh* text = m_Button_Start->m_Text) text->SetText(caption);
}

void MissionTreeHUD::HoldOffTopButtons() {
    // If this is called at 10.0, Back and Help answer again from 10.5. A release in between is
    // dropped, not put off. Calling it again moves the moment further out.
    m_TopButtonsLiveAt = Time::Now() + kDoubleTapSeconds;
}

void MissionTreeHUD::UpdateSigningButtons() {
    const bool signedIn = LeaderBoardStats::UserID() > 0;
    m_Button_SignIn->Owner().SetActive(!signedIn);
    m_Button_Join->Owner().SetActive(!signedIn);
    m_Button_SignOut->Owner().SetActive(signedIn);
    // This caption stands in until the score reply replaces it with one of two lines.
    if (signedIn) m_TextMesh_SignOutButton->SetText("Signed in as: " + Profiles::GetUserName());
    LoadLeaderBoard();
}

void MissionTreeHUD::LoadLeaderBoard() {
    // The names column carries the notice for both columns, and the scores are cleared so that old
    // figures do not stand beside it. LoadLeaderBoardResult overwrites both.
    m_TextMesh_TopPlayers_Names->SetText("Loading...");
    m_TextMesh_TopPlayers_Scores->SetText("");
    if (!WebInterface::mSelf) return;
    WebInterface::mSelf->StartDownloadLeaderBoardTopPlayers(topLimit, Profiles::GetScoreFilter());
    WebInterface::mSelf->StartDownloadLeaderBoardPlayerScore(Profiles::GetUserID());
}

void MissionTreeHUD::LoadLeaderBoardResult(const std::string& xml) {
    constexpr float kColumnGap = 0.12f;
    // The distance between the two columns is shared by a name and its score. With columns 3.0
    // apart and a score 0.8 wide, the name gets 3.0 - 0.8 - 0.12 = 2.08. The room is worked out
    // for each row, so a short score leaves more of a long name.
    const float width = Distance(m_TextMesh_TopPlayers_Names->Owner().LocalPosition(),
                                 m_TextMesh_TopPlayers_Scores->Owner().LocalPosition());
    std::string names, scores;
    int place = 0;
    for (const XmlNode& row : XmlNode::Parse(xml).Children()) {
        // The place is raised before the test, so rows 1 to 10 are taken and the eleventh ends the
        // loop.
        if (++place > topLimit) break;
        const std::string name = fmt::format("#{}   {}", place, GetAttributeValue(row, "UserName"));
        const std::string score = ScoreOf(row);
        const float room = width - WidthOf(score, *m_TextMesh_TopPlayers_Scores) - kColumnGap;
        // Both texts get exactly one line break per row, which keeps a name level with its score.
        names += Shortened(name, *m_TextMesh_TopPlayers_Names, room) + "\n";
        scores += score + "\n";
    }
    // A reply without rows leaves both texts empty, and the notice takes the place of the names.
    m_TextMesh_TopPlayers_Names->SetText(names.empty() ? "No Scores Found..." : names);
    m_TextMesh_TopPlayers_Scores->SetText(scores);
}

void MissionTreeHUD::mSelf_OnDownloadLeaderBoardPlayerScore(const std::string& response) {
    const std::vector<XmlNode> rows = XmlNode::Parse(response).Children();
    // Without a row, the caption set by UpdateSigningButtons stays as it is.
    if (rows.empty()) return;
    m_TextMesh_SignOutButton->SetText(
        fmt::format("Signed in as: {}\nScore: {}", GetAttributeValue(rows.front(), "UserName"), ScoreOf(rows.front())));
}
