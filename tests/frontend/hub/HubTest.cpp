/*
 * Drives the hub that covers a paused mission, and the same hub over the title's map, by tapping
 * what a player would tap. Most tests start with Pause and then compare three things: the text on
 * screen, the live save behind Save, and the run's figures behind Record. Units chosen in a skill
 * panel stay pending until Apply writes them to the save, so many checks look at both sides of
 * that step. Panels that the hub does not open here are made from their own templates and
 * initialized by hand.
 */
#include "core/shared/Geometry.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/pilot/Shopping.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/resources/EnumNames.h"
#include "frontend/hub/HelpDialog.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/MenuOverlay.h"
#include "frontend/hub/SpecialWeaponOrderOverlay.h"
#include "frontend/hub/SpecialWeaponOrderTile.h"
#include "frontend/hub/mission/MenuStarRow.h"
#include "frontend/hub/mission/MissionMenu.h"
#include "frontend/hub/mission/PlayerStats.h"
#include "frontend/hub/mission/StatsOverlay.h"
#include "frontend/hub/settings/ControlType.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/ships/SkillTreeShipButton.h"
#include "frontend/skills/ships/SkillTreeShipSelectionDialog.h"
#include "frontend/title/ExitPrompt.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "support/MissionTest.h"
#include "ui/buttons/LightSweepAnimator.h"

using namespace engine;
using drive::RowButton;
using SharedCode::GameOptions;
using testing::ElementsAre;
using testing::IsEmpty;
using enum SkillType;

namespace {

class HubTest : public MissionTest {
protected:
    /// The hub over the first mission, in play.
    void Pause(const drive::SaveSetup& save = {}) {
        // The order matters: the mission reads the save when it opens, and the hub pauses a
        // mission that is already in play.
        drive::CreateSave(save);
        drive::OpenMission(*this, 1);
        drive::StartPlay(*this);
        drive::OpenHub(*this);
    }

    // This opens the skills of the Assault ship, the same ship whose units Units reads, so the two
    // can be used together.
    void OpenCategory(SkillCategory category) { drive::OpenSkillCategory(*this, ShipType::Assault, category); }
    void TapRow(SkillType skill, RowButton button = RowButton::Upgrade, int times = 1) {
        while (times-- > 0) drive::TapSkillRow(*this, skill, button);
    }
    // Tapping the object instead of its caption works for each tab by its type, whatever text it
    // shows.
    void TapTab(InventoryButton::ButtonType tab) { Tap(InventoryButton::mInventoryButtons[tab]->Owner()); }

