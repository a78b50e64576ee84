/*
 * Turns calls on the interface into form posts and routes the replies. Post puts the action in
 * front of the fields and queues them; the reply comes back to a lambda, or to an event through
 * Raising. OnFrame pumps the queue, so requests move only while the component runs. Some replies
 * start further requests: an order to clear this device is acknowledged and carried out, and a
 * successful restore leaves such an order for the device the saves came from.
 */
#include "online/service/WebInterface.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AppGlobal.h"
#include "core/SavingMessage.h"
#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/shared/Formats.h"
#include "core/shared/Service.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "online/addins/AddIns.h"
#include "online/devices/ScreenDeviceData.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/messages/PushNotification.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(WebInterface);

namespace {

// The action precedes the caller's fields, though QueueRequest still puts the standard fields
// ahead of both. Without a handler the outcome of the post goes unnoticed, failure included.
void Post(const char* action, WebInterface::Form fields = {}, HttpQueue::CallBack onReply = {}) {
    fields.insert(fields.begin(), {"act", action});
    HttpQueue::QueueRequest(ServiceUrl_Data(), std::move(onReply), fields);
}

// The handler refers to the event itself, not to a copy, so a listener added while the request is
// under way still hears the reply. A failed request raises the event too, with an empty string,
// and listeners must cope with that.
HttpQueue::CallBack Raising(WebInterface::ReplyEvent& event) {
    return [&event](const std::string& reply) { event.Raise(reply); };
}

// Does nothing without a ScreenFade: the game then stays in the scene it is in.
void RestartAtTitle(std::string tip) {
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 1.f, 0.f, std::move(tip));
}

/// False, with nothing changed, unless the reply holds a profile document.
bool RestoreFrom(const XmlNode& backup) {
    // The profile goes first because it is the step that can refuse. The add-ins are replaced only
    // once it has been accepted, so a bad reply cannot pair the add-ins of one save with the
    // profile of another.
    if (!PlayerInfo::Overwrite(backup.Child("GameSave").InnerXml())) return false;
    AddIns::Overwrite_Permanent(backup.Child("AddIns").InnerXml());
    AddIns::Overwrite_Used(backup.Child("AddIns_Used").InnerXml());
    AddIns::Load(true);
    return true;
}

void Append(WebInterface::Form& form, const WebInterface::Form& fields) {
    form.insert(form.end(), fields.begin(), fields.end());
}

}  // namespace

void WebInterface::OnCreate() {
    mSelf = this;
    // Without this a change of scene would destroy the component, and OnDestroy would abort the
    // requests under way.
    KeepAcrossScenes(Owner());
}

void WebInterface::OnFrame() {
    HttpQueue::UpdateQueue();
}

// This is also why handlers may hold on to the interface and its events.
void WebInterface::OnDestroy() {
    HttpQueue::AbortAll();
}

void WebInterface::StartDownloadAppVersion() {
    Post("GetAppVersion", {}, [](const std::string& reply) {
        // After a failed request the version known so far stays in place.
        if (!reply.empty()) AppGlobal::mMaxVersion = UnescapeUrl(reply);
    });
}

void WebInterface::StartCreateInstallID() {
    Post("CreateInstallID", {}, [](const std::string& reply) { AppGlobal::SetInstallID(ParseInt(reply)); });
}

void WebInterface::StartSaveDemoActivity(std::string_view strEvent) {
    // Escaped here and once more by EncodeForm, like the standard text fields. The save data and
    // the error report are sent the same way.
    Post("SaveDemoActivity", {{"event", EscapeUrl(strEvent)}});
}

void WebInterface::StartUploadSaveData(std::string_view data) {
    Post("SaveGameData", {{"data", EscapeUrl(data)}});
}

void WebInterface::StartCheckGameData(bool forced) {
    // Sent as 1 or 0. Passing the bool itself would pick the UrlParam constructor that writes True
    // or False.
    Post("GetGameSaveData", {{"forced", forced ? 1 : 0}}, [](const std::string& reply) {
        if (PlayerInfo::Overwrite(reply)) RestartAtTitle("Data Restored!");
    });
}

void WebInterface::StartCheckGameDataClearQueue() {
    Post("CheckDataClearQueue", {}, [this](const std::string& reply) {
        const int queueID = ParseInt(reply);
        // Only a positive number is an order to clear; anything else leaves the saves alone.
        if (queueID <= 0) return;
        // Queueing reads the standard fields at once, so the acknowledgement carries the values
        // from before ClearData. The clearing does not wait for its reply.
        StartCompleteDataClearQueue(queueID);
        PlayerInfo::ClearData();
    });
}

void WebInterface::StartCreateGameDataClearQueue(int memberDeviceToClear) {
    Post("SaveDataClearQueue", {{"mdtc", memberDeviceToClear}});
}

void WebInterface::StartCompleteDataClearQueue(int queueID) {
    Post("CompleteDataClearQueue", {{"qid", queueID}});
}

void WebInterface::StartGetMemberDevices(int userAccountID) {
    // The list of a member who has signed out since must not be shown as another's.
    Post("GetMemberDevices", {{"uid", userAccountID}}, [this, userAccountID](const std::string& reply) {
        if (ScreenDeviceData::UserAccountID() == userAccountID) OnGetMemberDevicesComplete.Raise(reply);
    });
}

void WebInterface::StartRegisterDevice(int userAccountID) {
    Post("SaveMemberDevice", {{"uid", userAccountID}}, [this](const std::string& reply) {
        // A reply that does not parse as true raises nothing, so a listener is not told of a
        // refusal or a failure.
        if (ParseBool(reply)) OnRegisterDeviceComplete.Raise(reply);
    });
}

