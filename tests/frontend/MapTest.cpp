/*
 * Plays the mission map as a player would: a save with some missions completed is opened through
 * the title, then tiles, buttons and drags are tried while the ship, the selection and the texts
 * on screen are checked. Choosing a tile sends the ship towards it, and a mission can be started
 * once the ship has come to rest there. Missions count from 1 and tiles from 0, which the
 * fixture's helpers convert. Answers of the score service are set up ahead of the step that asks
 * for them.
 */
#include <fmt/core.h>

#include "core/saves/Profiles.h"
#include "core/shared/Prefs.h"
#include "drive/pilot/Shopping.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "frontend/TitleTest.h"
#include "frontend/map/MissionMapMessage.h"
#include "frontend/map/MissionTreeHUD.h"
#include "frontend/map/MissionTreeTile.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/map/ShipControl.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class MapTest : public TitleTest {
protected:
    // The save and its selection have to be stored before the title opens, as the map picks its
    // tile from them. One mission more than `completed` is open, so 5 opens the sixth.
    void OpenMap(int completed, int selected = 1) {
        drive::CreateSave({.completed = completed});
        MissionTreeTileSpawner::SaveSelectedMission(selected);
        OpenTitle();
    }

    static MissionTreeTile& Tile(int mission) { return *MissionTreeTileSpawner::TileAt(mission - 1); }
    static Object& Ship() { return ShipControl::mSelf->Owner(); }
    static int Selected() { return ShipControl::mSelf->m_SelectedTileIndex + 1; }
    static bool CanStart() { return MissionTreeHUD::mSelf->m_Button_Start->IsEnabled(); }
    static float DistanceTo(int mission) { return Distance(Ship().Position(), Tile(mission).Owner().Position()); }
    // Gives the ship up to 30 seconds to come within 0.1 of the tile, and returns false if it does
    // not.
    bool ComesToRestOn(int mission) {
        return RunUntil([&] { return DistanceTo(mission) <= 0.1f; }, 30.f);
    }
};

// Builds an answer of the score service with one entry for each tuple; member 5 goes by the name
// P5.
std::string MissionScores(std::initializer_list<std::tuple<int, int, int>> missionMemberAndScore) {
    std::string entries;
    for (const auto& [mission, member, score] : missionMemberAndScore) {
        entries += fmt::format(R"(<Entry MissionNumber="{0}" UserAccountID="{1}" UserName="P{1}" Score="{2}"/>)",
                               mission, member, score);
    }
    return "<r><topPlayers>" + entries + "</topPlayers></r>";
}

}  // namespace

TEST_F(MapTest, OpenMissionsLieOnTheSpiralWithAPathThroughThem) {
    OpenMap(5, 40);
    EXPECT_TRUE(Tile(6).Owner().IsActive());
    EXPECT_FALSE(Tile(7).Owner().IsActive());
    EXPECT_EQ(FindByName("Path")->Get<LineRenderer>()->PointCount(), 6);
    EXPECT_EQ(Selected(), 6) << "a stored selection that is locked gives way to the highest open one";

    EXPECT_LT(Distance(Tile(1).Owner().Position(), Vec3(-10.f, 0.f, 0.f)), 0.001f);
    EXPECT_NEAR(Length(Tile(81).Owner().Position()), 50.f, 0.001f);
    EXPECT_NEAR(Angle(Tile(80).Owner().Position(), Tile(81).Owner().Position()), 45.f / 4.f, 0.01f);
}

TEST_F(MapTest, IconsTellTheKindOfAMissionOnceItIsCompleted) {
    OpenMap(60);
    // With 60 missions completed, mission 61 is open but not yet completed, so it still has the
    // Locked icon.
    const std::pair<int, const char*> icons[] = {
        {4, "Henchmen"}, {5, "Sequence"}, {10, "Boss"}, {51, "Locked"}, {61, "Locked"}};
    for (const auto& [mission, icon] : icons) EXPECT_THAT(Tile(mission).AtlasSprite(), HasSubstr(icon)) << mission;
}

TEST_F(MapTest, TheShipReachesEveryTileAndOnlyThenAllowsAStart) {
    OpenMap(80);
    for (int step = 1; step <= 81; ++step) {
        // 37 and 81 share no factor, so the 81 steps visit each mission once, in long jumps across
        // the spiral: 38, 75, 31 and so on, ending with 1.
        const int mission = step * 37 % 81 + 1;
        MissionTreeTileSpawner::mSelf->SetSelectedTileByMission(mission);
        RunFrames();
        EXPECT_FALSE(CanStart());
        ASSERT_TRUE(ComesToRestOn(mission)) << mission;
        EXPECT_TRUE(CanStart());
        EXPECT_EQ(Shows("COMPLETE CAMPAIGN"), mission == 81);
    }
}

