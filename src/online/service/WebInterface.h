#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "core/saves/ScoreFilter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "online/service/HttpQueue.h"

/// The client of the web service, one for the whole run. Each request either acts on its reply or raises an event
/// with it. A failed request has an empty reply, and is never retried.
class WebInterface : public engine::Component {
public:
    using ResponseCallback = HttpQueue::CallBack;
    using ReplyEvent = engine::Event<const std::string&>;
    using Form = std::vector<HttpQueue::UrlParam>;

    void StartDownloadAppVersion();
    void StartCreateInstallID();
    void StartSaveDemoActivity(std::string_view strEvent);

    // The cloud copy of the saves.
    void StartUploadSaveData(std::string_view data);
    void StartCheckGameData(bool forced);
    /// Asks whether this device's saves were restored onto another one, and clears them if so.
    void StartCheckGameDataClearQueue();
    void StartCreateGameDataClearQueue(int memberDeviceToClear);
    void StartCompleteDataClearQueue(int queueID);

    // A member's devices.
    /// The list is handed over only while that member is the one signed in on the device screen.
    void StartGetMemberDevices(int userAccountID);
    void StartRegisterDevice(int userAccountID);
    void StartRestoreDevice(int memberDeviceID);
    void StartCheckMemberDeviceID();

    // Leaderboards. The uploads send nothing while nobody is signed in.
    /// Waits for an upload that is still under way, which the service would otherwise count twice.
    void StartUploadLeaderboardScores();
    void StartUploadLeaderboardMissionScore(int mission, std::int64_t score);
    void StartDownloadLeaderBoard();
    void StartDownloadLeaderBoardPlayerScore(int userAccountID);
    void StartDownloadLeaderBoardTopPlayers(int maxRows, ScoreFilter scoreFilter);
    /// Mission 0 asks for every mission.
    void StartDownloadLeaderBoardMissionScores(int userAccountID, int missionNumber);

    // These do nothing while there is no interface.
    static void StartUploadError(const std::exception& exception, std::string_view additional = {});
    static void StartUploadFPSReading();
    static void StartGetPushNotifications(ResponseCallback callback);

    /// Adds the standard fields to a form that is built by hand.
    static void AppendStandardParams(Form& form);
    static void AppendStandardParams(Form& form, std::string_view checkInput);
    static void AppendStandardParams(Form& form, std::string_view checkInput, std::string_view timestamp);

    static inline engine::Handle<WebInterface> mSelf;

    ReplyEvent UploadLeaderboardScoresComplete;
    ReplyEvent UploadMissionScoreComplete;
    ReplyEvent OnGetMemberDevicesComplete;
    ReplyEvent OnRegisterDeviceComplete;  ///< Only when the service agreed.
    ReplyEvent OnDownloadLeaderBoard;
    ReplyEvent OnDownloadLeaderBoardTopPlayers;
    ReplyEvent OnDownloadLeaderBoardPlayerScore;
    ReplyEvent OnDownloadMissionScores;
    engine::Event<int> OnCheckMemberDeviceIDComplete;  ///< 0 or less when the device is not registered.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::vector<int> m_MembersUploading;  ///< Those whose statistics are on their way.
};
