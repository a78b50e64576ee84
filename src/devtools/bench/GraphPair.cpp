/*
 * Copies a profiler's two result lists into two graphs and draws them, on a common range if asked.
 */
#include "devtools/bench/GraphPair.h"

#include "engine/scene/Description.h"

using namespace engine;

void GraphPair::Describe(Description<GraphPair>& type) {
    type.Required("_ugbGraphTarget1", &GraphPair::_ugbGraphTarget1);
    type.Required("_ugbGraphTarget2", &GraphPair::_ugbGraphTarget2);
}

void GraphPair::ShowResults(const PerformanceProfiler& profiler, bool sameRange) {
    _ugbGraphTarget1->_lstGraphYValues = profiler._lstTarget1FrameRate;
    _ugbGraphTarget2->_lstGraphYValues = profiler._lstTarget2FrameRate;
    // Comes after both lists are filled and before either graph is set up, so that both are drawn
    // with the shared range.
    if (sameRange) _ugbGraphTarget1->SyncMinMaxValues(*_ugbGraphTarget2);
    _ugbGraphTarget1->SetupGraph();
    _ugbGraphTarget2->SetupGraph();
}
