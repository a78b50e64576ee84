/*
 * Plays the online screens as a player would, with canned replies in place of the service. A test
 * sets its replies by action name, opens a scene, taps and types, and then compares the visible
 * texts, the form fields that were sent and the stored state. Replies arrive while frames run, so
 * a check has to follow FinishRequests or RunUntilAnswered, often with a few more frames for the
 * texts to be drawn. Some tests skip the request and hand a reply straight to the screen, which
 * shows how it treats one that is late, empty or malformed.
 */
#include <fmt/format.h>

#include "core/AppGlobal.h"
#include "core/saves/Profiles.h"
#include "core/shared/Service.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/pilot/Shopping.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "frontend/TitleTest.h"
#include "online/addins/AddIns.h"
#include "online/addins/AddInsSupportDialog.h"
#include "online/addins/AddInsTile.h"
#include "online/devices/ScreenDeviceData.h"
#include "online/leaderboard/ScreenLeaderboard.h"
#include "online/leaderboard/TickerTape.h"
#include "online/members/LeaderBoardSignIn.h"
#include "online/members/LeaderboardSignInPrompt.h"
#include "online/messages/PushNotification.h"
#include "online/service/WebInterface.h"

using namespace engine;

namespace {

// Builds a leaderboard reply of numbered players with equal figures. The dot after each name keeps
// Pilot4 from being found inside Pilot40. The score does not fit 32 bits, 3725 seconds must read
// as 1h 2m 5s, and 1030 shards collected less 4 lost must read as 1,026.
std::string Board(int rows) {
    std::string xml;
    for (int i = 1; i <= rows; ++i) {
        xml += fmt::format(R"(<p UserAccountID="{0}" UserName="Pilot{0}." kills="7" score="5000000000")"
                           R"( timePlayedInSeconds="3725" shardsCollected="1030" shardsLost="4"/>)",
                           i);
    }
    return "<r>" + xml + "</r>";
}

// Builds one message element; a caller can pass a creation time that is no date to reach the
// fallback.
std::string Message(int id, std::string_view created = "2014-03-09T15:04:05") {
    return fmt::format("<m><IDPushNotification>{}</IDPushNotification><Created>{}</Created><Message>Hi</Message></m>",
                       id, created);
}

class OnlineScreensTest : public TitleTest {
protected:
    // The save has to exist before the title opens, since the title is judged by what it finds
    // there.
    void OpenMap(const drive::SaveSetup& save = {}) {
        drive::CreateSave(save);
        OpenTitle();
    }

    // Waits for the replies and for the fade to end, so that a test can tap at once and can take a
    // later fade as its own.
    void OpenDevices() {
        OpenScene("DeviceData");
        FinishRequests();
        RunUntil([] { return !ScreenFade::IsFading(); });
    }

