/*
 * Tests the client of the web service on two levels. One fixture talks to a real local HTTPS
 * server, to check the exact bytes of a request and what quitting does to one under way. The other
 * uses canned replies and checks the fields of each action and what a reply does to saves, add-ins
 * and statistics. A request is queued and answered while frames run, so state is compared after
 * the queue has been emptied. The replies that replace or wipe data are tested with both good and
 * bad content.
 */
#include "online/service/WebInterface.h"

#include "core/AppGlobal.h"
#include "core/saves/Profiles.h"
#include "core/shared/Formats.h"
#include "core/shared/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "online/addins/AddIns.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "support/CoreTest.h"
#include "support/HttpsServer.h"

using namespace engine;
using namespace SharedCode;

namespace {

// Holds the server in a base class of its own. Bases are built in the order they are listed, so
// the server is already running when the next base's constructor is given its host and
// certificate, and it is destroyed after that base.
struct WithServer {
    HttpsServer m_Server;
};

class RealService : protected WithServer, public GameTest {
protected:
    RealService()
        : GameTest({.settings = {DataNode::Parse(
                        "serviceHost: '" + m_Server.Host() + "'\ntrustedRoot: " + m_Server.CertificateFile(),
                        "the test's settings")},
                    .realNetwork = true}) {
        OpenScene("Anchor");
    }
};

TEST_F(RealService, ARequestArrivesByteForByte) {
    AppGlobal::SetInstallID(77);
    Profiles::SignInUserID(42, "Ada");
    // The timestamp goes into the body as text and into the hash as well, so the same string is
    // used for both expectations.
    const std::string time = FormatLongTime(LocalNow());
    WebInterface::mSelf->StartUploadSaveData("<a b=\"\u00e9&\"/>");
    // An empty job queue means the reply has been handled too, not merely that the server has seen
    // the request.
    ASSERT_TRUE(RunUntilAnswered([] { return HttpQueue::JobCount() == 0; }));

    // Most values are escaped when they are set as a field and again when the form is written. A
    // less-than sign becomes %3c and then %253c, and a space becomes a plus and then %2b. The
    // timestamp below is escaped once.
    const auto twice = [](const std::string& text) { return EscapeUrl(EscapeUrl(text)); };
    ASSERT_EQ(m_Server.Requests().size(), 1u);
    const HttpsServer::Request request = m_Server.Requests()[0];
    EXPECT_EQ(request.method + " " + request.target, "POST /DataRequest.aspx");
    // Nothing but what a form post needs: no cookie, no agent, no wait for a go-ahead.
    EXPECT_THAT(request.headers,
                testing::ElementsAre("Content-Length: " + std::to_string(request.body.size()),
                                     "Content-Type: application/x-www-form-urlencoded", "Host: " + m_Server.Host()));
    EXPECT_EQ(
        request.body,
        "did=" + twice(Device::UniqueId()) + "&gid=9&dm=" + twice(Device::Model()) +
            "&os=" + twice(Device::OperatingSystem()) + "&pf=" + twice(Device::PlatformName()) +
            "&ver=2.0.12&installid=77&timestamp=" + EscapeUrl(time) +
            "&newhash=" + CreateSerial(time + "-" + Device::Model() + "-9") +
            "&isDebugBuild=False&uaid=42&act=SaveGameData&data=%253ca%2bb%253d%2522%25c3%25a9%2526%2522%252f%253e");
}

TEST_F(RealService, QuittingAbandonsTheRequestsUnderWay) {
    // The server takes the request but gives no answer, so the request is surely still open when
    // the engine restarts. Both the connection and the job waiting on it must be gone afterwards.
    m_Server.Hang();
    WebInterface::mSelf->StartDownloadAppVersion();
    ASSERT_TRUE(RunUntilAnswered([&] { return m_Server.Requests().size() == 1; }));
    RestartEngine();
    EXPECT_EQ(Http::PendingCount(), 0);
    EXPECT_EQ(HttpQueue::JobCount(), 0u);
}

class Web : public CoreTest {
protected:
    // The engine is started before the body of a test runs, because Client dereferences an
    // instance that exists only then.
    Web() { Start(); }

    static WebInterface& Client() { return *WebInterface::mSelf; }

