/*
 * Fires bodies from a pool along straight paths, stage by stage. On creation the paths are turned
 * into world points with unit directions, and the difficulty settles how many stages count. Each
 * frame then takes one action for the current stage: it waits out the delay, fires a step or moves
 * on to the next stage. All waits are measured on the level's scene time. After the last stage the
 * component switches itself off, so a replay needs both ResetAll and enabling.
 */
#include "mission/paths/PatternPathManager.h"

#include <algorithm>

#include "core/saves/SaveSlots.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/ProjectileManager.h"
#include "mission/paths/ScreenFractions.h"

using namespace engine;

ENGINE_COMPONENT(PatternPathManager);

namespace {

constexpr int kStagesLeftOutOnEasy = 3;
/// Out of sight also on a narrow screen, whose camera is widened after the paths are laid out.
constexpr float kBeyondRightEdge = 1.18f;

}  // namespace

PatternPathRange PatternPathRange::Read(const DataNode& node) {
    // A lone 0.3 runs from (1.18, 0.3) to (0, 0.3).
    if (node.IsScalar()) return {{kBeyondRightEdge, node.AsFloat(), 0.f}, {0.f, node.AsFloat(), 0.f}};
    std::array<Vec2, 2> ends;
    Field<std::array<Vec2, 2>>::Read(node, ends, nullptr);
    return {Vec3(ends[0], 0.f), Vec3(ends[1], 0.f)};
}

void PatternPathStage::Describe(Description<PatternPathStage>& type) {
    type.Required("m_IndexRange", &PatternPathStage::m_IndexRange);
    type.Required("m_Speed", &PatternPathStage::m_Speed);
    type.Field("m_IndexesPerSpawn", &PatternPathStage::m_IndexesPerSpawn);
    type.Field("m_StageDelay", &PatternPathStage::m_StageDelay);
    type.Field("m_IndexGap", &PatternPathStage::m_IndexGap);
}

int PatternPathStage::NextIndex() {
    // After a reset the counter is 0, so the first call jumps to the lower bound. A range of 4 to
    // 7 gives 4, 5 and 6, and then the stage is complete.
    const int index = std::max(m_NextSpawnIndex, m_IndexRange.m_Min);
    m_NextSpawnIndex = index + 1;
    m_NextSpawn = LevelManager::SceneTime() + m_IndexGap.RandomF();
    return index;
}

bool PatternPathStage::IsSpawnReady() const {
    return Time::Passed(LevelManager::SceneTime(), m_NextSpawn);
}

void PatternPathStage::Reset() {
    m_NextSpawn = 0.f;
    m_NextSpawnIndex = 0;
    m_StageStarted = false;
}

void PatternPathManager::Describe(Description<PatternPathManager>& type) {
    type.Field("m_ProjectileManagerPrefab", &PatternPathManager::m_ProjectileManagerPrefab);
    type.Field("m_ProjectileManager", &PatternPathManager::m_ProjectileManager);
    type.Field("m_PatternPathRanges", &PatternPathManager::m_PatternPathRanges);
    type.Field("m_PatternPathStages", &PatternPathManager::m_PatternPathStages);
}

void PatternPathManager::OnCreate() {
    if (m_ProjectileManagerPrefab) m_ProjectileManager = &Instantiate(*m_ProjectileManagerPrefab);
    if (!m_ProjectileManager) m_ProjectileManager = Owner().Get<ProjectileManager>();
    if (m_ProjectileManager) {
        m_ProjectileManager->m_ManageSpawnType = ProjectileManager::ManageSpawnType::Manual;
    } else {
        Log::Error("{} has no pool to fire from", Owner().Name());
    }
    ConvertWaypointsToWorldSpace();
    Initialize();
}

// Overwrites the fractions in place, so it must run only once: a second pass would take world
// points for fractions.
void PatternPathManager::ConvertWaypointsToWorldSpace() {
    for (PatternPathRange& range : m_PatternPathRanges) {
        range.m_StartPosition = ScreenFractionToWorld(range.m_StartPosition);
        range.m_EndPosition = ScreenFractionToWorld(range.m_EndPosition);
        // Taken from the world points, since the conversion flips y and scales width and height
        // differently.
        range.m_Direction = Normalized(range.m_EndPosition - range.m_StartPosition);
    }
}

