/*
 * Plays the asteroid mini game in its real scene and checks hits, the end of a run, steering,
 * score requests and the way out through the difficulty bar. The fixture opens the scene with the
 * spawner switched off, and tests throw asteroids along chosen lines or drive the ship by its keys
 * and buttons. Results are read from the HUD's streak, the texts on screen and the recorded
 * requests. The ship and the HUD are reached through static pointers, so the scene has to be open
 * first.
 */
#include <fmt/core.h>

#include "core/saves/Profiles.h"
#include "drive/pilot/SaveSetup.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "minigame/IsoMiniGame_AsteroidSpawner.h"
#include "minigame/IsoMiniGame_FadingMessage.h"
#include "minigame/IsoMiniGame_HUD.h"
#include "minigame/IsometricShipController.h"
#include "support/CoreTest.h"

using namespace engine;

namespace {

class MiniGameTest : public CoreTest {
protected:
    /// Without waves: a test throws its own asteroids.
    void Open() {
        OpenScene("IsoMiniGame");
        FindFirst<IsoMiniGame_AsteroidSpawner>()->SetEnabled(false);
        // Bodies already launched while the scene loaded would otherwise hit the ship or spoil the
        // counts.
        for (IsoMiniGame_Projectile* body : FindAll<IsoMiniGame_Projectile>()) body->Owner().SetActive(false);
        RunSeconds(1.f);
    }
    // The target is the origin unless given. `from` must differ from `to`, or there is no
    // direction to normalise.
    void Throw(Vec3 from, Vec3 to = Vec3(0.f), float speed = 180.f, float scale = 1.f) {
        FindObject("Asteroids")->Get<IsoMiniGame_ProjectileManager>()->Fire(from, Normalized(to - from), speed, scale);
    }
    IsometricShipController& Ship() { return *IsometricShipController::mSelf; }
};

TEST_F(MiniGameTest, AVolleyCountsAnAsteroidOnceAndOnlyAnAsteroidEndsTheRunOnce) {
    Profiles::SignInUserID(7, "Ann");
    Open();
    // The asteroid comes straight down the line of fire, where several shots of the volley can
    // meet it, yet the streak must rise by one.
    Throw(Ship().Owner().Forward() * 100.f);
    Ship().FireWeapons();
    RunSeconds(1.f);
    EXPECT_EQ(IsoMiniGame_HUD::mSelf->m_CurrentStreak, 1);
    EXPECT_TRUE(Ship().IsAlive());

    // At 180 units a second the first two arrive after about 0.56 seconds and the third after
    // about 1.1, when the run is already over. A second ending would show as a second upload.
    for (const Vec3& from : {Vec3(-100.f, 0.f, 0.f), Vec3(100.f, 0.f, 0.f), Vec3(0.f, -200.f, 0.f)}) Throw(from);
    RunSeconds(2.f);
    EXPECT_FALSE(Ship().IsAlive());
    const auto uploads = Sent("UMS");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].at("msdata"), "10000=1");
    EXPECT_EQ(Sent("GetLBMS").size(), 2u);

    TapText("Replay");
    EXPECT_TRUE(RunUntil([&] { return Ship().IsAlive(); }));
}

// Both move several units a tick, and the smallest and fastest asteroid must still not slip through a shot.
TEST_F(MiniGameTest, AShotMeetingTheSmallestFastestAsteroidHeadOnAlwaysHitsIt) {
    Open();
    IsoMiniGame_ProjectileManager& gun = *FindObject("Ship/MiddleGun")->Get<IsoMiniGame_ProjectileManager>();
    const Vec3 muzzle = gun.Owner().Position(), ahead = gun.Owner().Forward();
    int thrown = 0;
    // Each pass starts the asteroid 0.7 units further out, so that the two meet at a different
    // point within a tick.
    for (float offset = 0.f; offset < 7.f; offset += 0.7f, ++thrown) {
        Throw(muzzle + ahead * (150.f + offset), muzzle, 185.f, 0.25f);
        gun.Fire();
        // In 0.6 seconds the asteroid covers 111 of its 150 or more units, so it cannot have
        // reached the muzzle: a higher streak means that the shot met it.
        RunSeconds(0.6f);
        EXPECT_EQ(IsoMiniGame_HUD::mSelf->m_CurrentStreak, thrown + 1) << offset;
    }
    EXPECT_TRUE(Ship().IsAlive());
}

TEST_F(MiniGameTest, VolleysComeHalfASecondApartAndNoneAfterTheRun) {
    Open();
    const auto shots = [] {
        // Shots and asteroids share one component, so the layer has to tell them apart.
        return std::ranges::count_if(FindAll<IsoMiniGame_Projectile>(),
                                     [](const auto& body) { return body->Owner().LayerName() == "PlayerWeapon"; });
    };
    // Seconds since the try before, and the shots in flight after this one. None has run out by the end.
    for (const auto& [wait, flying] : {std::pair(0.f, 5), std::pair(0.3f, 5), std::pair(0.25f, 10)}) {
        // The tries fall at 0, 0.3 and 0.55 seconds. The second is refused and must not restart
        // the wait, or the third would be refused too.
        RunSeconds(wait);
        Ship().FireWeapons();
        EXPECT_EQ(shots(), flying) << wait;
    }
    Ship().KillPlayer();
    // Longer than the gap between volleys, so that only the ship's death can hold the fire.
    RunSeconds(0.55f);
    Ship().FireWeapons();
    EXPECT_EQ(shots(), 10);
}

