/*
 * Drives a profiler or a graph by hand through two methods registered by name. RunProfling starts
 * a routine that runs the profiler and then shows both result lists.
 */
#include "devtools/bench/GraphBuilderUnitTest.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(GraphBuilderUnitTest);

void GraphBuilderUnitTest::Describe(Description<GraphBuilderUnitTest>& type) {
    type.Base<GraphPair>();
    type.Required("_prpProfilierTarget", &GraphBuilderUnitTest::_prpProfilierTarget);
    type.Field("_bRandomize", &GraphBuilderUnitTest::_bRandomize);
    type.Method("SetupGraph", &GraphBuilderUnitTest::SetupGraph);
    type.Method("RunProfling", &GraphBuilderUnitTest::RunProfling);
}

void GraphBuilderUnitTest::SetupGraph() {
    UIGraphBuilder& graph = *_ugbGraphTarget1;
    // Only the values are replaced, so the graph keeps its number of points.
    if (_bRandomize)
        for (float& value : graph._lstGraphYValues)
            value = Random().Range(graph._vecMinValues.y, graph._vecMaxValues.y);
    graph.SetupGraph();
}

Routine GraphBuilderUnitTest::RunProfilingCoroutine() {
    // The results are complete only after this wait, because a run first sets them all to 0.
    co_await _prpProfilierTarget->RunProfile();
    ShowResults(*_prpProfilierTarget, true);
}
