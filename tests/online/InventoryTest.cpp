/*
 * Checks the counters kept for each member and the stock of add-ins, with their storage read back
 * as text. Both aliases name the same fixture, so the two groups of tests differ in name and not
 * in setup. The tests change static state through sign-ins, uses, checkpoints and saves, then
 * compare the values in memory or the stored strings. The order of those calls is what is tested:
 * a value belongs to the member, checkpoint or save that was current when it was recorded.
 */
#include "core/saves/Profiles.h"
#include "core/shared/Prefs.h"
#include "engine/platform/Preferences.h"
#include "online/addins/AddIns.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "support/CoreTest.h"

using namespace engine;
using namespace SharedCode;
using enum AddInType;
using testing::HasSubstr;
using testing::Not;

namespace {

using Statistics = CoreTest;
using Inventory = CoreTest;

float Counter(StatType type) {
    return LeaderBoardStats::Values()[type];
}

TEST_F(Statistics, EachMemberKeepsTheirOwn) {
    LeaderBoardStats::IncrementValue(StatType::kills, 99.f);
    Profiles::SignInUserID(42, "Ada");
    // The 99 kills counted before anyone signed in must not pass to the member who signs in.
    EXPECT_FALSE(LeaderBoardStats::WaitingToUpload());
    LeaderBoardStats::IncrementValue(StatType::kills, 12.f);
    SaveSlots::mCurrentDifficulty = Difficulty::Hard;
    // Hard adds 2000 to the mission number, so 5 becomes 2005. The lower 800 leaves 900 standing,
    // and the zero score for mission 6 makes no entry.
    for (const auto& [mission, score] : {std::pair{5, 900}, {5, 800}, {6, 0}, {1, 30}})
        LeaderBoardStats::SetMissionHighScore(mission, score);

    Profiles::SignOutUser();
    Profiles::SignInUserID(77, "Bo");
    EXPECT_FALSE(LeaderBoardStats::WaitingToUpload());
    Profiles::SignInUserID(42, "Ada");
    EXPECT_EQ(LeaderBoardStats::StatData(), "0|12|0|0|0|0|0|0|0|0|0|0|0|0|");
    EXPECT_EQ(LeaderBoardStats::MissionScoreData(), "2005=900|2001=30|");
}

TEST_F(Statistics, AnAbandonedMissionCountsOnlyItsTime) {
    Profiles::SignInUserID(42, "Ada");
    // The first pass saves 5 kills and 30.25 seconds. The second is aborted, which takes its kills
    // back but keeps its time, so 60.5 seconds remain.
    for (const bool completed : {true, false}) {
        LeaderBoardStats::IncrementValue(StatType::kills, 5.f);
        LeaderBoardStats::IncrementValue(StatType::timePlayedInSeconds, 30.25f);
        completed ? LeaderBoardStats::SaveToDisk() : LeaderBoardStats::ResetMissionAborted();
    }
    EXPECT_EQ(Counter(StatType::kills), 5.f);
    EXPECT_EQ(Counter(StatType::timePlayedInSeconds), 60.5f);
}

TEST_F(Statistics, ADamagedDocumentIsReportedAndDroppedOnlyIfItParses) {
    Start();
    // The first document does not parse and stays stored as it was. The second parses but names a
    // mission twice, so its key is emptied. Each is reported once.
    Prefs_WriteString("LeaderBoardStats_1", "<Stats><kills>");
    Prefs_WriteString("LeaderBoardStats_2", "<Stats><Mission_5>1</Mission_5><Mission_5>2</Mission_5></Stats>");
    Profiles::SignInUserID(1, "Ada");
    Profiles::SignInUserID(2, "Bo");
    EXPECT_EQ(Sent("SaveGameError").size(), 2u);
    EXPECT_EQ(Prefs_ReadString("LeaderBoardStats_1"), "<Stats><kills>");
    EXPECT_EQ(Prefs_ReadString("LeaderBoardStats_2"), "");
}

TEST_F(Inventory, ADeviceStartsWithThreeSkillResetsAndEveryPermanentAddIn) {
    std::vector<int> counts;
    counts.reserve(kEnumValues<AddInType>.size());
    for (const AddInType type : kEnumValues<AddInType>) counts.push_back(AddIns::GetPurchasedAddins(type));
    EXPECT_THAT(counts, testing::ElementsAre(0, 0, 0, 0, 3, 1, 1, 1, 0, 1));

    // Stored text that cannot be read leaves a count of zero; the three starting resets are not
    // handed out again.
    Prefs().SetString("AddIns_All", "damaged");
    EXPECT_FALSE(AddIns::Load(true));
    EXPECT_EQ(AddIns::GetPurchasedAddins(skillreset), 0);
}

TEST_F(Inventory, AUseFollowsCheckpointsAndCountsForGoodOnlyOnceSaved) {
    StartNewSave();
    // Of the 3 resets one is used before the checkpoint and one after it. Going back returns the
    // second, which leaves 2. After the save, the use of 2 is undone by the mission reset, yet its
    // entry stays in the event log.
    AddIns::UseAddIn(skillreset, 1);
    AddIns::CheckpointReached();
    AddIns::UseAddIn(skillreset, 1);
    AddIns::ResetToCheckpoint();
    EXPECT_EQ(AddIns::GetPurchasedAddins(skillreset), 2);
    LevelManager::mPlayerInfo->Save(false);
    AddIns::UseAddIn(skillreset, 2);
    AddIns::ResetToMission();
    EXPECT_EQ(AddIns::GetPurchasedAddins(skillreset), 2);
    EXPECT_THAT(Prefs_ReadString("AddIns_Events"), HasSubstr(R"(Process="UseAddIn" Result="skillreset += 2")"));
}

TEST_F(Inventory, ADeletedSaveGameGivesItsUsesBackForGood) {
    // The two saves use up all 3 resets. Deleting the first gives its 2 back, and neither the
    // other record's save nor a reload may take them away again.
    for (const int uses : {2, 1}) {
        PlayerInfo& record = StartNewSave();
        AddIns::UseAddIn(skillreset, uses);
        record.Save(false);
    }
    SaveSlots::DeleteSaveGame("1");
    LevelManager::mPlayerInfo->Save(false);
    AddIns::Load(true);
    EXPECT_EQ(AddIns::GetPurchasedAddins(skillreset), 2);
    SaveSlots::DeleteSaveGame("2");
    EXPECT_THAT(Prefs_ReadString("AddIns_Used"), Not(HasSubstr("SG_")));
}

TEST_F(Inventory, AnIdThatIsNoElementNameGetsNoSlot) {
    // Each of the three ids costs one reset, and the reload still finds 0 of 3. The uses count,
    // but no slot is written under an id that could not name an XML element.
    for (const char* id : {"", "1/../skillreset", "a b"}) {
        SaveSlots::mCurrentSaveGameID = id;
        AddIns::UseAddIn(skillreset, 1);
        AddIns::Save_ProfileUsed();
    }
    AddIns::Load(true);
    EXPECT_EQ(AddIns::GetPurchasedAddins(skillreset), 0);
    EXPECT_THAT(Prefs_ReadString("AddIns_Used"), Not(HasSubstr("SG_")));
}

}  // namespace