void PatternPathManager::Initialize() {
    const SaveSlots::Difficulty difficulty = SaveSlots::mCurrentDifficulty;
    m_TotalStages = static_cast<int>(m_PatternPathStages.size());
    // With five stages, a difficulty of value 0 plays two, value 2 plays four, and 3 or more plays
    // all. Lists of three or fewer are never cut.
    if (m_TotalStages > kStagesLeftOutOnEasy)
        m_TotalStages -= std::max(kStagesLeftOutOnEasy - static_cast<int>(difficulty), 0);
    if (m_TotalStages <= 0 && Settings::IsDevelopmentEditor())
        Log::Error("Difficulty={} m_TotalStages={}", EnumName(difficulty), m_TotalStages);

    // Only the stages to be played count toward the percentage. The sum is added to the member, so
    // a second call would count them twice.
    for (int i = 0; i < m_TotalStages; ++i) m_TotalIndexes += m_PatternPathStages[i].m_IndexRange.Distance();
}

void PatternPathManager::ResetAll() {
    m_StageIndex = 0;
    m_StartStage = 0.f;
    m_IndexesSpawned = 0;
    for (PatternPathStage& stage : m_PatternPathStages) stage.Reset();
}

float PatternPathManager::PercentageCompleted() const {
    return m_TotalIndexes > 0 ? static_cast<float>(m_IndexesSpawned) / static_cast<float>(m_TotalIndexes) : 0.f;
}

bool PatternPathManager::AreAllProjectilesAvailable() const {
    return !m_ProjectileManager || m_ProjectileManager->AreAllProjectilesAvailable();
}

void PatternPathManager::OnFrame() {
    if (PauseButton::mGamePaused) return;
    if (m_StageIndex >= m_TotalStages) {
        // An empty stage list gets here on the first unpaused frame. The switch-off follows the
        // event, so a listener that calls ResetAll still ends up with a disabled component.
        OnPatternComplete.Raise();
        SetEnabled(false);
        return;
    }

    PatternPathStage& stage = m_PatternPathStages[m_StageIndex];
    if (!stage.m_StageStarted) {
        AwaitStage(stage);
    } else if (stage.IsStageComplete()) {
        ++m_StageIndex;
    } else if (stage.IsSpawnReady()) {
        FireStep(stage);
    }
}

void PatternPathManager::AwaitStage(PatternPathStage& stage) {
    const float now = LevelManager::SceneTime();
    // The delay is drawn once: 2 seconds at time 10 sets 12, and later frames only compare against
    // that.
    if (m_StartStage == 0.f && stage.m_StageDelay.m_Max > 0.f) {
        m_StartStage = now + stage.m_StageDelay.RandomF();
    } else if (Time::Passed(now, m_StartStage)) {
        stage.m_StageStarted = true;
        // Back to 0, or the next stage would skip drawing its own delay.
        m_StartStage = 0.f;
        if (Settings::IsDevelopmentEditor()) Log::Debug("Stage {} started: {}", m_StageIndex + 1, Owner().Name());
    }
}

void PatternPathManager::FireStep(PatternPathStage& stage) {
    // One draw for the whole step, so bodies fired together fly equally fast.
    const float speed = stage.m_Speed.RandomF();
    // The end of the stage cuts a step short: four per step over six paths gives four, then two.
    for (int i = 0; i < stage.m_IndexesPerSpawn && !stage.IsStageComplete(); ++i) {
        const int index = stage.NextIndex();
        // An index beyond the path list is used up without a shot, so the stage can still end.
        if (index >= std::ssize(m_PatternPathRanges)) continue;
        const PatternPathRange& range = m_PatternPathRanges[index];
        if (m_ProjectileManager) m_ProjectileManager->ForceSpawn(range.m_Direction * speed, range.m_StartPosition);
        // Counts paths taken, whatever the pool answered.
        ++m_IndexesSpawned;
    }
}
