// Every kind of enemy as it is authored, in the real mission scene.

#include <cmath>
#include <map>
#include <set>

#include "drive/pilot/Waves.h"
#include "effects/lightning/MeshLightningBoltSource.h"
#include "mission/Projectile.h"
#include "mission/enemies/EnemyManager.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/EnemyShipGroupManager.h"
#include "mission/enemies/movement/EnemyCycle.h"
#include "mission/enemies/weapons/EnemyTurretController.h"
#include "player/guns/LaserBeam.h"
#include "player/special/MeshLaserBeam.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

using Kind = MissionSpawnManager::EnemyType;
using enum MissionSpawnManager::EnemyType;
using Attacks = std::set<std::string>;

/// By the name of what it launches, or else Laser, WideBeam or Bolt.
struct Row {
    Kind kind;
    // Compared for equality, so an attack that is missing fails as much as one that is not listed.
    // An empty set means that the kind must not attack at all.
    Attacks attacks;
};

const Row kRows[] = {
    {SnakeDrone_Unarmed, {}},
    {BreakAwaySnakeDrone_Unarmed, {}},
    {MinerDrone, {"Plain"}},
    {SpiralDrone, {"RedBall"}},
    {SeekerDrone_Unarmed, {}},
    {PurpleSaucer, {"MagentaBall"}},
    {KamikazeSeeker_Unarmed, {}},
    {CyclingMiner, {"Plain"}},
    {BlueSeeker, {"OrangeBall"}},
    {MagnetMiner, {"Magnet"}},
    {SnakeSeekerSpreads, {"OrangeBall"}},
    {CyclingMagnetMiner, {"Magnet"}},
    {LaserSpiral, {"Laser"}},
    {HomingGlider, {"Missile"}},
    {CyclingLaserBurstMiner, {"Burst", "Shrapnel"}},
    {KamikazeBurstSeeker, {"OrangeBall"}},
    {LaserSeeker, {"Laser"}},
    {SeekerMineMiner, {"Seeker"}},
    {GreenSatellite, {"Laser"}},
    {SwoopingRepeater, {"OrangeBall"}},
    {WaypointCrateDropper, {}},
    {WaypointSpiral_GreenBullet, {"GreenBall"}},
    {KamikazeSeeker_ChildSpawner, {"Larva"}},
    {BreakAwaySnakeDrone_GreenSpreadBullet, {"GreenBall"}},
    {SpiralDrone_PlasmaPulse, {"Plasma"}},
    {Cycling_PlasmaSpread, {"HeavyPlasma"}},
    {WaypointSpiralDrone_PhotonLaserAlternator, {"GreenPhoton"}},
    {SeekerDrone_PhotonLaser, {"RedPhoton"}},
    {WaypointStrafer_PhotonLaserAlternator, {"GreenPhoton"}},
    {SeekerTurret_PhotonLaser, {"RedPhoton"}},
    {WaypointStrafer_PhotonLaser, {"RedPhoton"}},
    {WaypointSpiralDrone_SpreadHoming, {"Missile"}},
    {SideSwitcher_PlasmaAlternator, {"Plasma"}},
    {WaypointStrafer_PlasmaSpreadHoming, {"HomingPlasma"}},
    {WaypointPerimeterNavigatorTurret_PhotonLasers_Outside, {"MagentaPhoton"}},
    {WaypointPerimeterNavigatorTurret_PhotonLasers_Inside, {"GreenPhoton"}},
    {Cycling_PlasmaSpreadHoming, {"HomingPlasma"}},
    {Cycling_DrillChildSpawner, {"Drill"}},
    {Cycling_PhotonLaserAlternator, {"MagentaPhoton"}},
    {Cycling_LightningBolas, {"Bola", "Bolt"}},
    {Waypoint_LaserBeamOrbiter, {"Laser"}},
    {Cycling_LightningBolasAndLaserBeam, {"TetheredBola", "Bolt", "WideBeam"}},
    {Waypoint_LightningBolasOrbiter, {"Bolt"}},
    {Waypoint_PhotonSpreadSpinner, {"MagentaPhoton"}},
    {Waypoint_PhotonLaserTurretChain, {"MagentaPhoton"}},
    {Waypoint_Spiral_RedBulletChain, {"HeavyRedBall"}},
    {Waypoint_LaserBeamOrbiterChain, {"Laser"}},
    {Waypoint_SpreadSpinnerBolas_Chain, {"Bola", "Bolt"}},
    {Seeker_LightningBolas, {"Bola", "Bolt"}},
    {Cycling_LightningMines, {"Bridge", "Bolt"}},
    {Cycling_LightningMinesAndLaserBeam, {"Shock", "Bolt", "WideBeam"}},
};
// When kEnemyTypes grows, the build stops until the table has a row more.
static_assert(std::size(kRows) == MissionSpawnManager::kEnemyTypes);