    // The return typed after the name moves the input on to the password, which is why no second
    // tap is needed. The blanks around both entries must be trimmed before they are used.
    void SubmitSignIn() {
        TapText("Sign In");
        Tap(*FindObject("NameField"));
        Type(" Ann \r");
        Type(" hunter2 ");
        TapText("OK");
    }
};

TEST_F(OnlineScreensTest, SignInSendsOnlyACheckOfThePasswordAndThenForgetsIt) {
    // The id is the part between the first two equals signs with its blanks removed, here 42.
    Answer("SIUE", "Welcome= 42 =more");
    OpenMap();
    SubmitSignIn();
    ASSERT_TRUE(RunUntilAnswered([] { return Profiles::GetUserID() == 42; }));
    EXPECT_EQ(Profiles::GetUserName(), "Ann");
    // The check is made from the time, the password and the name, so it is rebuilt here from the
    // time that was really sent. Comparing the whole set of fields also proves that no further
    // field carries the password.
    const Fields sent = Sent("SIUE").at(0);
    const std::string time = sent.at("TS");
    const std::string check = SharedCode::CreateSerial(time + "hunter2Ann");
    EXPECT_EQ(sent, (Fields{{"act", "SIUE"}, {"UID", "Ann"}, {"TS", time}, {"Source", "Leaderboard"}, {"PE", check}}));

    // When the dialog opens again no masked character may be left, and OK with an empty password
    // must send nothing.
    LeaderBoardSignIn::mSelf->Show(nullptr);
    RunFrames();
    EXPECT_FALSE(Shows("*"));
    TapText("OK");
    // A second post, were one sent, would be seen within this time.
    EXPECT_FALSE(RunUntilAnswered([&] { return Sent("SIUE").size() > 1; }, 1.f));
}

TEST_F(OnlineScreensTest, ARefusalIsShownAndSignsNobodyIn) {
    OpenMap();
    // A reply signs in only with a whole positive number after the equals sign. Zero, a negative
    // number, 7x and a reply without the sign are refusals, shown by the text before the sign.
    // Where that text is empty, the player sees "unknown error".
    const std::pair<const char*, const char*> kCases[] = {{"No=0", "No"},        {"Banned=-3", "Banned"},
                                                          {"Odd=7x", "Odd"},     {"12", "12"},
                                                          {"", "unknown error"}, {"=", "unknown error"}};
    for (const auto& [reply, shown] : kCases) {
        LeaderBoardSignIn::mSelf->Show(nullptr);
        LeaderBoardSignIn::mSelf->SignInResult("Ann", reply);
        RunFrames();
        EXPECT_TRUE(FindObject("Error/Ok") && Shows(shown)) << reply;
        EXPECT_EQ(Profiles::GetUserID(), 0) << reply;
    }
}

TEST_F(OnlineScreensTest, BackStopsASignInThatIsUnderWay) {
    OpenMap();
    // The flag is atomic because the responder spins on another thread while the test runs frames,
    // and shared so that it lives as long as the responder does.
    const auto stopped = std::make_shared<std::atomic<bool>>(false);
    Network().SetResponder([stopped](const HttpRequest&, std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        *stopped = true;
        // The stopped request still returns a valid welcome, so the test fails if a cancelled
        // reply is put to use.
        return HttpReply{.text = "Welcome=42"};
    });
    SubmitSignIn();
    ASSERT_TRUE(RunUntilAnswered([] { return Http::PendingCount() > 0; }));
    Tap(*FindObject("Leaderboard/Back"));
    EXPECT_TRUE(RunUntilAnswered([&] { return stopped->load(); }));
    // Gives the late welcome a few frames in which it could be delivered before the id is checked.
    RunFrames(3);
    EXPECT_EQ(Profiles::GetUserID(), 0);
}

TEST_F(OnlineScreensTest, TheBoardScrollsToItsLastRowAndSaysWhenThereIsNone) {
    Answer("GetLB", Board(40));
    OpenMap();
    drive::OpenHub(*this);
    TapText("Leaderboard");
    FinishRequests();
    RunFrames();
    EXPECT_TRUE(Shows("1h 2m 5s") && Shows("1,026") && Shows("5,000,000,000"));
    EXPECT_FALSE(Shows("Pilot40."));
    // Dragging the bar down to height 0 brings the end of the list into view. Rows 24 to 40 are
    // then visible, which is 17 rows.
    const Vec2 bar = *ScreenPoint(*FindObject("Leaderboard/Scroll"));
    Press(bar);
    Drag({bar.x, 0.f}, 0.1f);
    Release();
    RunFrames();
    EXPECT_TRUE(Shows("Pilot40.") && Shows("Pilot24."));
    EXPECT_FALSE(Shows("Pilot23."));

    Screen::SetShape({2100, 900});
    RunFrames();
    // After the change of shape the names must still stand in their own column, so a row's name is
    // compared with the place of that column.
    EXPECT_NEAR(FindText("Pilot40.")->rect.x, ScreenPoint(*FindObject("Name/Value"))->x, 20.f);

    // An empty list and an empty reply have different messages, and both must clear the rows shown
    // before.
    for (const auto& [reply, status] :
         {std::pair("<r/>", "No leaderboard data"), std::pair("", "Failed to download")}) {
        ScreenLeaderboard::mSelf->LoadLeaderBoardResult(reply);
        RunFrames();
        EXPECT_TRUE(Shows(status) && !Shows("1h 2m 5s")) << status;
    }
}

TEST_F(OnlineScreensTest, TheTickerNamesFivePlayersAndComesRoundAgain) {
    OpenMap();
    TickerTape::mSelf->LoadLeaderBoardResult(Board(7));
    // The caption counts as visible while its left edge is before 600 and its right edge is past
    // 0. The test waits for it to come, to leave and to come again.
    const auto isOnScreen = [&] {
        const auto caption = FindText("#5 Pilot5. Score: 5,000,000,000");
        return caption && caption->rect.x < 600.f && caption->rect.x + caption->rect.width > 0.f;
    };
    ASSERT_TRUE(RunUntil(isOnScreen));
    EXPECT_FALSE(Shows("Pilot6."));
    EXPECT_TRUE(RunUntil([&] { return !isOnScreen(); }, 60.f));
    EXPECT_TRUE(RunUntil(isOnScreen));
}

TEST_F(OnlineScreensTest, DevicesAreListedUntilSignOutAndALateListIsIgnored) {
    // The five entries cover the forms a device can take. Install id 0 equals this installation's
    // own, which has not been set, so Mine is the current device. HasData may be True as well as a
    // digit, four minutes past midnight must read 12:04 AM, and the last two lack a model. Five
    // entries also bring up the notice about the maximum.
    const std::string list = R"(<r><d DeviceModel="Mine" InstallID="0" HasData="1"/>
        <d DeviceModel="Old" InstallID="2" HasData="True" LastUpdate="2014-03-09T00:04:05"/>
        <d DeviceModel="Blank" InstallID="3" HasData="0"/><d InstallID="4"/><d InstallID="5"/></r>)";
    Answer("SIUE", "Welcome=42");
    Answer("GetMemberDevices", list);
    OpenDevices();
    SubmitSignIn();
    ASSERT_TRUE(RunUntilAnswered([&] { return Shows("Current Device (cannot restore to self)"); }));
    EXPECT_TRUE(Shows("03/09/14 12:04 AM") && Shows("Blank (No Data Exists)") && Shows("The maximum of 5 devices"));
    // Signing in here sends no Source and leaves the profile's user id at 0. The screen keeps the
    // account in a field of its own.
    EXPECT_FALSE(Sent("SIUE").at(0).contains("Source"));
    EXPECT_EQ(Profiles::GetUserID(), 0);
    EXPECT_EQ(ScreenDeviceData::UserAccountID(), 42);

