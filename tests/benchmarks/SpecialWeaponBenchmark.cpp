#include <benchmark/benchmark.h>

#include "benchmarks/SessionFrames.h"
#include "drive/Session.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "player/special/SpecialWeaponButton.h"

namespace {

/// One frame of the first mission while the laser nova's beams cross the whole screen, at 1280 x 720 and the normal
/// quality.
void DrawLaserNova(benchmark::State& state) {
    drive::Session session;
    drive::CreateSave({.ship = ShipType::Devastator, .fullSkills = true});
    drive::OpenMission(session, 1);
    drive::Fly(session, {.pilot = drive::Autopilot::Kind::Idle, .until = [] { return engine::Time::Now() > 3.f; }});
    const SpecialWeaponButton* button = SpecialWeaponButton::mSpecialWeaponButtons[SpecialWeaponType::LaserNova];
    if (!button || !button->Owner().IsActive()) return state.SkipWithError("the laser nova has no button");
    session.Tap(button->Owner(), drive::Finger(1));
    session.RunSeconds(0.3f);
    TimeFrames(state, session);
}

BENCHMARK(DrawLaserNova)->Iterations(200)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
