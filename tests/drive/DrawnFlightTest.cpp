#include "drive/pilot/DrawnFlight.h"
#include "drive/pilot/SaveSetup.h"
#include "mission/LevelManager.h"
#include "player/special/SpecialWeaponButton.h"
#include "support/GameTest.h"

using drive::DrawnFlight;
using testing::Contains;
using testing::ElementsAre;

namespace {

class DrawnFlightTest : public GameTest {};

/// As on a machine that draws 20 frames a second.
class DrawnFlightAtTwentyFramesTest : public GameTest {
protected:
    static constexpr int kFrameTicks = 3;
    DrawnFlightAtTwentyFramesTest() : GameTest(drive::SessionOptions{.frameTicks = kFrameTicks}) {}
};

/// What the tool says of a flight is only as good as what it sees: a picture first shown in play, one of the title that
/// no part of a mission holds, a weapon fired, and the frames of the panel that ends the mission.
TEST_F(DrawnFlightTest, NotesWhatPlayMakesWithItsTimeAndDrawsOnThroughThePanelAtTheEnd) {
    drive::CreateSave({.ship = ShipType::Devastator, .fullSkills = true});
    drive::OpenMission(*this, 1);
    DrawnFlight flight(*this);
    bool shown = false;
    std::optional<float> over;
    const auto afterFrame = [&] {
        const float now = LevelManager::SceneTime();
        if (now >= 0.5f && !shown) {
            Build("components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: Title/TapToStart}}}");
            SpecialWeaponButton::mSpecialWeaponButtons[SpecialWeaponType::Flares]->FireWeapon();
            shown = true;
        }
        if (now >= 1.f && !over) {
            over = now;
            LevelManager::mSelf->HandleGameOver();
        }
    };
    flight.Fly({.pilot = drive::Autopilot::Kind::Idle, .afterFrame = afterFrame});
    flight.DrawTheEnd();

    EXPECT_THAT(flight.MadeInPlay(), Contains("picture TapToStart at 0.5 s"));
    EXPECT_THAT(flight.SpecialsFired(), ElementsAre("Flares"));
    EXPECT_TRUE(Shows("Restart"));
    ASSERT_TRUE(over);
    EXPECT_GE(flight.Frames().back().seconds, *over + 1.f);
}

/// The pause is measured as play is: each frame that its taps run is drawn and noted, none is left out, and the game
/// stays paused through every tab. When Play was offered is counted from the mission's first frame, not from the
/// scene before it.
TEST_F(DrawnFlightAtTwentyFramesTest, PausesThroughEveryTabAndNotesEachOfItsFrames) {
    OpenScene("SpaceSplash");
    RunSeconds(2.f);
    drive::CreateSave({.fullSkills = true});
    drive::OpenMission(*this, 1);
    DrawnFlight flight(*this);
    const drive::FlightReport report = flight.Fly(
        {.pilot = drive::Autopilot::Kind::Invulnerable,
         .until = [&] { return flight.PausedAt() && flight.Frames().back().seconds > *flight.PausedAt() + 8.5f; }},
        true);

    ASSERT_TRUE(report.playOffered);
    EXPECT_GT(*report.playOffered, 0.f);
    EXPECT_LT(*report.playOffered, 2.f);
    ASSERT_TRUE(flight.PausedAt());
    EXPECT_GE(*flight.PausedAt(), DrawnFlight::kPauseAfter);
    const std::vector<DrawnFlight::Frame>& frames = flight.Frames();
    for (std::size_t i = 1; i < frames.size(); ++i)
        ASSERT_NEAR(frames[i].seconds - frames[i - 1].seconds, kFrameTicks * engine::Time::kTick, 1e-3f) << i;
    // Seven tabs of a second each, and the mission's own clock stood still meanwhile.
    EXPECT_GE(frames.back().seconds - LevelManager::SceneTime(), 7.f);
    EXPECT_EQ(report.outcome, drive::FlightReport::Outcome::interrupted);
}

}  // namespace
