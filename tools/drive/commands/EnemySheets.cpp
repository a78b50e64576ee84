// Contact sheets of every kind of enemy in action.

#include <fmt/core.h>

#include "drive/ContactSheet.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/pilot/Waves.h"
#include "drive/script/Command.h"
#include "effects/ParticleSpawnManager.h"
#include "engine/Engine.h"
#include "engine/render/TextMesh.h"
#include "mission/SpriteBase.h"
#include "mission/asteroids/AsteroidSpawnManager.h"
#include "mission/enemies/EnemyManager.h"
#include "mission/enemies/EnemyShipGroupManager.h"
#include "player/PlayerShip.h"
#include "player/guns/LaserBeam.h"
#include "player/special/MeshLaserBeam.h"

using namespace engine;

namespace drive {
namespace {

using Spawner = MissionSpawnManager;

constexpr int kUnits = 3;
constexpr float kLongestWait = 9.f;

/// A mission without waves or asteroids, in which the ship neither takes nor does damage.
void OpenRange(Session& game) {
    // The save and the preparation for all enemies come before the mission opens, so that it
    // starts with them in place.
    CreateSave({});
    PrepareForAnyEnemy();
    OpenMission(game, 1);
    StartPlay(game);
    // The triggers belong to the running mission, so they can be cleared only once play has begun.
    // From then on, waves come from SendWave alone.
    Spawner::mSelf->m_SpawnTriggers.clear();
    for (AsteroidSpawnManager* belt : FindAll<AsteroidSpawnManager>()) belt->SetEnabled(false);
    ParticleSpawnManager::mSelf->CreateAllInstances();
    // The ship must outlast all the waves, and its own shots must not thin them out before the
    // best moment.
    PlayerShip::mSelf->m_SpriteBase->m_BypassDamage = true;
    PlayerShip::mSelf->m_SpriteBase->m_Damage = 0;
    game.RunSeconds(4.f);
}

/// How much there is to see: a point for each hostile thing in sight, and more for ships and beams.
int Spectacle() {
    int points = 6 * static_cast<int>(FindAll<MeshLaserBeam>().size());
    for (const SpriteBase* sprite : SpriteBase::mAllSprites) {
        // Only active enemy sprites within the screen's bounds count. A shot gives 1 point, a ship
        // 8 when well inside and 3 near the edge, so three ships in the middle with five shots
        // make 3 * 8 + 5 = 29.
        if (!sprite->m_IsEnemyLayer || !sprite->Owner().IsActive() || !sprite->IsInScreenBounds()) continue;
        const bool wellInside = std::abs(sprite->Position().x) < 8.5f && std::abs(sprite->Position().y) < 4.5f;
        points += sprite->m_IsWeaponLayer ? 1 : wellInside ? 8 : 3;
    }
    for (const LaserBeam* beam : FindAll<LaserBeam>())
        points += beam->IsFiring() && beam->m_HitLayers.Contains(Layers::Find("Player")) ? 4 : 0;
    return points;
}

/// Watches the wave that has been sent, and keeps its busiest moment.
void AddBestMoment(Session& game, ContactSheet& sheet) {
    constexpr float kGap = 0.5f;
    Image picture;
    // Starting below zero makes even a first look without any points take a picture, so the sheet
    // never gets an empty one.
    int best = -1;
    game.RunSeconds(2.f);
    // Looks every half second from 2 s to 8.5 s, 14 times in all. Only a higher score replaces the
    // picture, so the earliest of equal moments is kept.
    for (float time = 2.f; time < kLongestWait; time += kGap) {
        if (const int points = Spectacle(); points > best) {
            best = points;
            picture = game.GetEngine().TakePicture();
        }
        game.RunSeconds(kGap);
    }
    sheet.Add(picture, {0.f, 0.f, static_cast<float>(picture.width), static_cast<float>(picture.height)}, 2);
}

const Command kEnemySheets("enemy-sheets", [](Playback& playback, Words&) {
    Session& game = playback.WithoutScene();
    OpenRange(game);
    // Built once and given a new text for each kind; the reference stays good because no other
    // scene is opened during the command.
    TextMesh& label = *game.Build("{position: [0, -5.3, -5], components: {TextMesh: {size: 0.75}}}").Get<TextMesh>();
    ContactSheet sheet(playback.Options().pictureFolder / "enemies", 3, 3);

    std::vector<Spawner::EnemyType> kinds;
    for (std::size_t i = 0; i < Spawner::kEnemyTypes; ++i) kinds.push_back(static_cast<Spawner::EnemyType>(i));
    // Orders the sheets from the easiest kind to the hardest. The sort is not stable, so kinds of
    // equal difficulty may come in any order.
    std::ranges::sort(kinds, {}, Spawner::SpawnTrigger::GetUnitDifficulty);
    for (const Spawner::EnemyType kind : kinds) {
        label.SetText(fmt::format("{}  {}", Spawner::SpawnTrigger::GetUnitDifficulty(kind), EnumName(kind)));
        EnemyManager& pool = PoolOf(kind);
        game.RunFrames();
        SendWave(kind, kUnits);
        AddBestMoment(game, sheet);
        // Clears the ships, their shots and the pickups, which would otherwise appear in the next
        // kind's pictures and add to its score.
        pool.ResetAll();
        for (const char* layer : {"EnemyWeapon", "Pickup"}) SpriteBase::KillSpritesForLayer(layer);
    }

    constexpr auto kGroup = Spawner::ShipGroupType::LightningBridgers;
    label.SetText(std::string(EnumName(kGroup)));
    // This group comes from a prefab of its own instead of a pool, so it is spawned by hand. As
    // the last entry it needs no clearing afterwards.
    Instantiate(*Spawner::LoadEnemyShipGroupManagerPrefab(kGroup)).Get<EnemyShipGroupManager>()->ManualSpawn();
    AddBestMoment(game, sheet);
    sheet.Flush();
});

}  // namespace
}  // namespace drive