void WebInterface::StartRestoreDevice(int memberDeviceID) {
    Post("RestoreMemberDevice", {{"mdid", memberDeviceID}}, [this, memberDeviceID](const std::string& reply) {
        // The test is also the act: when it is true, the saves have been replaced already.
        if (RestoreFrom(XmlNode::Parse(reply))) {
            // The saves have moved to this device. The one they came from finds the order through
            // StartCheckGameDataClearQueue and clears itself.
            StartCreateGameDataClearQueue(memberDeviceID);
            RestartAtTitle("Restore complete!");
        } else if (ScreenDeviceData::mSelf) {
            ScreenDeviceData::mSelf->ShowFailedMessage(fmt::format(
                "Failed to restore device.\nPlease contact support at {}.", Settings::Get("webSite").AsString()));
        }
    });
}

void WebInterface::StartCheckMemberDeviceID() {
    Post("CheckMemberDeviceID", {},
         [this](const std::string& reply) { OnCheckMemberDeviceIDComplete.Raise(ParseInt(reply)); });
}

void WebInterface::StartUploadLeaderboardScores() {
    const int member = LeaderBoardStats::UserID();
    // One upload per member at a time. A call made while that member's upload is under way is
    // dropped, not postponed, but another member may upload meanwhile.
    if (member <= 0 || std::ranges::count(m_MembersUploading, member) > 0) return;
    m_MembersUploading.push_back(member);
    const Form fields{
        {"uid", member}, {"data", LeaderBoardStats::StatData()}, {"msdata", LeaderBoardStats::MissionScoreData()}};
    // The capture holds its own copy of the statistics, so the handler works with the member and
    // amounts that were current at queueing, even if someone else has signed in or more has been
    // scored since.
    Post("US", fields, [this, sent = LeaderBoardStats::Current()](const std::string& reply) {
        // Done for failed replies too; otherwise one failure would block this member's later
        // uploads.
        std::erase(m_MembersUploading, sent.userID);
        UploadLeaderboardScoresComplete.Raise(reply);
        // After a failure nothing is removed, and the statistics can go with a later upload.
        if (ParseBool(reply)) LeaderBoardStats::RemoveUploaded(sent);
        if (SavingMessage::mSelf) SavingMessage::mSelf->BeginFadeOut();
    });
}

void WebInterface::StartUploadLeaderboardMissionScore(int mission, std::int64_t score) {
    const int member = LeaderBoardStats::UserID();
    if (member <= 0) return;
    // Mission 12 with a score of 3400 is sent as one msdata field with the value 12=3400.
    Post("UMS", {{"uid", member}, {"msdata", fmt::format("{}={}", mission, score)}},
         Raising(UploadMissionScoreComplete));
}

void WebInterface::StartDownloadLeaderBoard() {
    // The whole board, one player and the top players share the GetLB action and differ in their
    // fields. Each raises its own event, so a listener knows which question was answered.
    Post("GetLB", {{"uid", 0}}, Raising(OnDownloadLeaderBoard));
}

void WebInterface::StartDownloadLeaderBoardPlayerScore(int userAccountID) {
    Post("GetLB", {{"uid", userAccountID}}, Raising(OnDownloadLeaderBoardPlayerScore));
}

void WebInterface::StartDownloadLeaderBoardTopPlayers(int maxRows, ScoreFilter scoreFilter) {
    // The number of the enumerator is what is sent, so renumbering ScoreFilter would change what
    // the service is asked.
    Post("GetLB", {{"range", static_cast<int>(scoreFilter)}, {"Rows", maxRows}},
         Raising(OnDownloadLeaderBoardTopPlayers));
}

void WebInterface::StartDownloadLeaderBoardMissionScores(int userAccountID, int missionNumber) {
    Post("GetLBMS", {{"uid", userAccountID}, {"mn", missionNumber}}, Raising(OnDownloadMissionScores));
}

void WebInterface::StartUploadError(const std::exception& exception, std::string_view additional) {
    if (!mSelf) return;
    // A std::exception carries no stack trace, so that line keeps its label with nothing after it.
    const std::string report = fmt::format("Message={}\nStackTrace=\nAdditional={}", exception.what(), additional);
    Post("SaveGameError", {{"error", EscapeUrl(report)}});
}

void WebInterface::StartUploadFPSReading() {
    const AppGlobal* app = AppGlobal::mSelf;
    if (!mSelf || !app || app->AverageFPS() <= 0.f) return;
    Post("SaveFPSReading", {{"high", app->HighFPS()},
                            {"low", app->LowFPS()},
                            {"avg", app->AverageFPS()},
                            {"time", app->TimeInScene()},
                            {"scene", SceneName()},
                            {"additional", fmt::format("mCurrentMission = {}", MissionSpawnManager::mCurrentMission)}});
}

void WebInterface::StartGetPushNotifications(ResponseCallback callback) {
    // The callback is dropped here and never runs, so a caller must not depend on hearing back.
    if (!mSelf) return;
    Post(
        "GetPushNotifications",
        {{"gameid", mGameID}, {"version", AppGlobal::mVersion}, {"lastid", PushNotification::LastPushNotificationID()}},
        std::move(callback));
}

void WebInterface::AppendStandardParams(Form& form) {
    Append(form, HttpQueue::StandardParams());
}

void WebInterface::AppendStandardParams(Form& form, std::string_view checkInput) {
    // The time is read here, after checkInput was made. A caller whose checkInput contains the
    // time should use the overload that takes a timestamp, so that both match.
    AppendStandardParams(form, checkInput, FormatLongTime(LocalNow()));
}

void WebInterface::AppendStandardParams(Form& form, std::string_view checkInput, std::string_view timestamp) {
    Append(form, HttpQueue::StandardParams(checkInput, timestamp));
}
