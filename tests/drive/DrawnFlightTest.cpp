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

}  // namespace
