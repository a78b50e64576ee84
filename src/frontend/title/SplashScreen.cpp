/*
 * Prepares the title scene in two steps: creation registers the component and provides the hub,
 * then the start readies the statistics and sends the requests to the web service.
 */
#include "frontend/title/SplashScreen.h"

#include "core/saves/Profiles.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/leaderboard/TickerTape.h"
#include "online/service/WebInterface.h"

using namespace engine;
using SharedCode::LeaderBoardStats;

ENGINE_COMPONENT(SplashScreen);
ENGINE_COMPONENT(ScreenSplash);
ENGINE_COMPONENT(ScreenCredits);

void SplashScreen::Describe(Description<SplashScreen>& type) {
    type.Field("m_InventoryHUD_BGPrefab", &SplashScreen::m_InventoryHUD_BGPrefab);
}

void SplashScreen::OnCreate() {
    mSelf = this;
    // A hub that already exists is kept, so coming back to the title does not add a second one.
    if (m_InventoryHUD_BGPrefab && !InventoryHUD_BG::mSelf) Instantiate(*m_InventoryHUD_BGPrefab);
}

void SplashScreen::OnStart() {
    // Waiting statistics are written out before Initialize runs.
    if (LeaderBoardStats::WaitingToUpload()) LeaderBoardStats::SaveToDisk();
    LeaderBoardStats::Initialize();
    CheckForLatestData();
    TickerTape::ShowAgain();
}

void SplashScreen::CheckForLatestData() {
    WebInterface* web = WebInterface::mSelf;
    // Without a web interface no request is sent.
    if (!web) return;
    web->StartDownloadAppVersion();
    web->StartCheckGameData(Profiles::DataExists());
    web->StartCheckGameDataClearQueue();
}
