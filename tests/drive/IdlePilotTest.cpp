#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "support/GameTest.h"

using drive::FlightReport;

namespace {

/// The first boss and the mission before it are where a player who only holds the ship still, with no skills bought,
/// loses the campaign on Easy. Softer enemies there would let anyone through.
class IdlePilotTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(IdlePilotTest, LosesTheMissionWithNoSkills) {
    const int mission = GetParam();
    drive::CreateSave({.completed = mission - 1});
    drive::OpenMission(*this, mission);
    const FlightReport report = drive::Fly(*this, {.pilot = drive::Autopilot::Kind::Idle});
    EXPECT_EQ(report.outcome, FlightReport::Outcome::game_over) << report.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Missions, IdlePilotTest, testing::Values(10, 19));

}  // namespace