    TapText("Sign Out");
    // Raises the event after the sign-out, as a reply would that was still on its way.
    WebInterface::mSelf->OnGetMemberDevicesComplete.Raise(list);
    RunFrames();
    EXPECT_FALSE(FindObject("Row"));
    EXPECT_TRUE(Shows("Sign in to register"));
    EXPECT_EQ(ScreenDeviceData::UserAccountID(), 0);

    // Nor is the list of a member who has left, when another has signed in meanwhile.
    Network().SetResponder([&](const HttpRequest& request, std::stop_token) {
        // With an ampersand put on both ends, the search matches the whole field wherever it
        // stands in the form, and not a longer id such as 420.
        const bool isFirstMembers = ("&" + request.form.value_or("") + "&").find("&uid=42&") != std::string::npos;
        return HttpReply{.text = isFirstMembers ? list : "<r/>"};
    });
    // The list for 42 is asked for first, and 43 signs in before it is answered. Since 43 has an
    // empty list, a row could come only from the wrong member.
    WebInterface::mSelf->StartGetMemberDevices(42);
    ScreenDeviceData::mSelf->SignInComplete(43, "Bo");
    FinishRequests();
    RunFrames();
    EXPECT_FALSE(FindObject("Row"));
}

TEST_F(OnlineScreensTest, MessagesAreMarkedAsReadOnlyWhenTheyCanBeSeen) {
    // The highest id stands in the middle, so taking the id of the last message would give 9
    // instead of 12. The second message has a time that cannot be parsed and is shown with the
    // earliest date.
    Answer("GetPushNotifications", "<r>" + Message(7) + Message(12, "never") + Message(9) + "</r>");
    // The request is queued in the title's first frame, so its reply finds the scene gone.
    OpenScene("SpaceSplash");
    OpenDevices();
    EXPECT_EQ(Sent("GetPushNotifications").size(), 1u);
    EXPECT_EQ(PushNotification::LastPushNotificationID(), 0);
    // Nor are they read while the title fades out.
    OpenScene("SpaceSplash");
    ScreenFade::mSelf->StartFadeOut("DeviceData", 1.f);
    FinishRequests();
    EXPECT_TRUE(ScreenFade::IsFading());
    EXPECT_EQ(Sent("GetPushNotifications").size(), 2u);
    EXPECT_EQ(PushNotification::LastPushNotificationID(), 0);

    OpenTitle();
    EXPECT_TRUE(Shows("3 URGENT MESSAGES FROM THE DEVELOPER"));
    EXPECT_TRUE(Shows("Posted on Sunday, March 9, 2014 3:04:05 PM PST Hi"));
    EXPECT_TRUE(Shows("Posted on Monday, January 1, 0001 12:00:00 AM"));
    EXPECT_EQ(PushNotification::LastPushNotificationID(), 12);
    // The second element has no fields at all. The reply must not move the last read id, although
    // its first message carries 20.
    PushNotification::mSelf->ReadReply("<r>" + Message(20) + "<m/></r>");
    EXPECT_EQ(PushNotification::LastPushNotificationID(), 12);
    Choose("Ok");
    EXPECT_EQ(State(), MenuState::Splash);
    EXPECT_FALSE(PushNotification::Showing());
}

