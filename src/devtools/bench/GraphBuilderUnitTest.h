#pragma once

#include "devtools/bench/GraphPair.h"

/// Runs one profiler and graphs it, or tries the first graph out on random values.
class GraphBuilderUnitTest : public GraphPair {
public:
    static void Describe(engine::Description<GraphBuilderUnitTest>& type);

    void SetupGraph();
    void RunProfling() { StartRoutine(RunProfilingCoroutine()); }
    engine::Routine RunProfilingCoroutine();

private:
    engine::Handle<PerformanceProfiler> _prpProfilierTarget;
    bool _bRandomize = false;
};
