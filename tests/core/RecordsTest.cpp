/*
 * Checks the arithmetic and copying rules of the mission and player records, and the bounce of two
 * sprites. Most tests fill a record directly, call one method and compare the fields it changed as
 * well as those it must leave alone. Where a test needs the current player's record, StartNewSave
 * supplies it first.
 */
#include "core/records/SceneInfo.h"
#include "core/shared/Geometry.h"
#include "engine/platform/Xml.h"
#include "mission/SpriteBase.h"
#include "support/CoreTest.h"

using namespace engine;
using namespace SharedCode;
using enum SkillType;
using enum ShipType;
using testing::ElementsAre;

namespace {

using Records = CoreTest;

TEST_F(Records, StarsFollowTheGoalsOfEachRow) {
    SceneInfo run;
    run.SetRequirements(300.f, 1, 100, 100, 20000);
    using enum StarRow;
    // For Score, Kills and Shards two stars need 90 percent of the goal and one needs 80: of 20000
    // that is 18000 and 16000. Time and Health count the other way, with one star up to 120
    // seconds over the goal or up to 10 cells lost. The values sit on both sides of these limits.
    const std::tuple<StarRow, float, int> cases[] = {
        {Score, 20000, 3}, {Score, 18000, 2}, {Score, 17999, 1}, {Score, 15999, 0}, {Health, 0, 3}, {Health, 5, 2},
        {Health, 10, 1},   {Health, 11, 0},   {Time, 300, 3},    {Time, 300.5f, 2}, {Time, 420, 1}, {Time, 420.5f, 0},
        {Kills, 90, 2},    {Kills, 80, 1},    {Kills, 79, 0},    {Shards, 90, 2},   {Shards, 80, 1}};
    for (const auto& [row, value, stars] : cases)
        EXPECT_EQ(SceneInfo::GetStarCountForTypeAndValue(row, run.GetStarGoals(row), value), stars)
            << EnumName(row) << value;
}

TEST_F(Records, SummaryRowsShowTheRunBesideItsGoals) {
    StartNewSave();
    SceneInfo run{
        .m_EnemiesKilled = 45, .m_EnemiesMissed = 15, .m_MissionPlayTime_InSeconds = 65.7f, .m_MissionTotalDamage = 58};
    run.SetRequirements(3600.f, 1, 100, 100, 20000);
    const auto row = [&](StarRow type) {
        std::string value;
        std::array<std::string, 3> goals;
        int stars = 0, stored = 0;
        // The XML stands for the stored mission and holds stars for Kills alone, so the other rows
        // report 0 stored stars.
        run.GetMissionStatValuesForRowType(1, type, value, goals, stars, stored,
                                           XmlNode::Parse(R"(<m Kills_Stars="2"/>)"));
        return std::vector{value, goals[0], goals[2], std::to_string(stars), std::to_string(stored)};
    };
    // 45 killed of 45 + 15 gives 75 percent, below the 80 needed for a star.
    EXPECT_THAT(row(StarRow::Kills), ElementsAre("75 %", "100%", "80%", "0", "2"));
    // 65.7 seconds are cut to 01:05, not rounded. The last goal is 3600 + 120 seconds, shown as
    // 62:00 without hours.
    EXPECT_THAT(row(StarRow::Time), ElementsAre("01:05", "60:00", "62:00", "3", "0"));
    // Shown as five whole cells, but judged as the six that it rounds to.
    EXPECT_THAT(row(StarRow::Health), ElementsAre("5 cells", "0", "10", "1", "0"));
}

TEST_F(Records, AZeroDivisorGivesZero) {
    SceneInfo run{.m_PickupsCollected = 3, .m_MissionTotalDamage = 40};
    EXPECT_EQ(run.LootPercentage(), 0);
    EXPECT_EQ(run.PartialKillPercentage(), "-");
    // In the summary test about ten damage made a cell, so 40 would be four cells and two stars.
    // Three stars show that the damage counts as none here.
    EXPECT_EQ(run.GetStarCountForType(StarRow::Health), 3);
}

TEST_F(Records, ACheckpointCopyLeavesTotalsAndRequirementsAlone) {
    PlayerInfo live, atCheckpoint;
    live.m_TotalKills = 50;
    live.m_Level = 9;
    atCheckpoint.m_Level = 8;
    // The copy's own kill total is 0, so copying it as well would wipe the 50.
    atCheckpoint.CopyTo(live);
    EXPECT_EQ(live.m_Level, 8);
    EXPECT_EQ(live.m_TotalKills, 50);

    SceneInfo run{.m_Score = 900, .m_MissionScoreRequirement = 20000};
    const SceneInfo earlier{.m_Score = 100, .m_LastSpawnTimes = {0, 0, 4.f}, .m_Time = 12.5f};
    // The backup goes through XML, so this also checks that times and the spawn list survive being
    // written as text.
    SceneInfo::CreateFromBackup(earlier.GetBackupXML()).CopyTo(run);
    EXPECT_EQ(run.m_Score, 100);
    EXPECT_EQ(run.m_Time, 12.5f);
    EXPECT_EQ(run.m_LastSpawnTimes, earlier.m_LastSpawnTimes);
    EXPECT_EQ(run.m_MissionScoreRequirement, 20000);
}

TEST_F(Records, AptitudeTakesFivePercentAUnitAndAtLeastOneShard) {
    EXPECT_EQ(PlayerInfo::GetShardGoalOffset(100, 0, Assault), 100);
    // Four units take 4 * 5 = 20 percent off 100.
    EXPECT_EQ(PlayerInfo::GetShardGoalOffset(100, 4, Assault), 80);
    // Five percent of 5 is only 0.25, so the minimum of one shard applies and 4 remain.
    EXPECT_EQ(PlayerInfo::GetShardGoalOffset(5, 1, Devastator), 4);
}

TEST_F(Records, ASkillResetRefundsBothShipsAtTheirOwnCosts) {
    PlayerInfo& record = StartNewSave();
    int points = 0, capacity = 0;
    // With nothing allocated there is nothing to refund, and the result says so.
    EXPECT_FALSE(record.DeAllocateAllSkillPoints(points, capacity));
    record.m_WeaponSkills[Assault][Perks_MaxHealth] = record.m_WeaponSkills[Devastator][Perks_MaxHealth] = 3;
    record.m_ExtendedUpgradeCap[Devastator][Perks_Durability] = 2;
    record.m_SpecialWeaponButtonOrders[Devastator][SpecialWeaponType::Flares] = 1;
    EXPECT_TRUE(record.DeAllocateAllSkillPoints(points, capacity));
    // Three levels cost one point each on Assault and two each on Devastator, 9 together.
    EXPECT_EQ(record.m_AttributePoints, 3 * 1 + 3 * 2);
    EXPECT_EQ(record.m_CapacityPoints, 2);
    EXPECT_EQ(record.m_WeaponSkills, PlayerInfo().m_WeaponSkills);
    // -1 marks a weapon without a button; an order left behind would point at a weapon that is no
    // longer owned.
    EXPECT_THAT(record.m_SpecialWeaponButtonOrders[Devastator], testing::Each(-1));
}

TEST_F(Records, OverlappingSpritesBounceApartUnlessTheyShareOnePoint) {
    // Builds a fresh pair for each call, since the bounce changes both directions. The sprites
    // start out heading right and left; a negative otherX puts them past each other.
    const auto directionAfter = [&](float otherX) {
        SpriteBase& left = *Build("components: {SpriteBase: }").Get<SpriteBase>();
        SpriteBase& right = *Build("components: {SpriteBase: }").Get<SpriteBase>();
        right.Owner().SetPosition({otherX, 0, 0});
        left.SetDirection({1, 0, 0});
        right.SetDirection({-1, 0, 0});
        CalculateRepelPhysics(left, right);
        EXPECT_TRUE(Near(left.Direction(), -right.Direction()));
        return left.Direction().x;
    };
    // They approach, so the direction is reversed and halved. At -1 they already part and keep
    // their course, and at 0 there is no line between the centres to bounce along.
    EXPECT_NEAR(directionAfter(1.f), -0.5f, 1e-5f);
    EXPECT_EQ(directionAfter(-1.f), 1.f);
    EXPECT_EQ(directionAfter(0.f), 1.f);
}

}  // namespace
