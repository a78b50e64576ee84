#pragma once

#include "devtools/bench/PerformanceProfiler.h"
#include "devtools/bench/UIGraphBuilder.h"

/// What the two ways of running the bench share: a graph for each of a profiler's targets.
class GraphPair : public engine::Component {
public:
    static void Describe(engine::Description<GraphPair>& type);

protected:
    void ShowResults(const PerformanceProfiler& profiler, bool sameRange);

    engine::Handle<UIGraphBuilder> _ugbGraphTarget1, _ugbGraphTarget2;
};
