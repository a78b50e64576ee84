#include <benchmark/benchmark.h>

#include "benchmarks/SessionFrames.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "mission/MissionSpawnManager.h"

namespace {

/// One frame of a mission's sky alone, at 1280 x 720 and the normal quality.
void DrawBackdrop(benchmark::State& state) {
    drive::Session session({.testData = true});
    MissionSpawnManager::mCurrentMission = static_cast<int>(state.range(0));
    session.OpenScene("EffectStage");
    TimeFrames(state, session);
}

/// From another mission's sky to the first picture of this one's, which decodes its textures.
void LoadBackdrop(benchmark::State& state) {
    drive::Session session({.testData = true});
    const auto show = [&session](int mission) {
        MissionSpawnManager::mCurrentMission = mission;
        session.OpenScene("EffectStage");
        session.GetEngine().TakePicture();
    };
    for (auto _ : state) {
        state.PauseTiming();
        show(44);
        state.ResumeTiming();
        show(static_cast<int>(state.range(0)));
    }
}

// Those with the most layers, and with the largest ones.
BENCHMARK(DrawBackdrop)
    ->ArgName("mission")
    ->ArgsProduct({{1, 2, 20, 32, 39, 79, 80}})
    ->Iterations(200)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBackdrop)->ArgName("mission")->ArgsProduct({{1, 32}})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
