/*
 * Releases a prepared list of bodies from child pools, one at a time. Creation expands the chosen
 * patterns into triggers with random scales and delays, which then stay the same for each replay.
 * When the wait is over and the spawn type allows it, a frame fetches the next trigger, speeds it
 * up by the scene time and asks a pool to spawn it. Only a successful spawn advances the list and
 * picks the pool for the next body. Fetching past the end marks the pattern complete and raises
 * the event, and a rewind makes it ready again.
 */
#include "mission/paths/PatternSpawnManager.h"

#include <algorithm>

#include "core/Ranges.h"
#include "effects/backdrop/BackgroundSprite.h"
#include "effects/backdrop/ScrollingBackground.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"

using namespace engine;
using Trigger = PatternSpawnManager::IndexedPatternSpawnTrigger;

ENGINE_COMPONENT(PatternSpawnManager);

namespace {

// What one pattern expands to: a number of bodies, and the bounds from which the delay and scale
// of each are drawn.
struct PatternRule {
    int bodies;
    MinMaxF delay;
    MinMaxF scale;
};

// Rows are looked up by the enum's value, so they must keep its order. The assertion below checks
// only their number.
constexpr PatternRule kRules[] = {
    {15, {0.25f, 6.f}, {0.6f, 1.2f}},   // Asteroids1
    {20, {0.15f, 6.f}, {0.6f, 1.2f}},   // Asteroids2
    {25, {0.1f, 5.f}, {0.6f, 1.35f}},   // Asteroids3
    {30, {0.2f, 6.f}, {0.6f, 1.2f}},    // Mines1
    {40, {0.18f, 6.f}, {0.6f, 1.2f}},   // Mines2
    {50, {0.15f, 1.5f}, {0.6f, 1.2f}},  // Mines3
    {60, {0.12f, 6.f}, {0.6f, 1.2f}},   // Mines4
    {70, {0.1f, 5.f}, {0.6f, 1.2f}},    // Mines5
    {80, {0.08f, 4.f}, {0.6f, 1.2f}},   // Mines6
};
static_assert(std::size(kRules) == Index(PatternSpawnManager::Pattern::Mines6) + 1);

constexpr Vec3 kVelocity{-0.1f, 0.f, 0.f};
/// The share by which bodies get faster for each second of the mission.
constexpr float kAcceleration = 0.01f;

}  // namespace

void PatternSpawnManager::Describe(Description<PatternSpawnManager>& type) {
    type.Field("m_Patterns", &PatternSpawnManager::m_Patterns);
    type.Field("m_PatternSpawnType", &PatternSpawnManager::m_PatternSpawnType);
    type.Field("m_SpawnCenter", &PatternSpawnManager::m_SpawnCenter);
}

std::vector<Trigger> PatternSpawnManager::GetIndexedPatterns(std::span<const Pattern> patterns) {
    std::vector<Trigger> triggers;
    for (const Pattern pattern : patterns) {
        // An unknown pattern is logged and skipped, and the others are still built.
        if (Index(pattern) >= std::size(kRules)) {
            Log::Error("Missing implementation for patterns[i] {}", static_cast<int>(pattern));
            continue;
        }
        const PatternRule& rule = kRules[Index(pattern)];
        // The offset stays zero until release, when the scatter is added. The delay is the wait
        // after this body, not before it.
        for (int i = 0; i < rule.bodies; ++i)
            triggers.push_back({{}, kVelocity, rule.scale.RandomF(), rule.delay.RandomF()});
    }
    return triggers;
}

void PatternSpawnManager::OnCreate() {
    m_ProjectileManagers = Owner().GetAllInChildren<ProjectileManager>();
    for (ProjectileManager* pool : m_ProjectileManagers)
        pool->m_ManageSpawnType = ProjectileManager::ManageSpawnType::Manual;
    m_IndexedPatternSpawnTriggers = GetIndexedPatterns(m_Patterns);
}

void PatternSpawnManager::OnStart() {
    ScrollingBackground::mAcceleration = 0.1f;
    BackgroundSprite::mAcceleration = 0.2f;
    ResetAll();
}