// IsFiring alone is not enough, since the sight that warns of a beam is a firing LaserBeam too.
// What counts is that the beam can hit the player's layer.
bool Burns(const LaserBeam* laser) {
    return laser->IsFiring() && laser->m_HitLayers.Contains(Layers::Find("Player"));
}

class EnemyKinds : public MissionTest {
protected:
    static constexpr int kLargestWave = 9;
    // Far above what the ship starts with and what it can lose between two checks, so that any
    // drop below it means a hit.
    static constexpr int kAmpleHealth = 1'000'000;

    void Start(Difficulty difficulty) {
        // Comes before the mission starts, so that the scene finds the enemies prepared.
        drive::PrepareForAnyEnemy();
        StartEmptyMission(difficulty);
        // The ship deals no damage itself, so enemies that ram it are not worn down by the
        // contact.
        Player().m_Damage = 0;
    }

    /// Runs until the condition holds, with a ship that outlasts everything, and notes the attacks and the damage.
    bool Watch(Kind kind, float seconds, const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                // The loss is read before the health is filled up again, or it would be wiped
                // unseen. On the very first check the ship still has its ordinary health, which
                // would look like a hit; m_Watching masks that one.
                m_Hurt |= Player().m_Health < kAmpleHealth && m_Watching;
                Player().m_Health = kAmpleHealth;
                m_Watching = true;
                // Attacks are sampled on every sixth frame, while `done` is asked at each check.
                if (Time::FrameCount() % 6 == 0) NoteAttacks(kind);
                return done();
            },
            seconds);
    }

    void NoteAttacks(Kind kind) {
        for (const SpriteBase* sprite : SpriteBase::mAllSprites)
            if (sprite->m_IsEnemyLayer && sprite->m_HasEnteredScreen && sprite->Owner().Name() != EnumName(kind))
                m_Attacks.insert(sprite->Owner().Name());
        if (std::ranges::any_of(FindAll<LaserBeam>(), Burns)) m_Attacks.insert("Laser");
        if (FindFirst<MeshLaserBeam>()) m_Attacks.insert("WideBeam");
        if (FindFirst<MeshLightningBoltSource>()) m_Attacks.insert("Bolt");
    }

    /// Puts one of the player's shots on every enemy ship in sight.
    void ShootShips() {
        // One target per call: the first ship found gets the shot and the call ends. Callers
        // repeat it frame after frame until no ship is left.
        for (SpriteBase* sprite : std::vector(SpriteBase::mAllSprites)) {
            if (sprite->m_Class != CollisionClass::Enemy || !sprite->m_ColliderEnabled || !sprite->IsInScreenBounds())
                continue;
            // A single shot serves the whole test. Its damage is meant to destroy a ship at one
            // hit.
            if (!m_Shot) m_Shot = &SpawnSprite("PlayerWeapon", {}, "m_Damage: 100000");
            // A shot still out from an earlier call is taken back once it has been on screen. If
            // it is not free after that, the next call tries again.
            if (!m_Shot->m_Available && m_Shot->m_HasEnteredScreen) m_Shot->Kill();
            if (!m_Shot->m_Available) return;
            // Placed before it spawns, so that it comes to life on top of its target.
            m_Shot->Owner().SetPosition(sprite->Position());
            return m_Shot->Spawn();
        }
    }

    Attacks m_Attacks;
    bool m_Hurt = false;

private:
    Handle<SpriteBase> m_Shot;
    // Set by the first check of Watch and never cleared, so a later Watch trusts the health it
    // finds.
    bool m_Watching = false;
};