TEST_F(MapTest, ADragDuringTheApproachDoesNotSendTheShipOffForEver) {
    OpenMap(80);
    MissionTreeTileSpawner::mSelf->SetSelectedTileByMission(70);
    RunFrames();
    // The finger is down before the ship gets near, so that the drag can carry it away again on
    // the last stretch of its approach.
    Press({300.f, 715.f});
    ASSERT_TRUE(RunUntil([] { return DistanceTo(70) < 1.f; }));
    Drag({1000.f, 715.f}, 1.5f);
    ASSERT_GT(DistanceTo(70), 1.f);
    Release();
    EXPECT_TRUE(ComesToRestOn(70));
}

TEST_F(MapTest, ADragTurnsTheShipLikeAWheelAndHoldsOffTapsOnTiles) {
    OpenMap(1);
    // Ten moves of 5 to the left turn the ship by 20 degrees, in opposite directions at the two
    // heights, as when a wheel is pulled at its top and at its bottom.
    for (const auto& [y, turn] : {std::pair(600.f, -20.f), std::pair(130.f, 20.f)}) {
        const Vec3 before = Ship().Forward();
        Press({300.f, y});
        RunFrames();
        for (int step = 1; step <= 10; ++step) {
            MoveTo({300.f - 5.f * static_cast<float>(step), y});
            RunFrames();
        }
        Release();
        RunFrames();
        EXPECT_NEAR(Angle(AngleAxis(turn, kForward) * before, Ship().Forward()), 0.f, 0.1f) << y;
    }
    // A tap straight after the drag is ignored; the same tap one second later selects the tile.
    Tap(Tile(2).Owner());
    EXPECT_EQ(Selected(), 1);
    RunSeconds(1.f);
    Tap(Tile(2).Owner());
    EXPECT_EQ(Selected(), 2);
}

