/*
 * Checks how stored profiles are read and how the title's menus act on them, opening the real
 * title scene where a test needs it. Profiles are put in place first, by CreateSave or by
 * overwriting the stored document with XML, because OpenTitle starts on the map or on the splash
 * depending on them. Choose and State then drive and observe the menu. Two difficulties are
 * checked separately: the one of the save in use and the highest one unlocked.
 */
#include "frontend/TitleTest.h"

#include <limits>

#include "core/saves/Profiles.h"
#include "frontend/title/AdvanceDifficultyMessage.h"
#include "frontend/title/AutoPlayShip.h"
#include "frontend/title/DifficultySelectionBar.h"

using namespace engine;
using SharedCode::PlayerInfo;

TEST_F(TitleTest, TheDetailsOfASaveAreWhatItStoresOrTheDefaults) {
    // The values come back as one string with a line for each detail, so their order is checked
    // too. Ten units of Perks_Aptitude bring the shard goal from 100 down to 50, and 3725 seconds
    // are 1 hour, 2 minutes and 5 seconds. An unknown difficulty, a negative time and a negative
    // mission read as the defaults, and the call still succeeds.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<SaveGame Difficulty="Nightmare"/>)", "Casual\n0\n0\n0\n0\n0\nNone\n0\n00:00:00"},
        {R"(<SaveGame Difficulty="Hard"><PlayerInfo><m_Level>12</m_Level><m_Shards>30</m_Shards>
            <m_ShardsGoal>100</m_ShardsGoal><m_WeaponSkills><Perks_Aptitude>10</Perks_Aptitude></m_WeaponSkills>
            <m_TotalKills>1234</m_TotalKills><m_HighestMissionCompleted>9</m_HighestMissionCompleted>
            <m_TotalPlaytime>3725</m_TotalPlaytime></PlayerInfo></SaveGame>)",
         "Hard\n12\n30 / 50\n0\n1,234\n0\nMission 9\n0\n01:02:05"},
        {R"(<SaveGame><PlayerInfo><m_TotalPlaytime>-5</m_TotalPlaytime>
            <m_HighestMissionCompleted>-1</m_HighestMissionCompleted></PlayerInfo></SaveGame>)",
         "Casual\n0\n0\n0\n0\n0\nNone\n0\n00:00:00"},
    };
    for (const auto& [save, expected] : cases) {
        std::string labels, values;
        EXPECT_TRUE(SplashGUIMenus::GetSaveGameDetails(XmlNode::Parse(save), labels, values));
        EXPECT_EQ(values, expected);
    }
}

