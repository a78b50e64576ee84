/*
 * Settles contacts and blasts between sprites, from the physics callback down to score and drops.
 * A contact runs through one sprite's ProcessCollision, which asks both sides in turn for their
 * verdict through HandleCollision and detonates the losers afterwards. HandleCollision filters by
 * class and layer, then ApplyDamage takes the health and books the kill, and ApplyPoints pays for
 * it. A nuke has no colliding sprite and enters at ApplyDamage. Score, multiplier and kill counts
 * live in the records that LevelManager holds, so the order of damage, points and detonation
 * matters throughout.
 */
#include <algorithm>

#include "core/GameOptions.h"
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/shared/Geometry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PickupManager.h"
#include "mission/SpriteBase.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/LiveSkills.h"
#include "player/PlayerShip.h"
#include "player/guns/ForceField.h"
#include "player/hud/PlayerHUD3D.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "ui/text/ScrollingText.h"
#include "ui/text/ScrollingTextManager.h"

using namespace engine;
using Class = CollisionClass;
using PickupType = Pickup::PickupType;
using Stats = SharedCode::LeaderBoardStats;

namespace {

constexpr Color kImpactColor{1.f, 0.f, 0.f};
constexpr float kImpactFlash = 0.035f;  ///< Seconds.
constexpr float kDeflectedKillMultiplier = 5.f;
constexpr float kMultiplierPerKill = 0.01f;
constexpr int kNukeDamage = 1000;
constexpr float kNukeSkillDamage = 4000.f;

bool IsEnemyShip(Class value) {
    return IsOneOf(value, {Class::Enemy, Class::EnemyBoss});
}

bool IsEnemyShot(Class value) {
    return IsOneOf(value, {Class::EnemyWeapon, Class::EnemyWeaponShootable});
}

bool IsObstacle(Class value) {
    return IsOneOf(value, {Class::Environment, Class::SequenceObject});
}

bool IsWorthPoints(Class value) {
    return IsEnemyShip(value) || IsEnemyShot(value) || IsObstacle(value) || value == Class::Invulnerable;
}

// The rule is lopsided: `other` must have entered the screen, while `sprite` need not have.
bool CanStrike(const SpriteBase& sprite, const SpriteBase& other) {
    // The ship collects pickups even while it blinks.
    const bool collects = sprite.m_Class == Class::Player && other.m_Class == Class::Pickup;
    return (sprite.m_ColliderEnabled || collects) && other.m_ColliderEnabled && other.m_HasEnteredScreen;
}

// With 6 chances, the numbers 0 to 5 pass.
bool ChanceInTen(int chances) {
    return Random().Range(0, 10) < chances;
}

}  // namespace

// Difficulty 2, a minimum of 4, a multiplier of 0.5 and section 3 give 2 + 2 + 30 = 34.
int SpriteBase::GetMaxShards(int difficulty, int minShardsPerDifficulty) {
    return difficulty + TruncateToInt(minShardsPerDifficulty * MissionSpawnManager::DifficultyMultiplier()) +
           10 * MissionSpawnManager::mCurrentMissionSection;
}

// Adds to the values already there, so a second call would scale them again. At a multiplier of
// 0.5, damage 10 becomes 20 and a maximum health of 100 becomes 100 + 50 + 100 = 250. A maximum of
// 0 stays 0.
void SpriteBase::ScaleForDifficulty() {
    if (!m_IsEnemyLayer && !IsObstacle(m_Class)) return;
    const float difficulty = MissionSpawnManager::DifficultyMultiplier();
    m_Damage += TruncateToInt(2.f * difficulty * m_Damage);
    if (m_MaxHealth > 0)
        m_MaxHealth += TruncateToInt(100.f * difficulty) + TruncateToInt(2.f * difficulty * m_MaxHealth);
    // Uses the health just raised, so this has to come last: 250 health is worth 750 points on a
    // boss, 500 on another enemy layer and 125 on an obstacle.
    m_Points = m_Class == Class::EnemyBoss ? 3 * m_MaxHealth : m_IsEnemyLayer ? 2 * m_MaxHealth : m_MaxHealth / 2;
}

