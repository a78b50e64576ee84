#include "frontend/map/MissionTreeHUD.h"

#include "core/saves/Profiles.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/service/WebInterface.h"
#include "ui/buttons/Clickable3DObject.h"

void MissionTreeHUD::UpdateSigningButtons() {
    const bool signedIn = SharedCode::LeaderBoardStats::UserID() > 0;
    m_Button_SignIn->Owner().SetActive(!signedIn);
    m_Button_Join->Owner().SetActive(!signedIn);
    m_Button_SignOut->Owner().SetActive(signedIn);
    if (signedIn) m_TextMesh_SignOutButton->SetText("Signed in as: " + Profiles::GetUserName());
    LoadLeaderBoard();
}

void MissionTreeHUD::LoadLeaderBoard() {
    m_TextMesh_TopPlayers_Names->SetText("Loading...");
    m_TextMesh_TopPlayers_Scores->SetText("");
    if (!WebInterface::mSelf) return;
    WebInterface::mSelf->StartDownloadLeaderBoardTopPlayers(topLimit, Profiles::GetScoreFilter());
    WebInterface::mSelf->StartDownloadLeaderBoardPlayerScore(Profiles::GetUserID());
}