TEST(PlayTime, IsInWholeSecondsAndNeverBelowZero) {
    // Fractions are cut off, not rounded: 59.6 stays at 59 seconds instead of carrying into a
    // minute. Infinity and NaN have no whole number of seconds and read as zero, like a negative
    // time.
    const std::pair<float, const char*> cases[] = {{3725.f, "01:02:05"},
                                                   {36000.f, "10:00:00"},
                                                   {59.6f, "00:00:59"},
                                                   {9.4f, "00:00:09"},
                                                   {-5.f, "00:00:00"},
                                                   {std::numeric_limits<float>::infinity(), "00:00:00"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "00:00:00"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(SaveSlots::FormatPlayTime(seconds), expected) << seconds;
}

TEST_F(TitleTest, ADataClearClosesTheMapAndEmptiesTheList) {
    drive::CreateSave({.completed = 3});
    OpenTitle();
    ASSERT_EQ(State(), MenuState::MissionSelect);
    // The data goes while the map is open on it, so the menu has to notice within two frames and
    // fall back to the list.
    PlayerInfo::ClearData();
    RunFrames(2);
    EXPECT_TRUE(Shows("SAVED GAMES"));
    EXPECT_FALSE(Shows("Save 1"));
}

TEST_F(TitleTest, AfterARestoreOnlyASaveThatStillExistsIsReopened) {
    drive::CreateSave({});
    // The restored document still has the ID of the save in use, 1, so the title opens on the map
    // with the restored difficulty. The later document holds just ID 7, so nothing matches and the
    // title stays on the splash.
    PlayerInfo::Overwrite(R"(<Profiles><Profile><SaveGame ID="1" Difficulty="Hard"/></Profile></Profiles>)");
    OpenTitle();
    EXPECT_EQ(State(), MenuState::MissionSelect);
    EXPECT_EQ(SaveSlots::mCurrentDifficulty, Difficulty::Hard);

    PlayerInfo::Overwrite(R"(<Profiles><Profile><SaveGame ID="7"/></Profile></Profiles>)");
    OpenTitle();
    EXPECT_EQ(State(), MenuState::Splash);
}

TEST_F(TitleTest, OnlyASaveWithAProperIdLoadsAndAnUnknownDifficultyIsEasy) {
    PlayerInfo::Overwrite(R"(<Profiles><Profile><SaveGame ID="x" CaptionID="1"/><SaveGame ID="0" CaptionID="2"/>
                             <SaveGame ID="+3" CaptionID="3"/><SaveGame ID="7" Difficulty="Length"/></Profile></Profiles>)");
    OpenTitle();
    // This tap takes the title from the splash to the list of saves.
    Tap(Vec2(10.f, 10.f));
    RunFrames();
    for (const char* caption : {"Save 1", "Save 2", "Save 3"}) {
        Choose(caption);
        Choose("Load");
        EXPECT_EQ(State(), MenuState::SavedGames) << caption;
    }
    // ID 7 has no CaptionID and is listed one above its ID.
    Choose("Save 8");
    Choose("Load");
    EXPECT_EQ(State(), MenuState::MissionSelect);
    EXPECT_EQ(SaveSlots::mCurrentDifficulty, Difficulty::Easy);
}

TEST_F(TitleTest, TheUnlockedDifficultyIsEasyUnlessItIsNamedAndOnlyEverRises) {
    using enum Difficulty;
    EXPECT_EQ(DifficultySelectionBar::GetMaxAccessibleDifficulty(), Easy);
    DifficultySelectionBar::SetMaxDifficulty(Hard);
    EXPECT_EQ(DifficultySelectionBar::GetMaxAccessibleDifficulty(), Easy) << "there is no profile to keep it";

    StartNewSave();
    // Stored, read as, then raised to, read after.
    const std::tuple<const char*, Difficulty, Difficulty, Difficulty> cases[] = {
        {"Nightmare", Easy, Normal, Normal}, {"Length", Easy, Easy, Easy}, {"Hard", Hard, Normal, Hard}};
    for (const auto& [stored, read, raised, after] : cases) {
        // Writing the attribute directly gives each case its own starting point. "Nightmare"
        // counts as Easy and so rises to Normal, while a stored Hard outlasts the attempt to set
        // Normal.
        Profiles::SetRootAttribute("maxDifficulty", stored);
        EXPECT_EQ(DifficultySelectionBar::GetMaxAccessibleDifficulty(), read) << stored;
        DifficultySelectionBar::SetMaxDifficulty(raised);
        EXPECT_EQ(DifficultySelectionBar::GetMaxAccessibleDifficulty(), after) << stored;
    }
}

TEST_F(TitleTest, AdvancingAfterTheCampaignUnlocksAndRestartsOnTheNextDifficulty) {
    drive::CreateSave({.difficulty = Difficulty::Normal, .completed = 80});
    Start();
    // A bare scene with one camera holds the bar and the message, so the later arrival at
    // "SpaceSplash" can come just from the confirmed buttons.
    Build("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {mask: [Default]}}}");
    Instantiate(*LoadTemplate("Title/DifficultyBar"));
    Instantiate(*LoadTemplate("Title/AdvanceDifficultyMessage"));
    RunFrames();
    AdvanceDifficultyMessage::mSelf->Show();
    ASSERT_TRUE(ComesToShow("difficulty level \"2\""));
    for (const char* button : {"Advance", "OK", "Yes"}) Choose(button);

    EXPECT_TRUE(RunUntil([] { return SceneName() == "SpaceSplash"; }));
    EXPECT_EQ(DifficultySelectionBar::GetMaxAccessibleDifficulty(), Difficulty::Hard);
    EXPECT_EQ(SaveSlots::mCurrentDifficulty, Difficulty::Hard);
    // The save had 80 missions completed; 0 here shows that the next difficulty starts from the
    // beginning.
    EXPECT_EQ(PlayerInfo::GetHighestMissionCompleted(), 0);
}

TEST_F(TitleTest, TheTitleShipTiltsAndLevelsOut) {
    Object& ship = Build("{components: {AutoPlayShip: {m_RollAxis: [1, 0, 0]}}}");
    ship.Get<AutoPlayShip>()->TiltLeft();
    // The tilt is still at 45 degrees after 1.8 seconds, and one second later the ship is level
    // again without another call.
    RunSeconds(1.8f);
    EXPECT_NEAR(ship.EulerAngles().x, 45.f, 0.5f);
    RunSeconds(1.f);
    EXPECT_NEAR(Angle(ship.Up(), kUp), 0.f, 0.1f);
}