// When a blinking ship touches an older pickup, the pickup cannot strike because the ship's
// collider is off, so the younger ship settles the contact itself.
void SpriteBase::OnTriggerEnter(Collider& other) {
    SpriteBase* sprite = other.Owner().Get<SpriteBase>();
    if (!sprite) return;
    // Both sprites hear of a contact, and either would settle both sides of it. The older one does, if it can.
    const bool leftToOther = sprite->m_Identity < m_Identity && CanStrike(*sprite, *this);
    if (!leftToOther) ProcessCollision(*sprite);
}

// Both verdicts are taken before either loser is detonated, so two sprites can destroy each other
// in one contact. Pickups are the exception: the class rules may detonate them on the way.
void SpriteBase::ProcessCollision(SpriteBase& other) {
    if (!CanStrike(*this, other)) return;

    const bool destroyed = HandleCollision(other);
    const bool otherDestroyed = other.HandleCollision(*this);
    if (destroyed) Detonate(other.m_Identity, other.m_LayerName);
    if (otherDestroyed) other.Detonate(m_Identity, m_LayerName);
}

// A time of 0 means no pause is set. An expired pause is cleared here, by the first contact that
// asks.
bool SpriteBase::AbortCollision() {
    if (m_AbortCollisionUntil > 0.f && !Time::Reached(LevelManager::SceneTime(), m_AbortCollisionUntil)) return true;
    m_AbortCollisionUntil = 0.f;
    return false;
}

// Judges this side alone; `other` is judged by its own call. A deflection on either sprite counts
// for both, which lets enemy shots hurt enemies. Flares skip the class rules and rely on
// CanBeHurtBy.
bool SpriteBase::HandleCollision(SpriteBase& other) {
    if (AbortCollision()) return false;
    const bool deflected = m_DeflectedByPlayer || other.m_DeflectedByPlayer;
    if (!m_IsFlare && !PassesClassRules(other, deflected)) return false;
    if (!CanBeHurtBy(other, deflected)) return false;

    // Sound and impact come before the damage, so a hit that a shield or the impact delay swallows
    // is still seen and heard.
    m_IsWeaponLayer || other.m_IsWeaponLayer ? Audio_Hit() : Audio_PlayMelee();
    ShowImpact(EffectSource().Position());
    if (!ApplyDamage(other.m_Damage, &other, other.m_DeflectedByPlayer)) return false;

    const bool byPlayer = deflected || IsOneOf(other.m_Class, {Class::PlayerWeapon, Class::Player});
    // ApplyDamage has already raised the score multiplier for this kill, so the points include
    // that step.
    if (byPlayer && IsWorthPoints(m_Class)) ApplyPoints(deflected ? kDeflectedKillMultiplier : 1.f);
    return true;
}

/// Does what is special about this sprite's class. False when the contact ends there, without damage.
bool SpriteBase::PassesClassRules(SpriteBase& other, bool deflected) {
    switch (m_Class) {
        case Class::Player:
            if (other.m_Class == Class::Pickup) CollectPickup(other);
            return other.m_Class != Class::Pickup;
        case Class::Pickup:
            // The boss's case holds the same rule, and whichever side is asked first applies it.
            // The m_Available test leaves out a pickup that is already free in its pool.
            if (other.m_Class == Class::EnemyBoss && !m_Available) Detonate();
            return !IsOneOf(other.m_Class, {Class::Player, Class::EnemyBoss});
        case Class::Invulnerable:
            Audio_Hit();
            RepelEnvironmentObject(other);
            return deflected;
        case Class::EnemyBoss:
            if (other.m_Class == Class::Pickup && !other.m_Available) other.Detonate();
            // Stands before the fall-through, so even a deflected asteroid does not hurt a boss.
            if (IsOneOf(other.m_Class, {Class::Player, Class::Environment, Class::Pickup})) return false;
            [[fallthrough]];
        case Class::Enemy: return deflected || !IsEnemyShot(other.m_Class);
        case Class::EnemyWeapon:
        case Class::EnemyWeaponShootable: return !other.m_BypassDamage && (deflected || !IsEnemyShip(other.m_Class));
        case Class::SequenceObject:
            if (other.m_Class == Class::SequenceObject) RepelEnvironmentObject(other);
            return !other.m_BypassDamage;
        case Class::PlayerGunner: return false;
        case Class::PlayerWeapon: return !other.m_BypassDamage;
        case Class::Environment:
            if (IsObstacle(other.m_Class)) RepelEnvironmentObject(other);
            return true;
        case Class::Other: break;
    }
    return true;
}

