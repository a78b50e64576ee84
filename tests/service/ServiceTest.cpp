/*
 * Drives the service inside the test process with forms that the game's own code encodes, and
 * checks the text that comes back. Post joins the standard fields with those of a test, and SignIn
 * builds on it by adding the password proof. The database lies in a temporary folder made for one
 * test, so state builds up within a test but not between tests. The last test goes over HTTP
 * instead, through a running service and a game session.
 */
#include "service/Service.h"

#include <gmock/gmock.h>

#include "core/shared/Service.h"
#include "drive/StandIn.h"
#include "engine/platform/Http.h"
#include "engine/platform/Xml.h"
#include "online/service/HttpQueue.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Fields = std::vector<HttpQueue::UrlParam>;

// Holds characters with a meaning in SQL and in XML, so the comparisons below hold only if the
// name is treated as plain data both ways.
constexpr const char* kHostileName = "Bo'); DROP TABLE members; --\"<";

/// The service's actions, asked with the game's own standard fields and escaping.
class ServiceTest : public GameTest {
protected:
    /// A later field replaces an earlier one of its name.
    std::string Post(const Fields& own) {
        Fields fields = HttpQueue::StandardParams();
        fields.insert(fields.end(), own.begin(), own.end());
        return m_Service.Post(service::Form(HttpQueue::EncodeForm(fields)));
    }

    std::string SignIn(const std::string& name, const std::string& password) {
        // The proof is made over time stamp, password and name in that order, so its 1.5 must
        // equal the one sent as TS.
        return Post(
            {{"act", "SIUE"}, {"UID", name}, {"TS", "1.5"}, {"PE", SharedCode::CreateSerial("1.5" + password + name)}});
    }

    // Declared before the service, so that the folder exists when the database is created and is
    // removed after the service is gone.
    drive::TemporaryFolder m_Folder;
    service::Service m_Service{m_Folder.Path() / "service.db", {.passwords = {{"Ann", "é🚀"}, {kHostileName, "x"}}}};
};

TEST_F(ServiceTest, SignsInOnlyWithTheMembersOwnPassword) {
    EXPECT_EQ(SignIn("Ann", "é🚀"), "Signed in=1");
    EXPECT_EQ(SignIn(kHostileName, "x"), "Signed in=2");
    EXPECT_THAT(SignIn("Ann", "x"), testing::EndsWith("=0"));
    EXPECT_THAT(SignIn("' OR '1'='1", ""), testing::EndsWith("=0"));
}

TEST_F(ServiceTest, AddsUpStatisticsAndKeepsTheBestOfEachMission) {
    Post({{"act", "US"}, {"uid", 1}, {"data", "1500|12|1|1|0|95.25|3|820|40|5|2|30|1|2|"}, {"msdata", "1005=1500|"}});
    // Added to the post before it: score 1500 + 500 = 2000, kills 12 + 1 = 13, time 95.25 + 5 =
    // 100.25, reported as 100. The mission keeps the better score, 1500.
    Post({{"act", "US"}, {"uid", 1}, {"data", "500|1|0|0|0|5|0|0|0|0|0|0|0|0|"}, {"msdata", "1005=500|"}});
    Post({{"act", "US"}, {"uid", 2}, {"data", "1.234568E+07|0|0|0|0|0|0|0|0|0|0|0|0|0|"}, {"msdata", ""}});
    // A score beyond 32 bits, whose limit is 4294967295.
    Post({{"act", "UMS"}, {"uid", 2}, {"msdata", "10000=5000000000"}});

    const auto board = engine::XmlNode::Parse(Post({{"act", "GetLB"}, {"range", 2}, {"Rows", 10}})).Children();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].Attribute("UserName"), kHostileName);
    // The exponent form 1.234568E+07 comes back as a whole number, and puts this member ahead of
    // the other's 2000.
    EXPECT_EQ(board[0].Attribute("score"), "12345680");
    EXPECT_THAT(Post({{"act", "GetLB"}, {"uid", 1}}),
                HasSubstr(R"(kills="13" score="2000" shardsCollected="30" shardsLost="1" timePlayedInSeconds="100")"));
    EXPECT_THAT(Post({{"act", "GetLBMS"}, {"mn", 1005}}), AllOf(HasSubstr(R"(Score="1500")"), Not(HasSubstr("10000"))));
    EXPECT_THAT(Post({{"act", "GetLBMS"}, {"mn", 0}}), HasSubstr(R"(Score="5000000000")"));
}

TEST_F(ServiceTest, RefusesBadRequestsAndKeepsNothingOfThem) {
    const Fields kBad[] = {
        {{"act", "Unknown"}},
        {{"act", "GetAppVersion"}, {"newhash", "1"}},
        {{"act", "GetLB"}, {"uid", "1 OR 1"}},
        {{"act", "GetLB"}, {"range", 3}},
        {{"act", "GetMemberDevices"}, {"uid", 99}},
        {{"act", "SaveGameData"}, {"data", "<unclosed>"}},
        {{"act", "SaveGameData"}, {"data", "%4"}},
        {{"act", "RestoreMemberDevice"}, {"mdid", 1}},
        {{"act", "US"}, {"uid", 1}, {"data", "1|2|"}, {"msdata", ""}},
        {{"act", "US"}, {"uid", 1}, {"data", "1|1|1|1|1|1|1|1|1|1|1|1|1|1|"}, {"msdata", "5=oops|"}},
    };
    for (const Fields& fields : kBad) EXPECT_THROW(Post(fields), service::BadRequest) << HttpQueue::EncodeForm(fields);
    // The last bad request has fourteen good numbers and a bad mission score, so an empty board
    // shows that the numbers were not stored ahead of the failure.
    EXPECT_EQ(Post({{"act", "GetLB"}}), "<Leaderboard/>");
}

TEST_F(ServiceTest, GivesACloudCopyOnceAndOnlyToADeviceWithoutSaves) {
    const Fields upload{{"act", "SaveGameData"}, {"data", SharedCode::EscapeUrl(R"(<Profiles a="1 + 1%"/>)")}};
    Post(upload);
    // A forced request gets nothing here and does not use up the copy, which the next request
    // still receives.
    EXPECT_EQ(Post({{"act", "GetGameSaveData"}, {"forced", 1}}), "");
    EXPECT_EQ(Post({{"act", "GetGameSaveData"}, {"forced", 0}}), R"(<Profiles a="1 + 1%"/>)");
    Post(upload);
    EXPECT_EQ(Post({{"act", "GetGameSaveData"}, {"forced", 0}}), "");
}

TEST_F(ServiceTest, AMemberRegistersFiveDevicesAtMost) {
    for (int device = 1; device <= 6; ++device)
        EXPECT_EQ(Post({{"act", "SaveMemberDevice"}, {"uid", 1}, {"did", device}}), device <= 5 ? "True" : "False");
}

TEST(RunningService, AnswersABadRequestWithStatus400) {
    // Outlives the session, being declared first, and must fill in the options before the session
    // is made from them.
    const drive::StandIn service({});
    drive::SessionOptions options;
    service.Connect(options);
    const drive::Session game(options);
    const std::string url = SharedCode::ServiceUrl_Data();
    EXPECT_EQ(engine::Http::Send({.url = url + "?act=GetLB&Rows=3&gid=9"}).text, "<Leaderboard/>");
    EXPECT_THAT(engine::Http::Send({.url = url + "?act=CreateInstallID"}).error, HasSubstr("400"));
    EXPECT_THAT(engine::Http::Send({.url = url, .form = "rubbish"}).error, HasSubstr("400"));
}

}  // namespace
