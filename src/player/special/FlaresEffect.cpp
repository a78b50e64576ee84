/*
 * Queues decoy flares from a pool and finds the one nearest to an enemy. FireFlares gives each
 * free flare a direction and a delay, and counts it in mActiveFlares until its kill callback takes
 * it off. A flare is thus in use from the moment it is queued, before its object is active, and
 * ResetQueuedFlares relies on that difference.
 */
#include "player/special/FlaresEffect.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"
#include "player/special/missiles/FlaresProjectile.h"
#include "player/special/missiles/Salvo.h"

using namespace engine;

ENGINE_COMPONENT(FlaresEffect);

namespace {

constexpr float mSpeed = 0.05f;
/// From one flare to the next: radians, and seconds.
constexpr float kAngleStep = kPi * 0.03f;
constexpr float kLaunchGap = 0.03f;

}  // namespace

void FlaresEffect::Describe(Description<FlaresEffect>& type) {
    type.Required("m_MissilePrefab", &FlaresEffect::m_MissilePrefab);
}

int FlaresEffect::TotalMissiles() {
    return TruncateToInt(WeaponTotals::SteppedFigure(SkillType::Flares_Weapon, SpecialWeaponButton::mBaseFlares,
                                                     SpecialWeaponButton::mMaxAdditionalFlares));
}

float FlaresEffect::Duration() {
    return WeaponTotals::Duration(SkillType::Flares_Duration);
}

SpriteBase* FlaresEffect::GetFlareTarget(Vec3 enemyPosition) {
    if (!mSelf) return nullptr;
    SpriteBase* nearest = nullptr;
    float least = 0.f;
    for (const FlaresProjectile* flare : mSelf->m_Flares) {
        SpriteBase& sprite = flare->Sprite();
        if (sprite.m_Available) continue;
        const float distance = SharedCode::CalculateDistance2D(enemyPosition, sprite.Position());
        // The first flare in use is taken whatever its distance; on a tie the earlier one stays.
        if (nearest && distance >= least) continue;
        nearest = &sprite;
        least = distance;
    }
    return nearest;
}

void FlaresEffect::OnCreate() {
    mSelf = this;
    m_Flares = Salvo::CreatePool(*m_MissilePrefab, mMaxFlares);
    for (const FlaresProjectile* flare : m_Flares)
        flare->Sprite().OnSpriteKill.Add(this, [] { mActiveFlares = std::max(mActiveFlares - 1, 0); });
}

void FlaresEffect::FireFlares(int totalMissiles, float duration) {
    int queued = 0;
    for (std::size_t i = 0; i < m_Flares.size(); ++i) {
        if (!m_Flares[i]->Sprite().m_Available) continue;
        // Even and odd pool slots go to opposite sides. With the pool free, the first four leave
        // at 0, -5.4, 10.8 and -16.2 degrees, 0.03 seconds apart.
        const float angle = static_cast<float>(queued) * (i % 2 == 0 ? kAngleStep : -kAngleStep);
        const Vec3 direction = Vec3(std::cos(angle), std::sin(angle), 0.f) * mSpeed;
        m_Flares[i]->QueueSpawn(duration, direction, static_cast<float>(queued) * kLaunchGap);
        ++mActiveFlares;
        if (++queued >= totalMissiles) return;
    }
}

void FlaresEffect::ResetQueuedFlares() {
    // Pending spawns are cancelled before the kills, so that none brings back a flare dropped
    // here.
    if (LevelManager::mSelf) LevelManager::mSelf->ClearInvokesByName("SpawnFlare");
    for (const FlaresProjectile* flare : m_Flares)
        if (!flare->Sprite().m_Available && !flare->Owner().IsActive()) flare->Sprite().Kill();
}

void FlaresEffect::ResetAll() {
    Salvo::KillAll(m_Flares);
    ResetQueuedFlares();
}