TEST_F(MiniGameTest, TheShipStartsFacingTheMiddleOfTheAsteroidsArc) {
    Open();
    for (int i = 0; i < 20; ++i) FindFirst<IsoMiniGame_AsteroidSpawner>()->SpawnAsteroid();
    const auto asteroids = FindAll<IsoMiniGame_Projectile>();
    ASSERT_EQ(asteroids.size(), 20u);
    // The position serves as a direction seen from the origin.
    for (const IsoMiniGame_Projectile* asteroid : asteroids)
        EXPECT_LT(Angle(asteroid->Owner().Position(), Ship().Owner().Forward()), 30.f);
}

TEST_F(MiniGameTest, RightTurnsTheShipToTheRightOfTheScreenAndWinsOverLeft) {
    Open();
    const Vec3 ahead = Ship().Owner().Forward();
    SetKey(Key::Right, true);
    // The Left button is held down together with the Right key.
    Press(FindText("Left")->rect.Center());
    RunSeconds(2.f);
    // Full tilt takes 45 / 65 s, and turns at 22.5 degrees a second.
    EXPECT_NEAR(Angle(Ship().Owner().Forward(), ahead), 22.5f * (2.f - 45.f / 65.f / 2.f), 0.5f);
    EXPECT_GT(Ship().Owner().Forward().x, ahead.x);
    EXPECT_NEAR(Ship().Owner().Forward().z, 0.f, 1e-3f);
}

TEST_F(MiniGameTest, BackUnlocksTheNextDifficultyEvenWhenTheChoiceIsCancelled) {
    using enum Difficulty;
    // Insane has nothing above it and offers itself.
    for (const auto& [played, next] : {std::pair(Easy, Normal), std::pair(Hard, Insane), std::pair(Insane, Insane)}) {
        drive::CreateSave({.difficulty = played, .completed = 80});
        Open();
        TapText("Back");
        RunFrames(2);
        EXPECT_TRUE(Shows(fmt::format("Switch from \"{}\" to \"{}\"", SaveSlots::GetDescriptionForDifficulty(played),
                                      SaveSlots::GetDescriptionForDifficulty(next))));
        // Read before the cancel, so the unlocking hangs on Back alone.
        EXPECT_EQ(DifficultySelectionBar::GetMaxAccessibleDifficulty(), next);

        // The path is needed because the scene has another object named Back, under Left.
        const Object* cancel = FindObject("DifficultyBar/Back");
        ASSERT_TRUE(cancel);
        Tap(*cancel);
        EXPECT_TRUE(RunUntil([] { return SceneName() == "SpaceSplash"; }));
        EXPECT_EQ(SaveSlots::mCurrentDifficulty, played);
        EXPECT_EQ(SharedCode::PlayerInfo::GetHighestMissionCompleted(), 80);
    }
}

TEST_F(MiniGameTest, WhileTheDifficultyBarAsksReplayAndBackDoNothing) {
    drive::CreateSave({.difficulty = Difficulty::Easy, .completed = 80});
    Open();
    for (const Vec3& from : {Vec3(-100.f, 0.f, 0.f), Vec3(100.f, 0.f, 0.f), Vec3(0.f, -200.f, 0.f)}) Throw(from);
    RunSeconds(2.f);
    ASSERT_FALSE(Ship().IsAlive());
    const Object* back = FindObject("Left/Back");
    const Object* replay = FindObject("Left/Replay");
    ASSERT_TRUE(back && replay);
    Tap(*back);
    RunFrames(2);
    ASSERT_TRUE(DifficultySelectionBar::IsShowing());

    Tap(*replay);
    Tap(*back);
    // Time enough for a replay or a change of scene to show, had a tap got through.
    RunSeconds(3.f);
    EXPECT_EQ(SceneName(), "IsoMiniGame");
    EXPECT_FALSE(Ship().IsAlive());
    EXPECT_TRUE(DifficultySelectionBar::IsShowing());
}

TEST_F(MiniGameTest, TheBoardShowsTenRowsOrSaysThatThereAreNone) {
    std::string rows;
    for (int i = 1; i <= 12; ++i) rows += fmt::format(R"(<p UserName="Pilot{}" Score="{}"/>)", i, 13000 - i);
    // The answer must be in place before Open, as the scene asks for the board when it starts.
    Answer("GetLBMS", "<r><topPlayers>" + rows + "</topPlayers></r>");
    Open();
    FinishRequests();
    EXPECT_TRUE(Shows("#10 Pilot10") && Shows("12,999"));
    EXPECT_FALSE(Shows("Pilot11"));
    // An empty reply, one without rows and one that is not well-formed must all end in the same
    // text.
    for (const char* reply : {"", "<r/>", "<html>"}) {
        IsoMiniGame_HUD::mSelf->LoadLeaderBoardResult(reply);
        RunFrames();
        EXPECT_TRUE(Shows("No Scores Found...")) << reply;
    }
}

TEST(MiniGameCaption, BreaksBeforeTheWordThatFillsTheLine) {
    // Each word keeps a space after it. The first line holds 27 characters, and "they" would have
    // made it 31.
    EXPECT_EQ(IsoMiniGame_FadingMessage::FormatCaption("Shoot the asteroids before they reach your ship"),
              "Shoot the asteroids before \nthey reach your ship ");
}

}  // namespace