TEST_F(OnlineScreensTest, ARatingIsAskedForAfterMissionFiveUntilThePlayerAnswersForGood) {
    OpenMap({.completed = 4, .rating = true});
    EXPECT_FALSE(Shows("Enjoying"));
    OpenMap({.completed = 5, .rating = true});
    // Putting the question off closes it for now. The next Choose needs the prompt to be there, so
    // it also proves that the question came back with the next title.
    Choose("Ask me later");
    EXPECT_FALSE(Shows("Enjoying"));
    OpenTitle();
    Choose("Don't ask again");
    OpenTitle();
    EXPECT_FALSE(Shows("Enjoying"));
    EXPECT_EQ(Prefs().GetInt("RatingPrompt"), 2);
}

TEST_F(OnlineScreensTest, TheCatalogueIsInOrderAndTheLastUseTakesItsButtonAway) {
    OpenMap();
    // Replaces the stored permanent add-ins with a single one. The reload is needed for the counts
    // in memory to follow.
    SharedCode::AddIns::Overwrite_Permanent("<AddIns><skillpoints_5>1</skillpoints_5></AddIns>");
    SharedCode::AddIns::Load(true);
    drive::OpenHub(*this);
    TapText("Add-Ins");
    std::map<std::pair<float, float>, AddInType> byPlace;
    // Height grows upwards, so the negated y sorts the tiles from top to bottom and x then sorts
    // each row from left to right. That is reading order, whatever order the tiles were created
    // in.
    for (const AddInsTile* tile : FindAll<AddInsTile>())
        byPlace[{-tile->Owner().Position().y, tile->Owner().Position().x}] = tile->m_AddInType;
    std::vector<AddInType> order;
    order.reserve(byPlace.size());
    for (const auto& [place, type] : byPlace) order.push_back(type);
    using enum AddInType;
    EXPECT_EQ(order, (std::vector{scoremultiplier, ship_devastator, missionpack_1, skillpoints_1, skillreset,
                                  capacityshards_1, skillpoints_5, skillpoints_10, skillpoints_25}));

    // One add-in of five points is owned, so a single use grants 5 points and no Use button may
    // remain.
    TapText("Use");
    EXPECT_TRUE(Shows("+ 5 Attribute Points"));
    EXPECT_EQ(LevelManager::mPlayerInfo->m_AttributePoints, 5);
    EXPECT_FALSE(FindObject("Use"));
    TapText("Options");
    EXPECT_TRUE(FindAll<AddInsTile>().empty());
}

TEST_F(OnlineScreensTest, TheSupportPageIsToldTheInstallationPlainlyAndInsideItsCheck) {
    OpenMap();
    AppGlobal::SetInstallID(1234);
    const std::string url = AddInsSupportDialog::ContactUrl();
    // The id travels twice, plainly as inid and within the check made from id and game number,
    // here 1234:9. The check is escaped because it becomes part of an address.
    const std::string check = SharedCode::EscapeUrl(SharedCode::CreateSerial("1234:9"));
    EXPECT_TRUE(url.starts_with("https://service.example/AddInSupport.aspx?did=")) << url;
    EXPECT_NE(url.find("&inid=1234&sid=" + check + "&dif="), std::string::npos) << url;
    EXPECT_TRUE(url.ends_with("&gid=9")) << url;
}

TEST_F(OnlineScreensTest, TheInvitationStaysUnlessItHasADuration) {
    OpenDevices();
    auto& invitation = *Instantiate(*LoadTemplate("Online/SignIn/Invitation")).Get<LeaderboardSignInPrompt>();
    RunFrames();
    invitation.ShowPrompt();
    // Ten seconds is well past the 3 that are given below, so a prompt that took some default time
    // would be gone by now.
    RunSeconds(10.f);
    EXPECT_TRUE(Shows("start earning your rewards!"));
    invitation.Show("Soon gone", kWhite, 3.f);
    RunSeconds(2.9f);
    EXPECT_TRUE(Shows("Soon gone"));
    // At 2.9 seconds the text still stands. The further 2 seconds leave room for it to disappear
    // after its 3 are over.
    RunSeconds(2.f);
    EXPECT_FALSE(invitation.Owner().IsActive());
}

}  // namespace
