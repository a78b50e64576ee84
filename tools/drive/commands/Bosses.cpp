/*
 * Adds a script command that destroys the ships of a boss battle and a condition that tells
 * whether a named attack is being announced. The command reaches the bosses through the mission's
 * spawn manager, and the condition searches the attacks that exist at that moment.
 */
#include <algorithm>

#include "drive/script/Command.h"
#include "engine/scene/Scene.h"
#include "mission/MissionSpawnManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/bosses/AnnouncedAttack.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/enemies/bosses/EnemyBossShip.h"

namespace drive {
namespace {

// Deals exactly the health that is left, and detonates the sprite only if ApplyDamage returns
// true.
void Destroy(SpriteBase& sprite) {
    if (sprite.ApplyDamage(sprite.m_Health, nullptr, false)) sprite.Detonate();
}

const Command kDefeat("defeat escorts|bosses", [](Playback&, Words& words) {
    const BossManager* bosses = MissionSpawnManager::mSelf ? MissionSpawnManager::mSelf->m_BossManager.Get() : nullptr;
    if (!bosses) throw Failure("this is no boss battle");
    // Escorts go in either case, each group before its own boss.
    const bool escortsOnly = words.Take() == "escorts";
    for (const EnemyBossShip* boss : bosses->m_EnemyBossShips) {
        for (const EnemyShip* escort : boss->m_EnemyShipChildren) Destroy(*escort->m_SpriteBase);
        if (!escortsOnly) Destroy(*boss->m_SpriteBase);
    }
});

const Condition kWarning("warning ATTACK", [](Session&, Words& words) {
    // The name is taken once, as the lambda is made, not once per attack. It is thus consumed even
    // when there are no attacks, and the words after it can still be read.
    return std::ranges::any_of(engine::FindAll<AnnouncedAttack>(),
                               [name = words.Take()](const AnnouncedAttack* attack) {
                                   return attack->Name() == name && attack->IsAnnounced();
                               });
});

}  // namespace
}  // namespace drive
