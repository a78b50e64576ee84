/*
 * Creates the pattern path managers and the planet manager that the current mission calls for. For
 * a sequence mission, the mission number gives a section, the section gives up to three block
 * numbers, and each block's template is instantiated into m_FinalSequenceManagers, which OnStart
 * then resets. CreatePlanets works from its own table and leaves m_DisableScrollingBG behind for
 * OnStart, so it has to run before OnStart for the overlay to be switched off.
 */
#include "mission/scenery/EnvironmentList.h"

#include <algorithm>

#include "core/ResourcePathList.h"
#include "effects/backdrop/ScrollingBackgroundOverlaysLoaded.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/paths/PatternPathManager.h"

using namespace engine;
using Resource = ResourcePathList::ResourceIndex;

ENGINE_COMPONENT(EnvironmentList);

namespace {

// Fills the unused places of a sequence. It has to be written out, since a place left empty would
// become 0, which is a real block.
constexpr int kNone = -1;
/// The blocks of each section's sequence.
constexpr std::array<int, 3> kSequences[] = {
    {0, kNone, kNone}, {1, kNone, kNone}, {2, kNone, kNone}, {3, kNone, kNone},
    {4, kNone, kNone}, {1, 5, kNone},     {2, 6, kNone},     {3, 5, 6},
};

struct PlanetMission {
    int mission;
    Resource manager;
    bool hidesOverlay;
};

// Searched by mission number, so the order of the rows does not matter. A mission without a row
// gets no planets.
constexpr PlanetMission kPlanetMissions[] = {
    {1, Resource::Planet_Managers_PF_EarthManager_prefab, true},
    {22, Resource::Planet_Managers_PF_PaleIcePlanetManager_prefab, true},
    {28, Resource::Planet_Managers_PF_PurpleIcePlanetManager_prefab, false},
    {31, Resource::Planet_Managers_PF_BrightFushiaSunManager_prefab, false},
    {44, Resource::Planet_Managers_PF_DarkSunManager_prefab, false},
    {48, Resource::Planet_Managers_PF_LargeBrightSunManager_prefab, false},
};

}  // namespace

void EnvironmentList::Describe(Description<EnvironmentList>& type) {
    type.Field("m_IsProtoType", &EnvironmentList::m_IsProtoType);
    type.Field("m_IsTutorialScene", &EnvironmentList::m_IsTutorialScene);
    type.Field("m_PatternPathManagers", &EnvironmentList::m_PatternPathManagers);
}

// True for 3, 9, 15, 21, 27, 33, 39 and 45.
bool EnvironmentList::IsPatternMission(int mission) {
    return mission >= 3 && mission <= 45 && mission % 6 == 3;
}

// mSelf is set for a prototype as well, so others can still reach the list and call its methods.
void EnvironmentList::OnCreate() {
    mSelf = this;
    if (!m_IsProtoType) CreateAll();
}

void EnvironmentList::OnStart() {
    if (m_DisableScrollingBG && ScrollingBackgroundOverlaysLoaded::mSelf)
        ScrollingBackgroundOverlaysLoaded::mSelf->Owner().SetActive(false);
    for (PatternPathManager* manager : m_FinalSequenceManagers) manager->ResetAll();
}

void EnvironmentList::CreateAll() {
    if (!m_IsTutorialScene && MissionSpawnManager::CurrentMissionType() == MissionSpawnManager::MissionType::Sequence)
        CreatePatternPathManagers(MissionSpawnManager::mCurrentMission);
}

// A further call replaces the entries of the last one instead of adding to them.
void EnvironmentList::CreatePatternPathManagers(int missionNumber) {
    m_FinalSequenceManagers.clear();
    for (const PatternPathManager* prefab : GetPatternPathManagerPrefabForMission(missionNumber))
        m_FinalSequenceManagers.push_back(&Instantiate(*prefab));
}

// Each section spans ten missions: mission 57 is in section 5, whose sequence is blocks 1 and 5.
// From mission 80 on there is no section and the result is empty. A block whose template is
// missing is left out, so the result can be shorter than the sequence.
std::vector<const PatternPathManager*> EnvironmentList::GetPatternPathManagerPrefabForMission(int missionNumber) const {
    std::vector<const PatternPathManager*> prefabs;
    const int section = missionNumber / 10;
    if (section < 0 || section >= std::ssize(kSequences)) return prefabs;
    // The order of the tests matters: the block must be known to be real and within the list
    // before it is used as an index.
    for (const int block : kSequences[section])
        if (block != kNone && block < std::ssize(m_PatternPathManagers) && m_PatternPathManagers[block])
            prefabs.push_back(m_PatternPathManagers[block]);
    return prefabs;
}

void EnvironmentList::CreatePlanets() {
    const auto* row = std::ranges::find(kPlanetMissions, MissionSpawnManager::mCurrentMission, &PlanetMission::mission);
    const bool hasPlanets = row != std::end(kPlanetMissions);
    // Written for every mission, so one without planets clears the flag. The row is read only if
    // the search found one.
    m_DisableScrollingBG = hasPlanets && row->hidesOverlay;
    if (const Object* manager = hasPlanets ? ResourcePathList::GetObject(row->manager) : nullptr) Instantiate(*manager);
}
