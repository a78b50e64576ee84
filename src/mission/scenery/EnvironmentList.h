#pragma once

#include <vector>

#include "engine/scene/Component.h"

class PatternPathManager;

/// The mission scene's building blocks for sequences. For a sequence mission it creates the one to three that make it
/// up.
class EnvironmentList : public engine::Component {
public:
    static inline engine::Handle<EnvironmentList> mSelf;

    static void Describe(engine::Description<EnvironmentList>& type);
    static bool IsPatternMission(int mission);

    void CreateAll();
    void CreatePatternPathManagers(int missionNumber);
    std::vector<const PatternPathManager*> GetPatternPathManagerPrefabForMission(int missionNumber) const;
    /// For the six missions that have a planet manager.
    void CreatePlanets();

    /// Empty in other missions.
    std::vector<engine::Handle<PatternPathManager>> m_FinalSequenceManagers;

private:
    void OnCreate() override;
    void OnStart() override;

    bool m_IsProtoType = false;      ///< Nothing is created.
    bool m_IsTutorialScene = false;  ///< No sequence is created.
    /// Templates. 0 to 4 are sequences of their own, and 5 and 6 are laid over others.
    std::vector<engine::Handle<PatternPathManager>> m_PatternPathManagers;
    bool m_DisableScrollingBG = false;
};