class EachKind : public EnemyKinds, public testing::WithParamInterface<Row> {};

TEST_P(EachKind, EntersAttacksStaysInReachAndDiesToFire) {
    const auto& [kind, attacks] = GetParam();
    Start(Difficulty::Insane);
    EnemyManager& pool = drive::PoolOf(kind);
    RunFrames();

    // Left alone, each ship of the largest wave shows itself, and then it either leaves or keeps coming into sight.
    const int placed = drive::SendWave(kind, kLargestWave);
    // The crate dropper comes alone and a chain has five ships, however many are asked for; other
    // kinds fill the wave of nine.
    EXPECT_EQ(placed, kind == WaypointCrateDropper ? 1 : EnumName(kind).ends_with("Chain") ? 5 : kLargestWave);
    std::set<const EnemyShip*> seen;
    // False when 60 seconds pass with ships still out. That is no failure in itself, as cycling
    // kinds are meant to stay.
    const bool left = Watch(kind, 60.f, [&] {
        for (const EnemyShip* ship : pool.Ships())
            if (ship->m_SpriteBase->m_HasEnteredScreen) seen.insert(ship);
        return pool.AreAllShipsAvailable();
    });
    EXPECT_EQ(std::ssize(seen), placed);
    EXPECT_EQ(m_Attacks, attacks);
    const std::string_view name = EnumName(kind);
    // Whether these leave on their own is left open, so the check below passes them over.
    const bool hunts = name.find("Seeker") != name.npos || kind == SwoopingRepeater;
    if (!hunts) {
        EXPECT_EQ(left, !name.starts_with("Cycling"));
    }

    // What is left, and a second wave from the same pool, can be shot down.
    const auto shootAll = [&] {
        ShootShips();
        return InPlay("Enemy") == 0;
    };
    EXPECT_TRUE(Watch(kind, 20.f, shootAll));
    // Taken after the first wave, so that the difference counts kills from the second one only.
    const int killed = Record().m_EnemiesKilled;
    const int again = drive::SendWave(kind, 2);
    EXPECT_TRUE(Watch(kind, 20.f, shootAll));
    EXPECT_GE(Record().m_EnemiesKilled - killed, again);
    EXPECT_TRUE(pool.AreAllShipsAvailable());

    // Nothing of it lingers.
    EXPECT_TRUE(Watch(kind, 30.f, [] { return SpriteBase::CountUnavailableForLayer("Enemy", true) == 0; }));
    RunFrames(2);
    // The names gathered so far are dropped, and one fresh look must find no sprite, beam or bolt.
    // A pooled sprite that still claims to have entered the screen would show up here as well.
    m_Attacks.clear();
    NoteAttacks(kind);
    EXPECT_EQ(m_Attacks, Attacks());
    EXPECT_FALSE(FindFirst<EnemyTurretController>());
}

INSTANTIATE_TEST_SUITE_P(Enemies, EachKind, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(EnumName(row.param.kind)); });

TEST_F(EnemyKinds, AKindNamedHomingLaunchesShotsThatTurnAfterTheShip) {
    Start(Difficulty::Easy);
    for (const Row& row : kRows) {
        const std::string_view name = EnumName(row.kind);
        // The name alone selects the kinds, so a new one with Homing in its name is tested without
        // a change here.
        if (name.find("Homing") == name.npos) continue;
        SCOPED_TRACE(std::string(name));
        drive::PoolOf(row.kind);
        RunFrames();
        drive::SendWave(row.kind, 3);

        // The ship sways up and down out of the shots' way. A shot that a pool takes back and launches again in
        // one frame shows by its jump.
        std::map<const SpriteBase*, std::pair<Vec3, Vec3>> launches;  // heading and place
        const auto turned = [&] {
            Player().Owner().SetPosition({-6.f, 4.f * std::sin(Time::Now()), 0.f});
            for (const SpriteBase* shot : SpriteBase::mAllSprites) {
                if (shot->m_Class != CollisionClass::EnemyWeaponShootable) continue;
                // Forgotten when it ends, so that its next launch is recorded afresh.
                if (shot->m_Available || shot->m_Detonating) {
                    launches.erase(shot);
                    continue;
                }
                // Flattened to the plane of play, so that a tilt in depth does not count as
                // turning.
                const Vec3 heading(Vec2(shot->Direction()), 0.f);
                // try_emplace leaves a known shot's entry alone. Both names refer into the map, so
                // the assignments below update the stored values.
                auto& [launch, last] = launches.try_emplace(shot, heading, shot->Position()).first->second;
                if (Distance(last, shot->Position()) > 1.f) launch = heading;
                last = shot->Position();
                // Measured against the heading at launch and not the last frame, so a slow turn
                // adds up.
                if (Angle(launch, heading) > 30.f) return true;
            }
            return false;
        };
        EXPECT_TRUE(Watch(row.kind, 30.f, turned));
        // The ships go first and then the rest of their layer, or leftover shots would be taken
        // for those of the next kind.
        EXPECT_TRUE(Watch(row.kind, 30.f, [&] { return ShootShips(), InPlay("Enemy") == 0; }));
        EXPECT_TRUE(Watch(row.kind, 30.f, [] { return SpriteBase::CountUnavailableForLayer("Enemy", true) == 0; }));
    }
}

