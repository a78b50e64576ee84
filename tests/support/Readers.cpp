#include "support/Readers.h"

#include "core/records/PlayerInfo.h"
#include "core/saves/ProfileDocument.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Prefs.h"
#include "engine/platform/Preferences.h"
#include "mission/LevelManager.h"
#include "online/addins/AddIns.h"
#include "online/leaderboard/LeaderBoardStats.h"

using namespace engine;
using namespace SharedCode;

namespace {

void ReadProfile(drive::Session&, const std::string& input) {
    Prefs_WriteString(ProfileDocument::kKey, input);
    Profiles::GetUserID();
    Profiles::GetScoreFilter();
    SaveSlots::NextGlobalIdentity();
    std::vector<std::string> saves = SaveSlots::GetAllSaveGameIDsForProfile();
    saves.resize(std::min<std::size_t>(saves.size(), 2));
    for (const std::string& id : saves) {
        const XmlNode save = SaveSlots::GetSaveGameNodeForID(id);
        SaveSlots::GetSaveGameCaption(save);
        SaveSlots::SelectSaveGame(save);
        LevelManager::LoadPlayerInfo();
        LevelManager::mPlayerInfo->RaiseShardsGoal();
        LevelManager::mPlayerInfo->Save(true);
        PlayerInfo::ResetToNewDifficulty(Difficulty::Hard);
        SaveSlots::DeleteSaveGame(id);
    }
    if (ProfileDocument::Parse(input)) SaveSlots::CreateSaveGame(Difficulty::Easy);
}

void ReadStatistics(drive::Session&, const std::string& input) {
    LeaderBoardStats::SetUserID(7);
    Prefs_WriteString(std::string(LeaderBoardStats::lbStatsPrefsKey) + "7", input);
    LeaderBoardStats::LoadFromDisk();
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
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    Prefs_WriteString(AddIns::prefsAddIns_All, input.substr(0, lineEnd));
    Prefs_WriteString(AddIns::prefsAddIns_Used, input.substr(lineEnd));
    Prefs().DeleteKey(AddIns::prefsAddIns_Events);
    SaveSlots::mCurrentSaveGameID = "1";
    AddIns::Load(true);
    for (const AddInType type : kEnumValues<AddInType>)
        if (AddIns::GetPurchasedAddins(type) > 0) AddIns::UseAddIn(type, 1);
    AddIns::Save_ProfileUsed();
    AddIns::Release_SaveSlotUsed("SG_1");
}

}  // namespace

const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers{
        {"profile", ReadProfile}, {"statistics", ReadStatistics}, {"add-ins", ReadAddIns}};
    return readers;
}

drive::SessionOptions ReaderOptions() {
    return {.settings = {DataNode::Parse("serviceHost: service.example", "the readers' settings")}};
}
