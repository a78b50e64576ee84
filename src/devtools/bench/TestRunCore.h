#pragma once

#include "devtools/bench/GraphPair.h"
#include "engine/render/TextMesh.h"

/// Runs the profilers of a list in turn, one for each call, and graphs each one's results.
class TestRunCore : public GraphPair {
public:
    static void Describe(engine::Description<TestRunCore>& type);

    /// The first call starts the second profiler. Ignored while one runs.
    void NextProfile();
    engine::Routine RunProfile(int iProfile);

    bool _bProfileInProgress = false;
    int _iProfileIndex = 0;

private:
    std::vector<engine::Handle<PerformanceProfiler>> _prpProfilierTarget;
    std::vector<std::string> _strProfileDescription;
    engine::Handle<engine::TextMesh> _uitDescriptionTextLabel;
    bool _bNormalizeData = false;
};
