/*
 * Feeds one arbitrary text to the code that parses saved data or replies of the service, then uses
 * what was parsed, so that damage which shows up late is met too. The first three readers put the
 * input into the preferences and run the load, change and save steps on it. The others open a
 * scene with Enter and hand the input to its listeners, or let the network answer with it. Nothing
 * is compared: a reader passes by returning.
 */
#include "support/Readers.h"

#include <thread>

#include "core/records/PlayerInfo.h"
#include "core/saves/ProfileDocument.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Prefs.h"
#include "drive/pilot/SaveSetup.h"
#include "engine/platform/Preferences.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "mission/LevelManager.h"
#include "online/addins/AddIns.h"
#include "online/devices/ScreenDeviceData.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/leaderboard/ScreenLeaderboard.h"
#include "online/leaderboard/TickerTape.h"
#include "online/members/DeviceDataSignInDialog.h"
#include "online/members/LeaderBoardSignIn.h"
#include "online/messages/PushNotification.h"
#include "online/service/WebInterface.h"

using namespace engine;
using namespace SharedCode;

namespace {

void ReadProfile(drive::Session&, const std::string& input) {
    Prefs_WriteString(ProfileDocument::kKey, input);
    Profiles::GetUserID();
    Profiles::GetScoreFilter();
    SaveSlots::NextGlobalIdentity();
    std::vector<std::string> saves = SaveSlots::GetAllSaveGameIDsForProfile();
    // Bounds the work for one input, however many saves it lists.
    saves.resize(std::min<std::size_t>(saves.size(), 2));
    for (const std::string& id : saves) {
        // Looked up by ID in each round, because the round before has deleted a save from the
        // document.
        const XmlNode save = SaveSlots::GetSaveGameNodeForID(id);
        SaveSlots::GetSaveGameCaption(save);
        SaveSlots::SelectSaveGame(save);
        LevelManager::LoadPlayerInfo();
        LevelManager::mPlayerInfo->RaiseShardsGoal();
        LevelManager::mPlayerInfo->Save(true);
        PlayerInfo::ResetToNewDifficulty(Difficulty::Hard);
        SaveSlots::DeleteSaveGame(id);
    }
    // A new save is added only on top of input that parses as a profile.
    if (ProfileDocument::Parse(input)) SaveSlots::CreateSaveGame(Difficulty::Easy);
}

void ReadStatistics(drive::Session&, const std::string& input) {
    // The preference key ends in the user's number, so this 7 and the one in the next line must
    // agree.
    LeaderBoardStats::SetUserID(7);
    Prefs_WriteString(std::string(LeaderBoardStats::lbStatsPrefsKey) + "7", input);
    LeaderBoardStats::LoadFromDisk();
    // Taken before the increments, so that RemoveUploaded works on totals that have grown since,
    // as when play goes on during an upload.
    const LeaderBoardStats::Pending sent = LeaderBoardStats::Current();
    for (const StatType type : kEnumValues<StatType>) LeaderBoardStats::IncrementValue(type, 1.f);
    LeaderBoardStats::SetMissionHighScore(1, 100);
    LeaderBoardStats::StatData();
    LeaderBoardStats::MissionScoreData();
    LeaderBoardStats::RemoveUploaded(sent);
    LeaderBoardStats::SaveToDisk();
}

/// The first line is what the player owns, and the rest what was used.
void ReadAddIns(drive::Session&, const std::string& input) {
    // Without a line break, find gives npos and the minimum is the input's size: the first part is
    // then everything and the second is empty. For "a\nb" the parts are "a" and "\nb", with the
    // break kept in the second.
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    Prefs_WriteString(AddIns::prefsAddIns_All, input.substr(0, lineEnd));
    Prefs_WriteString(AddIns::prefsAddIns_Used, input.substr(lineEnd));
    // Cleared so that nothing from an earlier input is loaded along with this one.
    Prefs().DeleteKey(AddIns::prefsAddIns_Events);
    SaveSlots::mCurrentSaveGameID = "1";
    AddIns::Load(true);
    for (const AddInType type : kEnumValues<AddInType>)
        if (AddIns::GetPurchasedAddins(type) > 0) AddIns::UseAddIn(type, 1);
    AddIns::Save_ProfileUsed();
    AddIns::Release_SaveSlotUsed("SG_1");
}

/// With a finished save and a member signed in.
void Enter(drive::Session& game, const std::string& scene) {
    // An open scene is kept, which makes a long series of inputs quick but also lets state carry
    // over from one input to the next.
    if (SceneName() == scene) return;
    drive::CreateSave({.completed = 80});
    Profiles::SignInUserID(7, "Ann");
    game.OpenScene(scene);
    game.RunSeconds(3.f);
}

void ReadTitleReplies(drive::Session& game, const std::string& input) {
    Enter(game, "SpaceSplash");
    WebInterface& web = *WebInterface::mSelf;
    web.OnDownloadLeaderBoardTopPlayers.Raise(input);
    web.OnDownloadLeaderBoardPlayerScore.Raise(input);
    web.OnDownloadMissionScores.Raise(input);
    MissionTreeTileHUD::CacheMissionTopScores(input);
    MissionTreeTileHUD::GetTopScoresForMission(1);
    ScreenLeaderboard::mSelf->LoadLeaderBoardResult(input);
    TickerTape::mSelf->LoadLeaderBoardResult(input);
    LeaderBoardSignIn::mSelf->SignInResult("Ann", input);
    PushNotification::mSelf->ReadReply(input);
    // Lets the scene's updates run on what the listeners have stored.
    game.RunFrames();
    // Messages add up until they are dismissed.
    if (PushNotification::Showing()) game.OpenScene("SpaceSplash");
}

void ReadDeviceReplies(drive::Session& game, const std::string& input) {
    Enter(game, "DeviceData");
    DeviceDataSignInDialog::mSelf->SignInResult("Ann", input);
    ScreenDeviceData::mSelf->LoadDevices(input);
    game.RunFrames();
}

void ReadBonusGameReplies(drive::Session& game, const std::string& input) {
    Enter(game, "IsoMiniGame");
    WebInterface::mSelf->OnDownloadMissionScores.Raise(input);
    game.RunFrames();
}

/// Those that the client acts on by itself.
void ReadClientReplies(drive::Session& game, const std::string& input) {
    Enter(game, "DeviceData");
    // Set before the calls below, since each of the requests they start is to be answered with the
    // input.
    game.Network().SetReply(input);
    WebInterface& web = *WebInterface::mSelf;
    web.StartDownloadAppVersion();
    web.StartCreateInstallID();
    web.StartCheckGameData(true);
    web.StartRestoreDevice(1);
    web.StartCheckGameDataClearQueue();
    web.StartRegisterDevice(7);
    web.StartCheckMemberDeviceID();
    web.StartUploadLeaderboardScores();
    // Works the queue by hand instead of running frames, until no job is left. Yielding gives
    // other threads the time to finish a request.
    while (HttpQueue::JobCount() > 0) {
        HttpQueue::UpdateQueue();
        std::this_thread::yield();
    }
}

}  // namespace

// The names are also those of the folders under tests/data/Fuzz, so a renamed reader needs its
// folder renamed as well.
const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers{
        {"profile", ReadProfile},
        {"statistics", ReadStatistics},
        {"add-ins", ReadAddIns},
        {"title-replies", ReadTitleReplies},
        {"device-replies", ReadDeviceReplies},
        {"bonus-game-replies", ReadBonusGameReplies},
        {"client-replies", ReadClientReplies},
    };
    return readers;
}

drive::SessionOptions ReaderOptions() {
    return {.settings = {DataNode::Parse("serviceHost: service.example", "the readers' settings")}};
}