// A flare and an EnemyWeapon can hurt each other; a flare has no effect on other classes, nor they
// on it. Sprites of one layer spare each other unless one is deflected or this one is Environment,
// so two asteroids damage each other as well as bouncing.
bool SpriteBase::CanBeHurtBy(const SpriteBase& other, bool deflected) const {
    if (other.m_Class == Class::PlayerGunner) return false;
    if (m_IsFlare && other.m_Class != Class::EnemyWeapon) return false;
    if (other.m_IsFlare && m_Class != Class::EnemyWeapon) return false;
    return m_LayerValue != other.m_LayerValue || deflected || m_Class == Class::Environment;
}

// If the ship refuses the pickup, it stays in play and can be touched again.
void SpriteBase::CollectPickup(SpriteBase& pickup) {
    const Pickup* item = pickup.m_PickupInstance;
    if (!item || !m_PlayerShip || !m_PlayerShip->ApplyPickup(item->m_PickupType, item->m_Value)) return;
    item->Audio_PlayPickup();
    pickup.Detonate();
}

void SpriteBase::RepelEnvironmentObject(SpriteBase& other) {
    if (!m_ProjectileInstance || !other.m_ProjectileInstance) return;
    // A sprite and the one that launched it do not push each other apart.
    if (m_LaunchParentIdentity == other.m_Identity || other.m_LaunchParentIdentity == m_Identity) return;

    // Both sides of a contact ask; the first pushes and the second clears the marks.
    const bool first = !m_BypassNextRepel && !other.m_BypassNextRepel;
    m_BypassNextRepel = other.m_BypassNextRepel = first;
    if (first) SharedCode::CalculateRepelPhysics(*this, other);
}

void SpriteBase::ShowImpact(Vec3 position) const {
    ParticleSpawnManager::SpawnPSControllerEmitter(m_ImpactPSController, position + emitterDetonationOffset,
                                                   m_DetonationScale);
}

// The shield still counts while it fades out. A start time of 0 means that none is running.
bool SpriteBase::IsPlayerShieldEnabled() const {
    if (m_Class != Class::Player || !m_PlayerShip) return false;
    const PlayerShip& ship = *m_PlayerShip;
    if (ship.m_ShieldFadeOutCounter > 0) return true;
    return ship.m_ShieldStartTime > 0.f &&
           !Time::Reached(LevelManager::SceneTime(), ship.m_ShieldStartTime + ship.ShieldTotalTimeout());
}

// False covers both a hit that did nothing and one that was survived. Callers detonate and score
// on true alone.
bool SpriteBase::ApplyDamage(int damage, SpriteBase* collidingSprite, bool collidingSpriteIsTempPlayerWeapon) {
    if (!LevelManager::IsPlaying() || !m_ColliderEnabled || m_BypassDamage) return false;
    if (IsHitTooSoon(collidingSprite)) return false;
    // Set before the shield is consulted, so a hit that the shield stops also starts the impact
    // delay.
    m_LastImpact = LevelManager::SceneTime();

    if (IsPlayerShieldEnabled()) {
        if (m_PlayerShip->m_ShieldComponent->m_ShieldType == ForceField::ShieldType::Invincibility) return false;
        // An absorbing share of 0.75 turns 20 damage into 20 - 15 = 5. The clamp keeps the result
        // between nothing and the full hit.
        damage = Clamp(damage - TruncateToInt(damage * m_PlayerShip->m_AbsorbtionShieldPercentage), 0, damage);
    }
    if (m_ShowImpactColor) FlashImpactColor();

    if (m_PlayerShip) {
        DamagePlayer(damage);
    } else {
        if (!m_IsPlayerLayer && PlayerShip::mSelf) damage += PlayerShip::mSelf->m_DamageBoost;
        // Doubles after the boost: 10 damage with a boost of 5 becomes 30.
        if (!m_IsPlayerLayer && collidingSpriteIsTempPlayerWeapon) damage *= 2;
        m_Health -= damage;
    }

    // Blasts and beams arrive without a sprite and are credited to the player.
    const bool byPlayer = collidingSpriteIsTempPlayerWeapon || !collidingSprite || collidingSprite->m_IsPlayerLayer;
    if (byPlayer && (IsEnemyShip(m_Class) || IsObstacle(m_Class))) ReportDamageDealt(damage, collidingSprite);

    if (m_Health > 0) return false;
    CountDestruction();
    return true;
}

