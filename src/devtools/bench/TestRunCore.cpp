/*
 * Steps through a list of profilers and graphs the outcome of each run. NextProfile picks the next
 * index, shows its text and starts RunProfile as a routine, which holds the in-progress flag until
 * the results have been handed to the graphs.
 */
#include "devtools/bench/TestRunCore.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(TestRunCore);

void TestRunCore::Describe(Description<TestRunCore>& type) {
    type.Base<GraphPair>();
    type.Required("_prpProfilierTarget", &TestRunCore::_prpProfilierTarget);
    type.Field("_strProfileDescription", &TestRunCore::_strProfileDescription);
    type.Required("_uitDescriptionTextLabel", &TestRunCore::_uitDescriptionTextLabel);
    type.Field("_bNormalizeData", &TestRunCore::_bNormalizeData);
    type.Method("NextProfile", &TestRunCore::NextProfile);
}

void TestRunCore::NextProfile() {
    if (_bProfileInProgress) return;
    const auto count = static_cast<int>(_prpProfilierTarget.size());
    // The index moves before it is tested and wraps round the list: with three profilers, index 0
    // and the second one skipped, it tries 1 and stops at 2.
    for (int skipped = 0; skipped <= count; ++skipped) {
        _iProfileIndex = (_iProfileIndex + 1) % count;
        if (!_prpProfilierTarget[_iProfileIndex]->_bSkip) break;
    }
    _uitDescriptionTextLabel->SetText(
        _iProfileIndex < std::ssize(_strProfileDescription) ? _strProfileDescription[_iProfileIndex] : "");
    StartRoutine(RunProfile(_iProfileIndex));
}

Routine TestRunCore::RunProfile(int iProfile) {
    PerformanceProfiler& profiler = *_prpProfilierTarget.at(iProfile);
    _bProfileInProgress = true;
    co_await profiler.RunProfile();
    ShowResults(profiler, _bNormalizeData);
    _bProfileInProgress = false;
}
