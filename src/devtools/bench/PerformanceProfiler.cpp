/*
 * Measures the frame rate while growing numbers of copies of two targets are in the scene.
 * RunProfile goes through the levels for both targets, and RunLevel clears the spawn area, fills
 * it, lets the scene settle and counts frames. Each average lands in the target's result list at
 * the index of its level. The spawn area is the shared state: its children are taken to be the
 * copies.
 */
#include "devtools/bench/PerformanceProfiler.h"

#include "engine/math/Random.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(PerformanceProfiler);

void PerformanceProfiler::Describe(Description<PerformanceProfiler>& type) {
    type.Field("_bSkip", &PerformanceProfiler::_bSkip);
    type.Field("_bRunInParrelel", &PerformanceProfiler::_bRunInParrelel);
    type.Required("_trnSpawnArea", &PerformanceProfiler::_trnSpawnArea);
    type.Field("_fSpawnVariance", &PerformanceProfiler::_fSpawnVariance);
    type.Required("_trnProfileTarget1", &PerformanceProfiler::_trnProfileTarget1);
    type.Field("_trnProfileTarget2", &PerformanceProfiler::_trnProfileTarget2);
    type.Field("_iNumberOfLevels", &PerformanceProfiler::_iNumberOfLevels);
    type.Field("_iStartNumber", &PerformanceProfiler::_iStartNumber);
    type.Field("_iIncreasePerLevel", &PerformanceProfiler::_iIncreasePerLevel);
    type.Field("_fTimePerLevel", &PerformanceProfiler::_fTimePerLevel);
    type.Field("_fSettleTime", &PerformanceProfiler::_fSettleTime);
    type.Field("_fSettleFrames", &PerformanceProfiler::_fSettleFrames);
    type.Field("_evtOnProfileFinish", &PerformanceProfiler::_evtOnProfileFinish);
    type.Method("StartProfiling", &PerformanceProfiler::StartProfiling);
    type.Method("CleanUpSpawnedObjects", &PerformanceProfiler::CleanUpSpawnedObjects);
}

Routine PerformanceProfiler::RunProfile() {
    // A negative count would become a huge size in the assignments below.
    const int levels = std::max(_iNumberOfLevels, 0);
    _lstTarget1FrameRate.assign(levels, 0.f);
    _lstTarget2FrameRate.assign(levels, 0.f);
    for (int run = 0; run < 2 * levels; ++run) {
        // The runs never overlap, whichever way the flag is set; it only changes their order. With
        // 3 levels the flag gives levels 0 0 1 1 2 2, alternating the targets, and without it 0 1
        // 2 0 1 2, the first target before the second.
        const int level = _bRunInParrelel ? run / 2 : run % levels;
        const bool first = _bRunInParrelel ? run % 2 == 0 : run < levels;
        std::vector<float>& results = first ? _lstTarget1FrameRate : _lstTarget2FrameRate;
        const Handle<Object> target = first ? _trnProfileTarget1 : _trnProfileTarget2;
        // Level 0 already includes one increase: a start of 10 and an increase of 5 give 15
        // copies, then 20.
        co_await RunLevel(results, level, _iStartNumber + _iIncreasePerLevel * (level + 1), target);
    }
    CleanUpSpawnedObjects();
    _evtOnProfileFinish.Invoke();
}

Routine PerformanceProfiler::RunLevel(std::vector<float>& lstResultList, int iResultIndex, int iSpawnCount,
                                      Handle<Object> trnTargetObject) {
    CleanUpSpawnedObjects();
    // Without a target the level still runs, and measures the scene with no copies in it.
    if (trnTargetObject) SpawnObjects(*trnTargetObject, iSpawnCount);
    // The settling time and frames pass before the clock starts, which keeps the cost of spawning
    // out of the average.
    co_await WaitSeconds{_fSettleTime};
    co_await WaitFrames{_fSettleFrames};

    const float start = Clock::RealTime();
    int frames = 0;
    for (; Clock::RealTime() - start < _fTimePerLevel; ++frames) co_await WaitFrames{};
    // No frame is counted when the time per level is 0 or less; the result then stays 0 and
    // nothing is divided by zero. The elapsed time is read again because the last frame usually
    // overruns: 126 frames in 2.1 seconds give 60.
    if (frames > 0 && iResultIndex < std::ssize(lstResultList))
        lstResultList[iResultIndex] = static_cast<float>(frames) / (Clock::RealTime() - start);
}

void PerformanceProfiler::SpawnObjects(const Object& trnObjectToSpawn, int iNumberToSpawn) {
    for (int i = 0; i < iNumberToSpawn; ++i) {
        Vec3 position = _trnSpawnArea->Position();
        for (int axis = 0; axis < 3; ++axis) position[axis] += Random().Range(-_fSpawnVariance, _fSpawnVariance);
        // Parenting the copy to the spawn area is what lets CleanUpSpawnedObjects find it later.
        Instantiate(trnObjectToSpawn, position, Quat()).SetParent(_trnSpawnArea);
    }
}

// Destroys every child of the spawn area, spawned here or not, so nothing that must last may be
// placed under it.
void PerformanceProfiler::CleanUpSpawnedObjects() {
    for (Object* copy : _trnSpawnArea->Children()) Destroy(*copy);
}