    // This is the live object the game uses, so a write here is seen by the hub at once. It needs
    // a mission to have been opened first.
    static SharedCode::PlayerInfo& Save() { return *LevelManager::mPlayerInfo; }
    static int Units(SkillType skill) { return Save().m_WeaponSkills[ShipType::Assault][skill]; }
};

TEST_F(HubTest, ThePauseHoldsTheGameAndDoneGivesItBackWithoutSteering) {
    Pause();
    // Scene time has to be exactly equal after a second of real frames, so even one step of play
    // under the hub would fail the test.
    const float time = LevelManager::SceneTime();
    RunSeconds(1.f);
    EXPECT_EQ(LevelManager::SceneTime(), time);
    EXPECT_EQ(Camera::Main(), nullptr);

    drive::CloseHub(*this);
    // Input is ignored for about a second after the hub closes, so the tap on the button that
    // closed it does not steer the ship.
    EXPECT_NEAR(PlayerShip::mSelf->m_IgnoreInputUntil, Time::Now() + 1.f, 0.1f);
    RunFrames(5);
    EXPECT_GT(LevelManager::SceneTime(), time);
    EXPECT_NE(Camera::Main(), nullptr);
    EXPECT_FALSE(Shows("UPGRADED"));
}

// The hub over play, each of its tabs and both ships' skills are made with the mission, while it reads ahead: the frame
// that opens each of them makes nothing.
TEST_F(HubTest, ThePauseAndEachTabOpenWithoutMakingAnything) {
    const auto drawUntilMadeAhead = [&] {
        // At least one frame is drawn before the question is asked, since reading ahead may not
        // have begun yet. The limit of 20000 frames ends the loop if the reading never finishes.
        for (int frame = 0; frame == 0 || (GetEngine().GetGraphics().IsReadingAhead() && frame < 20000); ++frame) {
            RunFrames();
            Draw();
        }
    };
    // Opens something, draws one frame and returns what the renderer had to make for it; an empty
    // list means that all of it was ready.
    const auto madeAsItOpens = [&](const auto& open) {
        open();
        RunFrames();
        Draw();
        return GetEngine().GetGraphics().Statistics().made;
    };
    drive::CreateSave({.fullSkills = true});
    drive::OpenMission(*this, 1);
    drawUntilMadeAhead();
    drive::StartPlay(*this);
    // Starting play can add more to make, so the wait is repeated before the hub is opened.
    drawUntilMadeAhead();

    EXPECT_THAT(madeAsItOpens([&] { drive::OpenHub(*this); }), IsEmpty());
    using enum InventoryButton::ButtonType;
    // Skills comes last so that the ship buttons are on show for the loop that follows.
    for (const auto tab : {Graphics, Options, Controls, Mission, Skills})
        EXPECT_THAT(madeAsItOpens([&] { TapTab(tab); }), IsEmpty()) << EnumName(tab);
    for (const ShipType ship : {ShipType::Assault, ShipType::Devastator}) {
        EXPECT_THAT(
            madeAsItOpens([&] { Tap(SkillTreeShipSelectionDialog::mSelf->m_SkillTreeShipButtons[ship]->Owner()); }),
            IsEmpty())
            << EnumName(ship);
        // Going back to the tab brings the choice of ships back, which the next pass needs for its
        // tap.
        TapTab(Skills);
    }
}

TEST_F(HubTest, TheLastTabOpensAgainUnlessAPointWasJustEarned) {
    Pause();
    TapText("Options");
    TapText("Options");
    // Two taps on the same tab turn the page once: the second finds it already open and makes no
    // sound.
    EXPECT_EQ(Speaker().Count("Audio/Sounds/PageSwitch"), 1);
    drive::CloseHub(*this);
    drive::OpenHub(*this);
    EXPECT_TRUE(Shows("Music Volume"));

    drive::CloseHub(*this);
    // A newly earned point outweighs the remembered tab, so the hub opens on the choice of ships
    // instead of Options.
    Record().m_NewAttributePointEarnedThisRound = true;
    drive::OpenHub(*this);
    EXPECT_TRUE(Shows("TAP  A  SHIP  TO  UPGRADE"));
    EXPECT_FALSE(Shows("Music Volume"));
}

TEST_F(HubTest, OnTheMapTheTabsCloseUpOverTheMissionTab) {
    using enum InventoryButton::ButtonType;
    drive::CreateSave({});
    OpenScene("SpaceSplash");
    const auto& tabs = InventoryButton::mInventoryButtons;
    // The places are noted before the hub first opens, while the tabs still lie as they were made.
    const Vec3 first = tabs[Mission]->Owner().Position(), sixth = tabs[Controls]->Owner().Position();
    // The second visit shows that the tabs are not shifted again each time the hub opens. With
    // Mission hidden, Skills takes its place and Leaderboard takes the one Controls had.
    for (int visit = 0; visit < 2; ++visit) {
        // Options is set as the last screen, yet over the map the hub has to open on the upgrades.
        InventoryHUD_BG::mLastSelectedScreen = "Options";
        drive::OpenHub(*this);
        EXPECT_TRUE(Shows("0 %  UPGRADED"));
        EXPECT_FALSE(tabs[Mission]->Owner().IsActive());
        EXPECT_LT(Distance(tabs[Skills]->Owner().Position(), first), 0.001f);
        EXPECT_LT(Distance(tabs[Leaderboard]->Owner().Position(), sixth), 0.001f);
        drive::CloseHub(*this);
    }
}

TEST_F(HubTest, UnitsStopAtThePointsAndAtTheCeilingWhichAnExtensionRaises) {
    Pause({.points = 17, .capacityPoints = 1});
    OpenCategory(SkillCategory::PrimaryWeapon);
    // The fourth tap is refused, as the ceiling is 3. The single capacity point then raises it to
    // 4 once, and the second tap on Cap has nothing left to spend.
    TapRow(PrimaryWeapon_Cannons, RowButton::Upgrade, 4);
    EXPECT_TRUE(Shows("3 / 3"));
    TapRow(PrimaryWeapon_Cannons, RowButton::Cap, 2);
    TapRow(PrimaryWeapon_Cannons);
    EXPECT_TRUE(Shows("4 / 4"));
    // Four cannons at 3 points each leave 5 of the 17, which pays for two homing units at 2 points
    // each; the third tap is refused with 1 point left.
    TapRow(PrimaryWeapon_Homing, RowButton::Upgrade, 3);
    // The save still holds all its points, because nothing is spent before Apply.
    EXPECT_EQ(Save().m_AttributePoints, 17);

    TapText("Apply");
    EXPECT_EQ(Units(PrimaryWeapon_Cannons), 4);
    EXPECT_EQ(Units(PrimaryWeapon_Homing), 2);
    EXPECT_EQ(Save().m_AttributePoints, 17 - 4 * 3 - 2 * 2);
    EXPECT_EQ(Save().m_CapacityPoints, 0);

    drive::CloseHub(*this);
    // This outlasts the second in which input is ignored after the hub closes, so the press below
    // does fire.
    RunSeconds(3.f);
    const int earlier = Record().m_ShotsFired;
    Press(Screen::Size() / 2.f);
    ASSERT_TRUE(RunUntil([&] { return Record().m_ShotsFired > earlier; }));
    // The count is taken in the frame in which it first rises, so it covers one volley: the basic
    // shot and one more for each of the four cannon units.
    EXPECT_EQ(Record().m_ShotsFired - earlier, 1 + 4);
}

TEST_F(HubTest, DialogsHoldBackWhatLiesUnderThem) {
    Pause({.points = 5});
    OpenCategory(SkillCategory::Perks);
    TapRow(Perks_Fortune);
    // The open skill panel keeps the hub's own buttons from answering, so neither Done nor the
    // Options tab takes effect.
    TapText("Done");
    TapText("Options");
    EXPECT_FALSE(Shows("Music Volume"));

    TapRow(Perks_Gravity, RowButton::Info);
    // With the info dialog up, another unit and the panel's buttons are refused as well. Had this
    // tap counted, two units would be bought at the end instead of one.
    TapRow(Perks_Fortune);
    for (const char* caption : {"Apply", "Cancel", "Get Skill Points"}) TapText(caption);
    // Info on another row is still answered under the dialog, and a single Ok then frees the panel
    // for Apply.
    TapRow(Perks_Aptitude, RowButton::Info);
    EXPECT_TRUE(Shows("Decreases the total number of shards"));
    TapText("Ok");
    TapText("Apply");
    EXPECT_EQ(Units(Perks_Fortune), 1);
    EXPECT_EQ(Save().m_AttributePoints, 4);
}

TEST_F(HubTest, LeavingThePanelAnyOtherWayDiscardsWhatWasChosen) {
    Pause({.points = 5});
    for (const char* way : {"< Ships", "Get Skill Points"}) {
        OpenCategory(SkillCategory::Perks);
        TapRow(Perks_Fortune);
        // The panel already counts the pending unit, 5 - 1 = 4, while the save is untouched.
        // Leaving gives the point back on screen, and the units in the save stay at 0.
        EXPECT_TRUE(Shows("x 4"));
        TapText(way);
        EXPECT_TRUE(Shows("x 5")) << way;
        EXPECT_FALSE(Shows("Fortune")) << way;
        EXPECT_EQ(Units(Perks_Fortune), 0);
    }
    // The last way out, "Get Skill Points", leads to this screen.
    EXPECT_EQ(InventoryHUD_BG::mLastSelectedScreen, "Addins");
}

TEST_F(HubTest, OnlyTheTilesOfAffordableCategoriesGlint) {
    using enum SkillCategory;
    Pause({.points = 1});
    // No skill is bought here, so the single point is still unspent and decides which of the
    // ship's eight tiles glint.
    TapText("Devastator");
    std::vector<SkillCategory> glinting;
    for (const SkillTreeTile* tile : FindAll<SkillTreeTile>())
        if (tile->Owner().Get<LightSweepAnimator>()->IsEnabled()) glinting.push_back(tile->m_SkillCategory);
    EXPECT_EQ(FindAll<SkillTreeTile>().size(), 8u);
    EXPECT_THAT(glinting, ElementsAre(PrimaryWeapon, Perks, Consumables, Flares));
}

TEST_F(HubTest, AWeaponBoughtInThePauseCannotBeFiredThroughTheHub) {
    Pause({.points = 1});
    drive::BuySkill(*this, ShipType::Assault, ForceBurst_Weapon);
    drive::CloseHub(*this);
    const SpecialWeaponButton& button = *SpecialWeaponButton::mSpecialWeaponButtons[SpecialWeaponType::ForceBlast];
    RunSeconds(3.f);
    // The button's place is measured in play, since the later tap has to land on that point with
    // the hub covering it.
    const Vec2 place = ScreenPoint(button.Owner()).value();
    drive::OpenHub(*this);
    // The first purchase used up the only point, so another is granted for the second one.
    Save().m_AttributePoints = 1;
    drive::BuySkill(*this, ShipType::Assault, ForceBurst_Weapon);
    Tap(place);
    // Firing would use up charge, so a full charge shows that the tap did not reach the button.
    EXPECT_EQ(button.m_Charge, SpecialWeaponButton::m_MaxCharge);
}

TEST_F(HubTest, OrderTilesLieLikeTheButtonsAndDragOnlyTowardNeighbours) {
    using enum GameOptions::WeaponButtonLayout;
    using enum SpecialWeaponOrderOverlay::DragableDirection;
    struct Case {
        GameOptions::WeaponButtonLayout layout;
        Vec2 lastFromFirst;  ///< In tiles.
        std::vector<int> directions;
    };
    // Directions are bit flags: a tile between two neighbours in a row can be dragged both left
    // and right, and an end tile just one way.
    constexpr int kAcross = Left | Right, kAlong = Up | Down;
    const Case cases[] = {
        {HRight, {-6.6f, 0.f}, {Left, kAcross, kAcross, kAcross, kAcross, kAcross, Right}},
        {HLeft, {6.6f, 0.f}, {Right, kAcross, kAcross, kAcross, kAcross, kAcross, Left}},
        {VRight, {-2.2f, 0.f}, {Up | Left, kAlong, kAlong, kAlong, Down, kAcross, Right}},
        {VLeft, {2.2f, 0.f}, {Up | Right, kAlong, kAlong, kAlong, Down, kAcross, Left}},
    };
    Pause({.fullSkills = true});
    // Seven tiles lie 1.1 tile widths apart. In a row the last is 6 x 1.1 = 6.6 from the first. In
    // the vertical layouts the first tile is a corner: four tiles rise above it and the last two
    // run sideways, so the last is 2 x 1.1 = 2.2 away at the same height.
    for (const Case& expected : cases) {
        SCOPED_TRACE(EnumName(expected.layout));
        GameOptions::SetWeaponButtonLayoutValue(expected.layout);
        SpecialWeaponOrderOverlay::Show();
        const auto tiles = FindAll<SpecialWeaponOrderTile>();
        std::vector<int> directions;
        directions.reserve(tiles.size());
        for (const SpecialWeaponOrderTile* tile : tiles)
            directions.push_back(SpecialWeaponOrderOverlay::mSelf->GetDragableDirections(tile->m_WeaponType));
        // This stops the test on a mismatch, so front and back below are known to exist among
        // exactly seven tiles.
        ASSERT_EQ(directions, expected.directions);
        const Object &first = tiles.front()->Owner(), &last = tiles.back()->Owner();
        // Dividing by the tile's scale turns world distance into tile widths, the unit of the
        // expected values.
        EXPECT_LT(Distance(Vec2(last.Position() - first.Position()) / first.LocalScale().x, expected.lastFromFirst),
                  0.01f);
        // The layout starts on one side of the centre and runs toward the other: a first tile at a
        // negative x goes with a last tile to its right.
        EXPECT_EQ(first.Position().x<0.f, expected.lastFromFirst.x> 0.f);
    }
}

TEST_F(HubTest, ANewOrderMovesTheLiveButtons) {
    Pause({.fullSkills = true});
    TapText("Controls");
    TapText("Weapon Order");
    const auto tiles = FindAll<SpecialWeaponOrderTile>();
    // Both tiles are located before the drag, because the order, and with it their places, changes
    // while it runs.
    const Vec2 second = ScreenPoint(tiles[1]->Owner()).value();
    Press(ScreenPoint(tiles[0]->Owner()).value());
    Drag(second, 0.3f);
    Release();
    TapText("Ok");
    drive::CloseHub(*this);
    const auto& buttons = SpecialWeaponButton::mSpecialWeaponButtons;
    // The buttons in play are compared after the hub closes, so this covers the live layout and
    // not just the tiles in the dialog.
    EXPECT_LT(buttons[SpecialWeaponType::ForceBlast]->Owner().Position().x,
              buttons[SpecialWeaponType::FlameNova]->Owner().Position().x);
}

TEST_F(HubTest, TheMissionTabShowsTheRunAndTheGoalsOfItsKindOfMission) {
    Pause();
    Record().m_Score = 12345;
    // Two and a half blocks of damage have to read as "2 cells": a part of a block is not counted.
    Record().m_MissionTotalDamage = PlayerHealthMeter3D::HealthPerBlock() * 5 / 2;
    for (const auto& [mission, meters] : {std::pair{5, 2u}, {10, 6u}, {7, 8u}}) {
        // Rows left from the previous kind of mission would be counted too, so they are hidden
        // before the tab is shown again.
        for (MenuStarRow* row : InventoryHUD_BG::mSelf->Owner().GetAllInChildren<MenuStarRow>()) row->Hide();
        MissionSpawnManager::mCurrentMission = mission;
        TapTab(InventoryButton::ButtonType::Mission);
        EXPECT_EQ(FindAll<MenuStarRow>().size(), meters) << mission;
    }
    // These texts belong to mission 7, the last one in the loop, whose number is padded to two
    // digits.
    for (const char* text : {"Mission 07", "Casual", "12,345", "DMG: 2 cells"}) EXPECT_TRUE(Shows(text)) << text;
}

// The title scene has no mission, no run and no ship: what reads them leaves everything as it is.
TEST_F(HubTest, OverTheMapTheMissionTabAndTheUnpauseFindNothingToDo) {
    drive::CreateSave({});
    OpenScene("SpaceSplash");
    drive::OpenHub(*this);
    InventoryHUD_BG& hub = *InventoryHUD_BG::mSelf;
    // The source is forced to Gameplay so that the hub takes the path it takes in play, although
    // no mission exists.
    hub.m_MenuSource = InventoryHUD_BG::MenuSource::Gameplay;
    MissionMenu& tab = *MissionMenu::mSelf;
    // The tab is off over the map, so it is switched on by hand before its methods are called.
    tab.Owner().SetActive(true);
    tab.Show();
    tab.EndGame();
    hub.OnUnpause();
    RunFrames(2);
    EXPECT_FALSE(Shows("Mission:"));
    EXPECT_FALSE(Shows("DMG: "));
    // OnUnpause had no game to give back, so the hub stays open and the pause stays set.
    EXPECT_TRUE(hub.Owner().IsActive());
    EXPECT_TRUE(PauseButton::mGamePaused);
}

TEST_F(HubTest, AQualityLevelReachesTheRendererAfterHalfASecondEvenIfTheTabIsLeft) {
    Pause();
    // Each level differs from the one before it, so the check right after the tap can tell a
    // delayed change from one already made.
    for (const auto& [caption, level] : {std::pair{"Fastest", 0}, {"High Res", 5}, {"Normal", 2}}) {
        TapText("Graphics");
        RunSeconds(1.f);
        TapText(caption);
        EXPECT_NE(Screen::QualityLevel(), level);
        // Leaving the tab must not cancel the pending change, which has to arrive half a second
        // later all the same.
        TapText("Options");
        RunSeconds(0.5f);
        EXPECT_EQ(Screen::QualityLevel(), level);
    }

    TapText("Graphics");
    TapText("Fastest");
    TapText("Graphics");
    RunSeconds(1.f);
    // The fallback of -1 is no quality level, so a value that was not stored cannot pass as 0.
    EXPECT_EQ(Prefs().GetInt("QualityLevel", -1), 0);
}

TEST_F(HubTest, HelpTurnsItsPagesWhileTheHubIsOff) {
    Pause();
    HelpDialog::mSelf->Show("EQUIP", InventoryHUD_BG::GetHelpForScreen("EQUIP"));
    // The tap on Done has to be ignored while help is up; if it closed the hub, the page count
    // would not show next.
    TapText("Done");
    EXPECT_TRUE(Shows("1 / 3"));
    EXPECT_FALSE(Shows("Prev"));
    // The taps go through pages 2, 3, 2 and 3, so the text awaited next is on the last page.
    for (const char* button : {"Next", "Next", "Prev", "Next"}) TapText(button);
    EXPECT_TRUE(RunUntil([&] { return Shows("items affect your ships weapons."); }));
    TapText("Ok");
    EXPECT_FALSE(InventoryHUD_BG::IsDialogShowing());
    drive::CloseHub(*this);
    // A screen name without help gives an empty list instead of an error.
    EXPECT_TRUE(InventoryHUD_BG::GetHelpForScreen("shop").empty());
}

TEST_F(HubTest, ClosingHelpDoesNotBringDisabledButtonsToLife) {
    Pause();
    TapTab(InventoryButton::ButtonType::Mission);
    HelpDialog::mSelf->Show("MENU", InventoryHUD_BG::GetHelpForScreen("MENU"));
    TapText("Ok");
    // Checkpoint was already disabled before help opened. Closing help may bring back just the
    // buttons that help itself had switched off, or this tap would leave play.
    TapText("Checkpoint");
    EXPECT_TRUE(LevelManager::IsPlaying());
}

TEST_F(HubTest, TheMenuOverlayOffersTheMissionOnlyInPlay) {
    Pause();
    MenuOverlay& overlay = Make<MenuOverlay>("Hub/Spare/MenuOverlay");
    RunFrames();
    overlay.Initialize();
    EXPECT_TRUE(Shows("Difficulty:"));
    InventoryHUD_BG::mSelf->m_MenuSource = InventoryHUD_BG::MenuSource::Pregame;
    // Initializing a second time has to take away what the first call showed, not just add the
    // settings for a hub opened before play.
    overlay.Initialize();
    EXPECT_TRUE(Shows("Swipe Sensitivity"));
    EXPECT_FALSE(Shows("Difficulty:"));
}

TEST_F(HubTest, TheExitPromptResumesOrLeavesTheMission) {
    Pause();
    Object& prompt = Make<ExitPrompt>("Hub/Spare/ExitPrompt").Owner();
    RunFrames();
    // The prompt switches itself off as it starts, so it has to be activated before its buttons
    // can be tapped.
    EXPECT_FALSE(prompt.IsActive());
    prompt.SetActive(true);
    TapText("Cancel");
    // Cancel ends the pause by itself, without the hub's Done.
    EXPECT_FALSE(PauseButton::mGamePaused);

    drive::OpenHub(*this);
    TapText("Yes");
    EXPECT_TRUE(RunUntil([] { return SceneName() == "SpaceSplash"; }));
}

TEST_F(HubTest, TheStatisticsPanelsShowTheRecord) {
    Pause({.points = 1234});
    Save().m_Level = 42;
    StatsOverlay& stats = Make<StatsOverlay>("Hub/Spare/Stats");
    Make<PlayerStats>("Hub/Spare/PlayerStats").Initialize();
    RunFrames();
    // The level is written to the save beforehand, so the panel picks it up when it is
    // initialized.
    stats.Initialize();
    EXPECT_TRUE(Shows("Level: 42"));
    EXPECT_TRUE(Shows("1234"));
    TapText("Reset Points");
    EXPECT_EQ(InventoryHUD_BG::mLastSelectedScreen, "Addins");
}

// Without a sensor the roll is 0.
TEST_F(HubTest, ClosingTheTiltPanelEndsItsCalibration) {
    Pause();
    ControlType& panel = Make<ControlType>("Hub/Spare/TiltCalibration");
    RunFrames();
    EXPECT_TRUE(Shows("Tilt Center: 0"));
    Tap(*FindObject("Invert"));
    EXPECT_EQ(Prefs().GetInt("mInvertForward", -1), 0);
    TapText("Calibrate");
    EXPECT_TRUE(Shows("Current Angle: -90"));
    panel.Owner().SetActive(false);
    // The angle is stored when the panel is switched off. The fallback of 90 differs from the
    // expected 0, so a missing entry would fail.
    EXPECT_EQ(Prefs().GetFloat("mTiltAngle_f", 90.f), 0.f);

    // Flat with the screen up, rolled a quarter turn, and face down.
    for (const auto& [reading, roll] : {std::pair{Vec3(0, 0, -1), 0.f},
                                        {Vec3(-1, 0, -1), 180.f},
                                        {Vec3(0.5f, 0, -1), 45.f},
                                        {Vec3(0.5f, 0, 1), 315.f}})
        EXPECT_EQ(SharedCode::GetRollDegreesForInputAcceleration(reading), roll) << reading.x << ", " << reading.z;
}

}  // namespace
