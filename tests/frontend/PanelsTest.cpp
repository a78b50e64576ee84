#include "core/ScreenFade.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "frontend/panels/MissionControlBG.h"
#include "frontend/panels/MissionSummary.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "player/ShipType.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class PanelsTest : public GameTest {
protected:
    void OpenMission(int mission) {
        drive::OpenMission(*this, mission);
        ASSERT_TRUE(RunUntil([&] { return !ScreenFade::IsFading() && Shows("UPGRADES"); }));
    }

    static bool AskForTip() {
        return TutorialMessages::PlayMessageIfIncomplete(TutorialMessages::MessageType::ShardGoals);
    }
};

}  // namespace

TEST_F(PanelsTest, TheViewerChoosesTheShipAndShowsFreshFiguresAfterTheHub) {
    drive::CreateSave({.ship = ShipType::Devastator});
    OpenMission(1);
    EXPECT_TRUE(FindObject("Viewer/Devastator"));
    TapText("Next");
    EXPECT_EQ(LevelManager::mPlayerInfo->m_ShipType, ShipType::Assault);
    EXPECT_FALSE(FindObject("Viewer/Devastator"));
    EXPECT_TRUE(Shows("HULL: 50 HP"));

    MissionControlBG::mSelf->Hide();
    LevelManager::mPlayerInfo->m_WeaponSkills[ShipType::Assault][SkillType::Perks_Durability] = 2;
    MissionControlBG::mSelf->Owner().SetActive(true);
    RunFrames();
    EXPECT_TRUE(Shows("HULL: 60 HP"));
}

TEST_F(PanelsTest, TheTipsPlayOnceAndOnlyInTheFirstMissionOnEasy) {
    drive::CreateSave({.difficulty = Difficulty::Normal, .tips = true});
    OpenMission(1);
    EXPECT_FALSE(AskForTip());
    drive::CreateSave({.tips = true});
    OpenMission(2);
    EXPECT_FALSE(AskForTip());

    OpenMission(1);
    drive::StartPlay(*this);
    ASSERT_TRUE(AskForTip());
    ASSERT_TRUE(RunUntil([&] { return Shows("Tip 1 of 2"); }));
    EXPECT_TRUE(PauseButton::mGamePaused);
    TapText("OK");
    TapText("OK");
    EXPECT_TRUE(Shows("Tip 2 of 2")) << "a double tap dismisses only one";
    EXPECT_FALSE(PauseButton::mGamePaused);
    RunSeconds(0.6f);
    TapText("OK");
    EXPECT_FALSE(TutorialMessages::IsVisible());

    OpenMission(1);
    EXPECT_FALSE(AskForTip());
}

TEST_F(PanelsTest, TheSummaryTypesTheRowsOfItsKindOfMissionBeforeItOffersButtons) {
    const std::tuple<int, const char*, const char*> cases[] = {{12, "Shards Collected:", "TOP SCORES"},
                                                               {20, "Mission Time:", "Shards Collected:"},
                                                               {15, "Ship Damage:", "Mission Time:"}};
    drive::CreateSave({});
    OpenMission(1);
    for (const auto& [mission, lastRow, absent] : cases) {
        MissionSpawnManager::mCurrentMission = mission;
        Object& panel = Instantiate(*LoadTemplate("Panels/Summary"));
        MissionSummary::mSelf->Show();
        ASSERT_TRUE(RunUntil([&] { return Shows(lastRow); })) << mission;
        EXPECT_FALSE(Shows("Next Mission"));
        EXPECT_TRUE(RunUntil([&] { return Shows("Next Mission"); }));
        EXPECT_FALSE(Shows(absent)) << mission;
        DestroyNow(panel);
    }
}

namespace {

/// A machine that draws 10 frames a second, and draws every frame as a window does.
class PanelsAtTenFramesASecondTest : public GameTest {
protected:
    PanelsAtTenFramesASecondTest() : GameTest(drive::SessionOptions{.size = {320, 180}, .frameTicks = 6}) {}

    void RunDrawnFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrames();
            Draw();
        }
    }
    /// What play shows: the pause's menus, put away with their cameras, may still be made after play begins.
    bool IsReadingAhead() { return GetEngine().GetGraphics().IsReadingAheadForRunningCameras(); }
    static float PanelAlpha() {
        return MissionControlBG::mSelf->Owner().GetAllInChildren<Renderer>().front()->OwnMaterial()->GetColor().a;
    }
};

}  // namespace

// Where the fade-in ends before what play shows is made ahead, the panel offers Play only once it is, and play begins
// only once what the tap on Play read is made too: the first frame of play makes nothing.
TEST_F(PanelsAtTenFramesASecondTest, ThePanelBeforePlayWaitsForWhatPlayShows) {
    drive::CreateSave({});
    drive::OpenMission(*this, 1);
    Draw();
    // A template read in the last frames of the fade-in stands for what is left to make then, however fast this
    // machine makes the rest.
    bool readLate = false;
    for (int frame = 0; frame < 100 && !Shows("Play"); ++frame) {
        if (!readLate && MissionControlBG::mSelf->Owner().IsActive() && PanelAlpha() > 0.7f)
            readLate = LoadTemplate("Drawing/Explosion");
        RunFrames();
        if (Shows("Play")) EXPECT_FALSE(IsReadingAhead()) << "Play is offered before what play shows is made";
        Draw();
    }
    ASSERT_TRUE(readLate && Shows("Play"));

    const Vec2 play = FindText("Play")->rect.Center();
    Press(play, drive::Finger(0));
    RunDrawnFrames(3);
    Release(drive::Finger(0));
    for (int frame = 0; frame < 100 && !LevelManager::IsPlaying(); ++frame) {
        RunFrames();
        if (LevelManager::IsPlaying()) EXPECT_FALSE(IsReadingAhead()) << "play begins before what Play read is made";
        Draw();
    }
    ASSERT_TRUE(LevelManager::IsPlaying());
    EXPECT_THAT(GetEngine().GetGraphics().Statistics().made, testing::IsEmpty());
}

// The viewer still takes taps while the panel fades out after Play, and the ship it switches to is the one that play
// creates: that one is made before play begins, not in its first frame.
TEST_F(PanelsAtTenFramesASecondTest, AShipChosenWhileThePanelFadesOutIsMadeBeforePlay) {
    drive::CreateSave({});
    drive::OpenMission(*this, 1);
    Draw();
    for (int frame = 0; frame < 100 && !Shows("Play"); ++frame) RunDrawnFrames();
    ASSERT_TRUE(Shows("Play"));
    const Vec2 next = FindText("Next")->rect.Center();
    for (const Vec2 button : {FindText("Play")->rect.Center(), next}) {
        Press(button, drive::Finger(0));
        RunDrawnFrames(3);
        Release(drive::Finger(0));
        RunDrawnFrames();
    }
    ASSERT_FALSE(LevelManager::IsPlaying());
    EXPECT_EQ(LevelManager::mPlayerInfo->m_ShipType, ShipType::Devastator);
    for (int frame = 0; frame < 100 && !LevelManager::IsPlaying(); ++frame) RunDrawnFrames();
    ASSERT_TRUE(LevelManager::IsPlaying());
    EXPECT_THAT(GetEngine().GetGraphics().Statistics().made, testing::IsEmpty());
}