TEST_F(MapTest, TheHelpPageShieldsTheMap) {
    OpenMap(1);
    Choose("Help");
    // The help page is open, so this must not start the mission, nor may the tap after it reach
    // the tile.
    Choose("START MISSION");
    Tap(Tile(2).Owner());
    Choose("Close Help");
    EXPECT_EQ(State(), MenuState::MissionSelect);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(MapTest, TheButtonsUnderTheHubsDoneIgnoreADoubleTapOnIt) {
    OpenMap(1);
    for (const char* button : {"Help", "Back"}) {
        drive::OpenHub(*this);
        drive::CloseHub(*this);
        // Comes right after the hub was closed, where the second half of a double tap would land,
        // so the map must stay. After half a second Back works again.
        Choose(button);
        ASSERT_TRUE(SplashGUIMenus::IsMapInUse()) << button;
    }
    RunSeconds(0.5f);
    Choose("Back");
    EXPECT_EQ(State(), MenuState::SavedGames);
}

TEST_F(MapTest, ThePanelListsTheRowsOfTheKindOfMissionAndForgetsThemWithTheSave) {
    // Becomes Save 1, with nothing completed. OpenMap then adds a second save, whose rows must be
    // gone once Save 1 is loaded.
    drive::CreateSave({});
    OpenMap(10, 10);
    ASSERT_TRUE(ComesToShow("PERSONAL BEST: Score: N/A Damage: N/A Time: N/A Shards: N/A"));
    MissionTreeTileSpawner::mSelf->SetSelectedTileByMission(5);
    ASSERT_TRUE(ComesToShow("PERSONAL BEST: Damage: N/A"));
    MissionTreeTileSpawner::mSelf->SetSelectedTileByMission(1);
    ASSERT_TRUE(ComesToShow("Kills:"));

    for (const char* button : {"Back", "Save 1", "Load"}) Choose(button);
    RunSeconds(3.f);
    EXPECT_TRUE(Shows("MISSION 01"));
    EXPECT_FALSE(Shows("PERSONAL BEST"));
}

TEST_F(MapTest, AStoredSelectionThatIsNoMissionOpensTheSaveOnTheFirst) {
    drive::CreateSave({});
    // The key holds the id of the current save, so this has to come before OpenMap creates another
    // one with 40 as its selection.
    SharedCode::Prefs_WriteString("lastMissionSelected_" + SaveSlots::mCurrentSaveGameID, "none");
    OpenMap(40, 40);
    for (const char* button : {"Back", "Save 1", "Load"}) Choose(button);
    EXPECT_EQ(Selected(), 1);
    ASSERT_TRUE(ComesToRestOn(1));
    EXPECT_TRUE(Shows("MISSION 01"));
}

TEST_F(MapTest, ThePanelsPlateIsAsHighAsItsTexts) {
    Answer("GetLBMS", MissionScores({{1, 1, 50}, {1, 2, 40}, {1, 3, 30}, {1, 4, 20}, {1, 5, 10}}));
    OpenMap(1);
    ASSERT_TRUE(ComesToShow("5: P5"));
    const auto part = [&](const std::string& name) { return FindObject("Face/Card/" + name); };
    // The text is a heading and five scores, six lines in all, so its lower end lies six text
    // sizes below its top.
    const float lastLine = part("TopScores")->LocalPosition().y - 6.f * part("TopScores")->Get<TextMesh>()->Size();
    EXPECT_NEAR(-part("Body")->LocalScale().y, lastLine, 0.01f);

    Choose("MISSION 2");
    ASSERT_TRUE(ComesToShow("MISSION 02"));
    EXPECT_FALSE(part("Body")->Get<MeshRenderer>()->IsEnabled()) << "there is nothing but the title";
}

TEST_F(MapTest, AMessageStaysForTwoSecondsBetweenItsFades) {
    OpenMap(0);
    MissionMapMessage::mSelf->Show("Welcome back");
    // Two seconds and the fades add up to between 2.8 and 3.2 seconds, so the message is still
    // active at the first check and gone at the second.
    RunSeconds(2.8f);
    EXPECT_TRUE(MissionMapMessage::mSelf->Owner().IsActive());
    RunSeconds(0.4f);
    EXPECT_FALSE(MissionMapMessage::mSelf->Owner().IsActive());
}

TEST_F(MapTest, TheTopPlayersComeFromTheServiceForTheChosenPeriod) {
    std::string rows = R"(<p UserName="Ada" score="1234567"/><p UserName="Bo"/>)";
    rows += R"(<p UserName="Maximiliana_of_the_Outer_Rim" score="5"/>)";
    // Makes twelve rows in all, of which the panel shows ten. Bo's row has no score and counts as
    // 0.
    for (int i = 4; i <= 12; ++i) rows += R"(<p UserName="Cy" score="5"/>)";
    Answer("GetLB", "<r>" + rows + "</r>");
    Answer("GetLBMS", MissionScores({{1, 8, 4000}}));
    Profiles::SignInUserID(7, "Ada");
    OpenMap(0);
    EXPECT_TRUE(Shows("#1 Ada #2 Bo"));
    EXPECT_TRUE(Shows("#3 Maximiliana") && Shows("... #4 Cy")) << "a long name stops short of its score";
    EXPECT_TRUE(Shows("1,234,567 0 5"));
    EXPECT_TRUE(Shows("#10"));
    EXPECT_FALSE(Shows("#11"));
    EXPECT_TRUE(Shows("Signed in as: Ada Score: 1,234,567"));
    EXPECT_TRUE(ComesToShow("TOP SCORES: 1: P8 4,000"));

    // An answer that cannot be parsed must show as an empty list. The request for the weekly
    // scores carries a range of 2.
    Answer("GetLB", "<broken");
    Choose("Weekly");
    EXPECT_THAT(Sent("GetLB"), testing::Contains(testing::Contains(testing::Pair("range", "2"))));
    EXPECT_TRUE(Shows("No Scores Found..."));

    Choose("Signed in as");
    Choose("Sign Out");
    EXPECT_EQ(Profiles::GetUserID(), 0);
    EXPECT_TRUE(Shows("Join"));
}

TEST_F(MapTest, TheSummaryRanksThisRunAmongTheCachedScoresOfItsDifficulty) {
    drive::CreateSave({.difficulty = Difficulty::Normal});
    EXPECT_EQ(MissionTreeTileHUD::GetTopScoresForMission(3), "");

    Profiles::SignInUserID(7, "Ada");
    // On Normal, mission 3 has the number 1003, so the 9999 listed under plain 3 must not appear.
    // The rows are out of order on purpose of the ranking, and with six members the lowest, P1
    // with 100, drops off the list of five.
    MissionTreeTileHUD::CacheMissionTopScores(MissionScores({{3, 9, 9999},
                                                             {1003, 1, 100},
                                                             {1003, 7, 900},
                                                             {1003, 2, 1000},
                                                             {1003, 3, 300},
                                                             {1003, 4, 400},
                                                             {1003, 5, 500}}));
    LevelManager::mSceneInfo = std::make_unique<SharedCode::SceneInfo>();
    const std::string rest = "3:  P5    500\n\n4:  P4    400\n\n5:  P3    300\n\n";
    // Member 7 is signed in as Ada, and this run's 1200 replaces her cached 900, which puts her
    // first.
    LevelManager::mSceneInfo->m_Score = 1200;
    EXPECT_EQ(MissionTreeTileHUD::GetTopScoresForMission(3), "1:  Ada    1,200\n\n2:  P2    1,000\n\n" + rest);
    // 700 is below her cached 900, so the better score stays and she ranks second behind P2.
    LevelManager::mSceneInfo->m_Score = 700;
    EXPECT_EQ(MissionTreeTileHUD::GetTopScoresForMission(3), "1:  P2    1,000\n\n2:  Ada    900\n\n" + rest);
}