void PatternSpawnManager::ResetAll() {
    const int shards = SpriteBase::GetMaxShards(5, 20);
    for (ProjectileManager* pool : m_ProjectileManagers) {
        pool->ResetAll();
        for (Projectile* body : pool->m_Projectiles) body->Sprite().m_MaxShards = shards;
    }
    Rewind();
    // Rewind has cleared the delay, so the first body is due at once.
    m_PatternLastSpawn = LevelManager::SceneTime();
}

// Also runs on disable, so enabling the component again starts from the first trigger. The chosen
// pool is kept.
void PatternSpawnManager::Rewind() {
    m_PatternComplete = false;
    m_PatternSpawnIndex = 0;
    m_PatternSpawnDelay = 0.f;
}

bool PatternSpawnManager::AreAllProjectilesAvailable() const {
    return std::ranges::all_of(m_ProjectileManagers, &ProjectileManager::AreAllProjectilesAvailable);
}

void PatternSpawnManager::OnFrame() {
    if (PauseButton::mGamePaused || m_PatternComplete || !LevelManager::IsPlaying()) return;
    if (m_PatternSpawnType == PatternSpawnType::Manual || m_ProjectileManagers.empty()) return;
    // Sequential looks only at the pool chosen for the next body; those of other pools may still
    // be in flight.
    if (m_PatternSpawnType == PatternSpawnType::Simultaneous ||
        m_ProjectileManagers[m_mgrIndex]->AreAllProjectilesAvailable())
        UpdateIndexedPatternSpawn(m_mgrIndex);
}

void PatternSpawnManager::UpdateIndexedPatternSpawn(int mgrIndex) {
    const int pools = static_cast<int>(m_ProjectileManagers.size());
    const float now = LevelManager::SceneTime();
    // Callers may pass an index of their own, so one out of range is ignored here.
    if (mgrIndex < 0 || mgrIndex >= pools || !Time::Reached(now, m_PatternLastSpawn + m_PatternSpawnDelay)) return;
    // Fetched only once a body is due, because fetching sets the next delay and may complete the
    // pattern.
    const std::optional<Trigger> next = GetNextIndexedPatternSpawnValues();
    if (!next) return;

    ProjectileManager& pool = *m_ProjectileManagers[mgrIndex];
    const Vec3 center = m_SpawnCenter == SpawnCenter::BoundsCenter ? pool.Owner().Position()
                                                                   : pool.GetLaunchPosition(next->m_SpawnScale);
    // At 50 seconds the factor is 1.5, so a speed of -0.1 along x becomes -0.15.
    const Vec3 velocity = next->m_SpawnVelocity * (1.f + kAcceleration * now);
    // On failure the index stays, so the same trigger is tried again with fresh scatter. Its own
    // delay then already counts from the previous release.
    if (!pool.ForceSpawn(velocity, center + next->m_SpawnOffset, next->m_SpawnScale)) return;

    ++m_PatternSpawnIndex;
    m_PatternLastSpawn = now;
    if (pools > 1) m_mgrIndex = Random().Range(0, pools);
}

std::optional<Trigger> PatternSpawnManager::GetNextIndexedPatternSpawnValues() {
    // Noticed one fetch after the last body, so that body's delay passes first. The state is set
    // before the event, so a listener may call ResetAll and start over.
    if (m_PatternSpawnIndex >= m_IndexedPatternSpawnTriggers.size()) {
        m_PatternSpawnIndex = 0;
        m_PatternComplete = true;
        OnPatternComplete.Raise();
        return std::nullopt;
    }
    // A copy, so the scatter does not build up in the stored list over replays.
    Trigger next = m_IndexedPatternSpawnTriggers[m_PatternSpawnIndex];
    m_PatternSpawnDelay = next.m_SpawnDelay;
    next.m_SpawnOffset.y += Random().Range(-2.f, 2.f);
    next.m_SpawnVelocity.y += Random().Range(-0.01f, 0.01f);
    return next;
}