    // A small but complete profile. Level 30 differs from that of a new save, so it shows whether
    // the restored record was really loaded.
    const std::string m_Backup =
        R"(<Profiles NextIdentity="6"><Profile><SaveGame ID="1"><PlayerInfo><m_Level>30</m_Level></PlayerInfo></SaveGame></Profile></Profiles>)";
};

TEST_F(Web, EachRequestCarriesItsOwnFieldsInOrder) {
    Profiles::SignInUserID(42, "Ada");
    LeaderBoardStats::IncrementValue(StatType::timePlayedInSeconds, 95.25f);
    LeaderBoardStats::SetMissionHighScore(5, 1500);
    // Each case pairs a call with the end of the form it must send, from the member's id onwards.
    // The fields before that are compared in full against the real server above.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Client().StartCheckGameData(true); }, "GetGameSaveData&forced=1"},
        {[] { Client().StartGetMemberDevices(7); }, "GetMemberDevices&uid=7"},
        {[] { Client().StartRegisterDevice(7); }, "SaveMemberDevice&uid=7"},
        {[] { Client().StartRestoreDevice(3); }, "RestoreMemberDevice&mdid=3"},
        {[] { Client().StartCheckMemberDeviceID(); }, "CheckMemberDeviceID"},
        {[] { Client().StartUploadLeaderboardScores(); },
         "US&uid=42&data=0%7c0%7c0%7c0%7c0%7c95.25%7c0%7c0%7c0%7c0%7c0%7c0%7c0%7c0%7c&msdata=5%3d1500%7c"},
        {[] { Client().StartUploadLeaderboardMissionScore(10000, 5'000'000'000); },
         "UMS&uid=42&msdata=10000%3d5000000000"},
        {[] { Client().StartDownloadLeaderBoard(); }, "GetLB&uid=0"},
        {[] { Client().StartDownloadLeaderBoardTopPlayers(10, ScoreFilter::Weekly); }, "GetLB&range=2&Rows=10"},
        {[] { Client().StartDownloadLeaderBoardMissionScores(42, 2012); }, "GetLBMS&uid=42&mn=2012"},
        {[] { Client().StartSaveDemoActivity("a b&c"); }, "SaveDemoActivity&event=a%2bb%2526c"},
        {[] { WebInterface::StartGetPushNotifications({}); }, "GetPushNotifications&gameid=9&version=2.0.12&lastid=0"}};
    // Finishing the requests within the loop makes the last recorded one belong to this case.
    for (const auto& [start, fields] : cases) {
        start();
        FinishRequests();
        EXPECT_THAT(*Network().Requests().back().form, testing::EndsWith(std::string("&uaid=42&act=") + fields));
    }
}

TEST_F(Web, TheVersionAndTheInstallIdAreTakenOnlyFromGoodReplies) {
    // The first pass gives an empty version and a page in place of a number, and neither may be
    // stored. The second gives a version with an escaped dot, which must be decoded to 2.0.13, and
    // the id 77.
    for (const bool answered : {false, true}) {
        Answer("GetAppVersion", answered ? "2%2e0.13" : "");
        Answer("CreateInstallID", answered ? "77" : "<html/>");
        Client().StartDownloadAppVersion();
        AppGlobal::InitInstallID();
        FinishRequests();
        EXPECT_EQ(AppGlobal::IsVersionOutDated(), answered);
        EXPECT_EQ(Prefs().HasKey("Install"), answered);
    }
    EXPECT_EQ(AppGlobal::VersionMessage(),
              "ver 2.0.12\nThere is a newer version of this game\n \"version 2.0.13\" available for download!");
    AppGlobal::InitInstallID();
    // One request was sent in each pass. The third call finds the stored id and asks for nothing.
    EXPECT_EQ(Sent("CreateInstallID").size(), 2u);
}

TEST_F(Web, ARestoreReplacesTheSavesAndAddInsAndQueuesTheWipeOfTheSource) {
    StartNewSave();
    // The outer AddIns element belongs to the reply, and the inner one is the document that gets
    // stored.
    Answer("RestoreMemberDevice",
           "<r><GameSave>" + m_Backup +
               "</GameSave><AddIns><AddIns><skillpoints_5>2</skillpoints_5></AddIns></AddIns></r>");
    Client().StartRestoreDevice(3);
    ASSERT_TRUE(RunUntilAnswered(ScreenFade::IsFading));
    EXPECT_EQ(ScreenFade::mCurrentTip, "Restore complete!");
    ScreenFade::mSelf->StartFadeIn(0.1f);
    EXPECT_EQ(Prefs_ReadString("Profiles"), m_Backup);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_Level, 30);
    EXPECT_EQ(AddIns::GetPurchasedAddins(AddInType::skillpoints_5), 2);
    // The wipe is queued for device 3, the one the saves were taken from, and not for the device
    // that now holds them.
    EXPECT_EQ(Sent("SaveDataClearQueue").at(0)["mdtc"], "3");
}

TEST_F(Web, TheCloudCopyReplacesTheSaves) {
    Answer("GetGameSaveData", m_Backup);
    Client().StartCheckGameData(false);
    ASSERT_TRUE(RunUntilAnswered(ScreenFade::IsFading));
    EXPECT_EQ(ScreenFade::mCurrentTip, "Data Restored!");
    EXPECT_EQ(Prefs_ReadString("Profiles"), m_Backup);
}

TEST_F(Web, AReplyThatIsNoProfileChangesAnnouncesAndQueuesNothing) {
    StartNewSave().Save(false);
    const std::string saves = Prefs().GetString("Profiles");
    const std::size_t uploads = Sent("SaveGameData").size();
    OpenScene("DeviceData");
    RunUntil([] { return !ScreenFade::IsFading(); });
    Object& panel = *FindObject("Screen")->FindChild("Error");
    // Well-formed text with 100,000 nested elements. A parser that called itself for each level
    // could run out of stack on it.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"})
        for (int i = 0; i < 100'000; ++i) deep += tag;

    // In turn: nothing, a page from some network, a profile cut off after 60 characters, bytes
    // that are no text, a reply whose save is no profile, and the deep nesting. The fifth also
    // brings add-ins that would set the resets to 0, so the 3 found below show that add-ins are
    // not taken without a valid save.
    const std::string replies[] = {
        "",
        "<html><body>Sign in to the hotel's network</body></html>",
        m_Backup.substr(0, 60),
        "\xFF\xFE\x01",
        "<r><GameSave><html/></GameSave><AddIns><AddIns><skillreset>0</skillreset></AddIns></AddIns></r>",
        "<r><GameSave>" + deep + "</GameSave></r>"};
    for (const std::string& reply : replies) {
        // Hides the panel from the pass before, so that the message found below belongs to this
        // reply.
        panel.SetActive(false);
        for (const char* action : {"GetGameSaveData", "RestoreMemberDevice", "CheckDataClearQueue"})
            Answer(action, reply);
        Client().StartCheckGameData(true);
        Client().StartRestoreDevice(3);
        Client().StartCheckGameDataClearQueue();
        FinishRequests();
        EXPECT_FALSE(ScreenFade::IsFading());
        EXPECT_TRUE(Shows("Failed to restore device. Please contact support at www.vantorra.example."));
    }
    EXPECT_EQ(Prefs().GetString("Profiles"), saves);
    EXPECT_EQ(AddIns::GetPurchasedAddins(AddInType::skillreset), 3);
    EXPECT_EQ(Sent("SaveGameData").size(), uploads);
    // Queuing the wipe after a failed restore would destroy the copy on the other device as well.
    EXPECT_TRUE(Sent("SaveDataClearQueue").empty());
}

TEST_F(Web, AQueuedClearIsConfirmedAndWipesTheDevice) {
    StartNewSave();
    Answer("CheckDataClearQueue", "17");
    Client().StartCheckGameDataClearQueue();
    // The number in the reply is the id of the queue entry, and it is sent back so that this entry
    // can be closed.
    EXPECT_EQ(Sent("CompleteDataClearQueue").at(0)["qid"], "17");
    EXPECT_FALSE(Profiles::DataExists());
}

TEST_F(Web, OnlyAnAcceptedUploadRemovesStatisticsAndOnlyThoseThatWereSent) {
    // Nobody is signed in yet, so there is no member to upload for.
    Client().StartUploadLeaderboardScores();
    EXPECT_TRUE(Sent("US").empty());

    Profiles::SignInUserID(42, "Ada");
    LeaderBoardStats::IncrementValue(StatType::kills, 10.f);
    LeaderBoardStats::SetMissionHighScore(1, 500);
    LeaderBoardStats::SetMissionHighScore(2, 500);
    Answer("US", "False");
    Client().StartUploadLeaderboardScores();
    FinishRequests();
    EXPECT_EQ(LeaderBoardStats::Values()[StatType::kills], 10.f);

    Answer("US", "1");
    // The next lines change the figures while this upload is under way. The accepted 10 kills are
    // taken off the 13, leaving 3. Mission 1 is removed, but mission 2 stays because 900 is no
    // longer the 500 that was sent.
    Client().StartUploadLeaderboardScores();
    LeaderBoardStats::IncrementValue(StatType::kills, 3.f);
    LeaderBoardStats::SetMissionHighScore(2, 900);
    // A second start during an upload sends nothing. With the refused one before, the total is 2.
    Client().StartUploadLeaderboardScores();
    // The reply now arrives while someone else is signed in. It must be booked to the member who
    // sent the figures, so the 20 kills of the new one stay whole.
    Profiles::SignInUserID(77, "Bo");
    LeaderBoardStats::IncrementValue(StatType::kills, 20.f);
    EXPECT_EQ(Sent("US").size(), 2u);

    EXPECT_EQ(LeaderBoardStats::Values()[StatType::kills], 20.f);
    Profiles::SignInUserID(42, "Ada");
    EXPECT_EQ(LeaderBoardStats::Values()[StatType::kills], 3.f);
    EXPECT_EQ(LeaderBoardStats::MissionScoreData(), "2=900|");
}

}  // namespace