// Drops a second hit that lands within m_ImpactDelay of the last, such as two contacts at the same
// scene time. Blasts, PlayerWeapon hits, deflected sprites with their collider on and hits on a
// SequenceObject are exempt, so rapid fire loses nothing.
bool SpriteBase::IsHitTooSoon(const SpriteBase* collidingSprite) const {
    if (!collidingSprite || collidingSprite->m_Class == Class::PlayerWeapon) return false;
    if (m_Class == Class::SequenceObject) return false;
    if (collidingSprite->m_DeflectedByPlayer && collidingSprite->m_ColliderEnabled) return false;
    return !Time::Passed(LevelManager::SceneTime(), m_LastImpact + m_ImpactDelay);
}

// Restarts the timer on each hit: a second one 0.02 seconds after the first keeps the tint until
// 0.055 instead of 0.035.
void SpriteBase::FlashImpactColor() {
    SetMaterialColor(kImpactColor);
    CancelInvoke("RestoreColor");
    Invoke("RestoreColor", kImpactFlash);
}

void SpriteBase::SetMaterialColor(Color color) {
    for (const TintedMaterial& tinted : m_Materials) tinted.material->SetColor(color);
}

// Works because SetMaterialColor changes the material and leaves the stored color alone.
void SpriteBase::RestoreColor() {
    for (const TintedMaterial& tinted : m_Materials) tinted.material->SetColor(tinted.color);
}

// The score multiplier falls back to 1 even when an absorbing shield has brought the damage down
// to 0.
void SpriteBase::DamagePlayer(int damage) {
    if (m_Class == Class::Player) PlayerHUD3D::ShowDamage();
    LevelManager::mPlayerInfo->m_ScoreMultiplier = 1.f;
    if (damage <= 0) return;

    // Must precede the subtraction. With 10 health left, a hit of 25 adds 10 to the mission total,
    // while the damageTaken statistic below gets 25.
    LevelManager::mSceneInfo->m_MissionTotalDamage += Clamp(damage, 0, m_Health);
    m_Health -= damage;
    if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->UpdateBlocks();
    Stats::IncrementValue(Stats::StatType::damageTaken, static_cast<float>(damage));
}

// The statistic is counted whether or not a caption can be shown; with no free caption the number
// is just not drawn.
void SpriteBase::ReportDamageDealt(int damage, const SpriteBase* collidingSprite) const {
    Stats::IncrementValue(Stats::StatType::damageDealt, static_cast<float>(damage));
    if (!SharedCode::GameOptions::ShowDamageCaptions()) return;
    ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText();
    if (!caption) return;

    const Vec3 position = (collidingSprite ? collidingSprite : this)->Position() - kForward;
    caption->ShowScrolling(std::to_string(damage), position, {0.f, 0.01f}, 1.f,
                           ScrollingTextManager::MaterialColor::Red);
}

// A ship destroyed before it entered the screen raises neither the kill count nor the multiplier,
// and m_KilledByDamage stays as it was.
void SpriteBase::CountDestruction() {
    if (CountAsKill()) {
        m_KilledByDamage = true;
        IncrementMultiplier();
    } else if (m_Class == Class::Environment) {
        Stats::IncrementValue(Stats::StatType::asteroidsDestroyed, 1.f);
        IncrementMultiplier();
    }
}

