#pragma once

#include <benchmark/benchmark.h>

#include "drive/Session.h"
#include "engine/Engine.h"

/// Times whole frames of what the session shows now, at 1280 x 720 and the current quality, and counts their draw
/// calls.
inline void TimeFrames(benchmark::State& state, drive::Session& session) {
    session.GetEngine().TakePicture();
    engine::Graphics& graphics = session.GetEngine().GetGraphics();
    for (auto _ : state) {
        graphics.Redraw({1280, 720});
        graphics.Finish();
    }
    state.counters["drawCalls"] = graphics.Statistics().drawCalls;
}
