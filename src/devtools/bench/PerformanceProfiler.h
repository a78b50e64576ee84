#pragma once

#include "devtools/bench/CallList.h"
#include "engine/scene/Routine.h"

/// Measures the frame rate while it spawns more and more copies of two objects, level by level.
class PerformanceProfiler : public engine::Component {
public:
    static void Describe(engine::Description<PerformanceProfiler>& type);

    void StartProfiling() { StartRoutine(RunProfile()); }
    engine::Routine RunProfile();
    engine::Routine RunLevel(std::vector<float>& lstResultList, int iResultIndex, int iSpawnCount,
                             engine::Handle<engine::Object> trnTargetObject);
    void SpawnObjects(const engine::Object& trnObjectToSpawn, int iNumberToSpawn);
    void CleanUpSpawnedObjects();

    bool _bSkip = false;  ///< TestRunCore passes over it.
    /// Frames a second, by level.
    std::vector<float> _lstTarget1FrameRate, _lstTarget2FrameRate;

private:
    bool _bRunInParrelel = true;  ///< The targets take turns at each level.
    engine::Handle<engine::Object> _trnSpawnArea;
    float _fSpawnVariance = 0.f;
    engine::Handle<engine::Object> _trnProfileTarget1, _trnProfileTarget2;
    int _iNumberOfLevels = 0;
    int _iStartNumber = 0;
    int _iIncreasePerLevel = 0;  ///< Added at the first level already.
    float _fTimePerLevel = 0.f;
    float _fSettleTime = 0.f;
    int _fSettleFrames = 0;
    CallList _evtOnProfileFinish;
};