// Each successful call counts again, so call it once per death.
bool SpriteBase::CountAsKill() {
    if (!IsEnemyShip(m_Class) || !m_HasEnteredScreen || !LevelManager::mSelf) return false;
    ++LevelManager::mSceneInfo->m_EnemiesKilled;
    ++LevelManager::mPlayerInfo->m_TotalKills;
    Stats::IncrementValue(Stats::StatType::kills, 1.f);
    return true;
}

void SpriteBase::IncrementMultiplier() {
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    player.m_ScoreMultiplier =
        Clamp(player.m_ScoreMultiplier + kMultiplierPerKill, 1.f, static_cast<float>(player.m_MultiplierCap));
}

// Needs the sprite still in place, since drops appear at its position; call it before Detonate.
void SpriteBase::ApplyPoints(float pointMultiplier, bool forceShardChance) {
    if (!LevelManager::mSelf) return;
    if (m_Points > 0) {
        const float points = m_Points * pointMultiplier * LevelManager::mPlayerInfo->m_ScoreMultiplier;
        LevelManager::mSceneInfo->IncrementScore(TruncateToInt(points));
    }
    if (m_ForceCrateDrop) DropCrateReward();
    // The multiplier is also the number of rolls: a deflected kill rolls five times, and 1.5 would
    // roll twice.
    if (forceShardChance || IsOneOf(m_Class, {Class::Enemy, Class::Environment}))
        for (int roll = 0; roll < pointMultiplier; ++roll) RollDrop(forceShardChance);
}

void SpriteBase::DropCrateReward() const {
    if (ChanceInTen(8)) {
        const int shards = LevelManager::mPlayerInfo->m_ShardsGoal;
        PickupManager::ForceSpawnPickup(PickupType::ExperienceShard, Position(), shards, m_SphereColliderRadus, true);
    } else {
        const int count = TruncateToInt(MissionSpawnManager::DifficultyMultiplier()) + 1;
        PickupManager::ForceSpawnPickupWithValue(PickupType::MaxUpgradeShard, Position(), count, m_SphereColliderRadus,
                                                 1);
    }
}

// The first draw is overruled by shards when ChanceInTen(6) passes. A drawn ItemCrate drops
// nothing.
void SpriteBase::RollDrop(bool forceShardChance) const {
    auto kind = static_cast<PickupType>(Random().Range(0, static_cast<int>(PickupType::MaxUpgradeShard)));
    if (ChanceInTen(6)) kind = PickupType::ExperienceShard;

    if (kind == PickupType::ExperienceShard) {
        // An m_MaxShards of 5 gives 7, and 0 still gives 1.
        const int shards = std::max(TruncateToInt(1.5f * m_MaxShards), 1);
        PickupManager::SpawnPickup(kind, Position(), shards, m_SphereColliderRadus, forceShardChance);
    } else if (kind != PickupType::ItemCrate) {
        PickupManager::SpawnPickup(kind, Position(), m_SphereColliderRadus);
    }
}

void SpriteBase::NukeSpritesForLayer(std::string_view layerName) {
    const int damage = kNukeDamage + WholeSkillOffset(SkillType::Consumables_NukeDamage, kNukeSkillDamage);
    // An index survives the list growing if a detonation creates sprites; an iterator would not.
    for (std::size_t i = 0; i < mAllSprites.size(); ++i) {
        SpriteBase& sprite = *mAllSprites[i];
        // m_CurrentlyInScreen may be left over from an earlier life, so m_HasEnteredScreen is
        // needed to rule out a sprite that has just spawned off screen.
        const bool inSight = sprite.Owner().IsActive() && sprite.m_HasEnteredScreen && sprite.m_CurrentlyInScreen;
        if (!inSight || sprite.m_LayerName != layerName) continue;

        if (sprite.ApplyDamage(damage, nullptr, false)) {
            sprite.ApplyPoints(1.f, true);
            // Detonate would let it live on with detonations left, although its kill is already
            // counted and paid.
            sprite.m_MaxDetonations = 0;
            sprite.Detonate();
        } else {
            sprite.ShowImpact(sprite.Position());
        }
    }
}