TEST_F(EnemyKinds, ABeamHurtsOnlyAfterItsSightHasShownTheLine) {
    Start(Difficulty::Easy);
    for (const Kind kind : {GreenSatellite, Cycling_LightningBolasAndLaserBeam}) {
        EnemyShip& ship = *drive::PoolOf(kind).Ships().front();
        RunFrames();
        // Twice, for a ship that was destroyed as it fired must warn again in its next life.
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(std::string(EnumName(kind)) + std::to_string(life));
            m_Hurt = false;
            ship.Spawn({8, 0, 0});
            // With its primary weapons off, a hit must come from the beam.
            ship.TogglePrimaryWeapons(false);
            // The player is held at the ship's own height on each check, in the way of a beam
            // fired straight across.
            const auto inTheLane = [&] { Player().Owner().SetPosition({-5, ship.Owner().Position().y, 0}); };
            // Any firing LaserBeam will do, as the first to show is the sight.
            const auto sighted = [] { return std::ranges::any_of(FindAll<LaserBeam>(), &LaserBeam::IsFiring); };
            // Nor may a pause use up the warning.
            RunPaused(2.f);
            ASSERT_TRUE(Watch(kind, 5.f, [&] { return inTheLane(), sighted(); }));
            // The condition is never true, so the full 0.7 seconds pass in the lane. The beam must
            // then strike within the next 0.7, which puts the warning between 0.7 and 1.4 seconds.
            Watch(kind, 0.7f, [&] { return inTheLane(), false; });
            EXPECT_FALSE(m_Hurt);
            EXPECT_TRUE(Watch(kind, 0.7f, [&] { return inTheLane(), m_Hurt; }));
            ship.KillAndReset();
            // What the ship left behind gets a moment to go before the next life.
            Watch(kind, 0.2f, [] { return false; });
        }
    }
}

TEST_F(EnemyKinds, TheBridgersBoltHurtsBetweenThemUntilOneIsDestroyed) {
    Start(Difficulty::Easy);
    auto& groups = Make<EnemyShipGroupManager>("ShipGroupManagers/PF_LightningBridgers");
    groups.ManualSpawn();
    // Kind::Length stands in for a kind, since the bridgers have none. It matters only for the
    // attack names, which this test does not read.
    EXPECT_TRUE(Watch(Kind::Length, 12.f, [&] { return m_Hurt; }));
    ASSERT_TRUE(RunUntil([&] { return groups.AreAllShipsAvailable(); }));

    groups.ManualSpawn();
    ASSERT_TRUE(RunUntil([&] { return ShootShips(), InPlay("Enemy") == 1; }));
    m_Hurt = false;
    // The RunUntil above does not refill the health, so damage taken there would be read as a hit
    // by the first check of the next Watch.
    Player().m_Health = kAmpleHealth;
    // The survivor is left to fly off, with no bolt to hurt the player on the way.
    EXPECT_TRUE(Watch(Kind::Length, 15.f, [&] { return groups.AreAllShipsAvailable(); }));
    EXPECT_FALSE(m_Hurt);
}

}  // namespace
