/*
 * Tests single parts of an enemy, such as guns, turrets, paths, mines, beams and formations, on
 * small objects built from text instead of the authored kinds. An object is built, given some
 * frames to start and then spawned or fired by hand, after which the test checks it at set times.
 * Those times are picked to fall between two events, so altering a delay in the text usually means
 * altering the waits as well. The player cannot be hurt unless a test turns that back on.
 */
#include "core/shared/Geometry.h"
#include "drive/pilot/Waves.h"
#include "effects/lightning/MeshLightningBoltSource.h"
#include "effects/lightning/MeshLightningBoltSourceAttachment.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/enemies/EnemyManager.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/EnemyShipGroupManager.h"
#include "mission/enemies/mines/ProximityMine.h"
#include "mission/enemies/movement/EnemySeek.h"
#include "mission/paths/WayPointControllerExtension.h"
#include "mission/scenery/OrbitAroundObject.h"
#include "player/guns/LaserBeam.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

class Enemies : public MissionTest {
protected:
    void SetUp() override {
        drive::PrepareForAnyEnemy();
        StartEmptyMission();
        Player().m_BypassDamage = true;
    }

    /// A ship that has started, in its pool. `components` and `children` are further entries of those maps.
    EnemyShip& BuildShip(const std::string& components, const std::string& children = {}) {
        // Built at x = 30, well away from the places where the tests spawn it. Its direction is
        // almost zero, so a ship without other movement stays practically where it was put.
        Object& object = Build(
            "{layer: Enemy, position: [30, 0, 0], components: {SpriteBase: {m_MaxHealth: 500}, "
            "EnemyShip: {m_ShipDirection: [-0.001, 0, 0]}, " +
            components + "}, children: {" + children + "}}");
        RunFrames();
        // Starting leaves the ship out in the scene. Putting it back first means that each test
        // begins with a proper Spawn.
        object.Get<EnemyShip>()->KillAndReset();
        return *object.Get<EnemyShip>();
    }

    // The shots crawl at a speed of 0.001, so they stay in play and can be counted long after they
    // were fired.
    EnemyShip& SpawnGunship(const std::string& gun) {
        EnemyShip& ship =
            BuildShip("EnemyPrimaryWeaponController: {m_TargetRange: 0, m_WeaponSpeed: 0.001, " + gun + "}",
                      "Muzzle: {components: {ProjectileManager: {m_TotalWeapons: 20, m_ManageSpawnType: Manual, "
                      "m_ProjectilePrefab: !template Enemies/Shots/RedBall}}}");
        ship.Spawn({5, 3, 0});
        return ship;
    }
};

TEST_F(Enemies, AGunDoesNotJamWhenSwitchedOffInMidBurst) {
    EnemyShip& ship = SpawnGunship("m_ShotsPerBurst: 3, m_ShotGap: 0.2, m_BurstDelay: 1");
    // Shots leave at 0 and 0.2 seconds, so at 0.3 the burst still owes its third.
    RunSeconds(0.3f);
    ship.TogglePrimaryWeapons(false);
    RunSeconds(1.f);
    EXPECT_EQ(InPlay("EnemyWeapon"), 2);
    ship.TogglePrimaryWeapons(true);
    // Switched on again, the gun fires a whole burst at 0, 0.2 and 0.4 seconds: 2 + 3 = 5.
    RunSeconds(0.5f);
    EXPECT_EQ(InPlay("EnemyWeapon"), 5);
}

TEST_F(Enemies, AGaplessFanFiresOncePerBurstAndAgain) {
    SpawnGunship("m_PrimaryWeaponAction: SpreadForward, m_ShotsPerBurst: 3, m_ShotsPerSpread: 4, m_SpreadAngle: 40");
    RunSeconds(1.5f);
    // Two fans of 4. Without a gap m_ShotsPerBurst does not multiply them, or there would be 12
    // shots to a burst.
    EXPECT_EQ(InPlay("EnemyWeapon"), 8);
}

TEST_F(Enemies, AFanWithAGapSweepsOneWayAndBack) {
    EnemyShip& ship =
        SpawnGunship("m_PrimaryWeaponAction: SpreadForward, m_ShotsPerSpread: 3, m_SpreadAngle: 30, m_ShotGap: 0.1");
    RunSeconds(1.5f);
    std::vector<int> bearings;
    // The pool has 20 shots, so those still waiting in it are skipped.
    for (Projectile* shot : ship.Owner().GetInChildren<ProjectileManager>()->m_Projectiles)
        if (!shot->Sprite().m_Available)
            bearings.push_back(RoundToInt(Repeat(SharedCode::Bearing(shot->Sprite().Direction()), 360.f)));
    // 30 degrees over 3 shots gives steps of 10 around 180, the ship's heading to the left. The
    // second fan starts at 170, where the first one ended.
    EXPECT_THAT(bearings, testing::ElementsAre(190, 180, 170, 170, 180, 190));
}

TEST_F(Enemies, ATurretFollowsItsShipAndFiresAtThePlayer) {
    EnemyShip& ship = BuildShip("",
                                "Turret: {position: [0, 1, 0], components: {EnemyTurretController: {m_TargetRange: 0, "
                                "m_TurretFireRangeAngle: 1}}, children: {Muzzle: {rotation: [0, 90, 0], components: "
                                "{ProjectileManager: {m_TotalWeapons: 1, m_ManageSpawnType: Manual, "
                                "m_ProjectilePrefab: !template Enemies/Shots/RedBall}}}}}");
    ProjectileManager& pool = *ship.Owner().GetInChildren<ProjectileManager>();
    ship.Spawn({5, 3, 0});
    ASSERT_TRUE(RunUntil([] { return InPlay("EnemyWeapon") == 1; }));
    const Vec3 muzzle = pool.Owner().Position();
    // The turret sits one unit above the ship, so its muzzle must have come along to the place of
    // the spawn.
    EXPECT_LT(Distance(muzzle, ship.Owner().Position() + kUp), 0.01f);
    // The turret may fire once it is within 1 degree of its target, hence a limit slightly above
    // that.
    EXPECT_LT(Angle(pool.m_Projectiles[0]->Sprite().Direction(), Player().Position() - muzzle), 1.5f);

    ship.m_SpriteBase->Kill();
    EXPECT_FALSE(pool.Owner().IsActive());
}

TEST_F(Enemies, AnOrbiterKilledInMidLoopComesBackSeeking) {
    // The sensor is a child object and finds the parts it controls on its parent through "..".
    EnemyShip& ship = BuildShip("EnemySeek: {}, OrbitAroundObject: {m_rotationSpeed: 90}",
                                "Sensor: {layer: HostileSensor, components: {SphereCollider: {m_Radius: 3}, "
                                "EnemyOrbit: {m_OrbitAroundObject: .., m_EnemySeek: .., m_EnemyShip: ..}}}");
    OrbitAroundObject& orbit = *ship.Owner().Get<OrbitAroundObject>();
    // Two units away is inside the sensor's radius of 3, so the orbit begins at once.
    ship.Spawn(Player().Position() + kRight * 2.f);
    ASSERT_TRUE(RunUntil([&] { return orbit.m_TargetObject != nullptr; }));

    ship.m_SpriteBase->Kill();
    ship.Spawn({8, 3, 0});
    // The new life must not inherit the target from the one that ended in mid loop.
    EXPECT_EQ(orbit.m_TargetObject, nullptr);
    RunSeconds(2.f);
    // 0.001 is the length of the direction that BuildShip gives, so nothing has been added to it.
    EXPECT_NEAR(Length(ship.m_SpriteBase->Direction()), 0.001f, 1e-5f) << "it does not dodge";
}

TEST_F(Enemies, StagesKeepAPathToTheirWayPoints) {
    EnemyShip& ship = BuildShip(
        "WayPointController: {m_Waypoints: [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]}, "
        "WayPointControllerExtension: {m_WaypointStages: [{m_IndexRange: [2, 6], m_CycleMinIndex: 4}, "
        "{m_IndexRange: [2, 6], m_CycleMinIndex: 6}, {m_IndexRange: [3, 3]}, {m_IndexRange: [5, 9]}]}");
    const WayPointController& path = *ship.m_WayPointController;
    WayPointControllerExtension& stages = *path.m_WayPointControllerExtension;
    // From way point 6, the last of seven, the first stage returns to its m_CycleMinIndex, 4. In
    // the second that index is the end of the range itself, and the path goes to the start of the
    // range, 2. The other two ranges do not end at 6, and the path begins again at 0.
    for (const int afterTheLast : {4, 2, 0, 0}) {
        EXPECT_EQ(path.FindNextWaypointIndex(6), afterTheLast) << "stage " << stages.CurrentStageIndex();
        stages.IncrementStageIndex();
    }
    // Requests for a stage that does not exist are refused and leave the current one in place. The
    // loop has stepped four times from stage 0, yet the index rests at 3, the last stage.
    EXPECT_FALSE(stages.SetStageByIndex(-1) || stages.SetStageByIndex(4) || stages.SetStageByName("None"));
    EXPECT_EQ(stages.CurrentStageIndex(), 3);
}

TEST_F(Enemies, APathWithNoSpeedOfItsOwnStillTurnsAndBanks) {
    // The path leads to the middle of the screen, straight below the ship's spawn.
    EnemyShip& turner = BuildShip("WayPointController: {m_Waypoints: [[0.5, 0.5]], m_MoveSpeed: 0}");
    turner.Spawn({0, 3, 0});
    RunSeconds(1.5f);
    // 270 degrees is straight down, towards the way point.
    EXPECT_NEAR(turner.Owner().EulerAngles().z, 270.f, 1.f) << "it turns at its own rate";
    EXPECT_LT(Distance(turner.Owner().Position(), Vec3(0, 3, 0)), 0.01f);

    EnemyShip& banker = BuildShip(
        "WayPointController: {m_Waypoints: [[0.5, 0.5]], m_MovementStyle: MoveOnly, "
        "m_MeshTransform: Mesh}",
        "Mesh: {}");
    banker.Spawn({6, 3, 0});
    RunFrames();
    const Object& mesh = *FindObject("Mesh");
    // Too few numbers do nothing; with no turn given for a full bank, any turn banks it fully.
    banker.Owner().SendMessage("TiltWingsManual", std::vector<std::string>{"10", "0", "30"});
    RunFrames();
    EXPECT_LT(Angle(mesh.Rotation(), banker.Owner().Rotation()), 0.01f);
    banker.Owner().SendMessage("TiltWingsManual", std::vector<std::string>{"10", "0", "30", "100000"});
    RunFrames();
    // The third number, 30, is the angle of a full bank.
    EXPECT_NEAR(Angle(mesh.Rotation(), banker.Owner().Rotation()), 30.f, 0.01f);
}

TEST_F(Enemies, AStageMessageCarriesItsArgumentToTheShip) {
    // The tilt message has too few arguments to do anything; it is there to show that it does not
    // disturb the other one.
    EnemyShip& ship = BuildShip(
        "EnemySeek: {enabled: false, m_TurnSpeed: 0}, WayPointController: {m_Waypoints: [[0.7, 0.2], [0.9, 0.2]], "
        "m_MovementStyle: MoveOnly}, WayPointControllerExtension: {m_WaypointStages: [{m_WaypointStageMessages: ["
        "{m_ScriptName: TiltWingsManual, m_params: ['1'], m_IndexRanges: [[0, 1]]}, "
        "{m_ScriptName: QueueSeek, m_params: ['0.5'], m_MessageType: OnceOnEnd, m_IndexRanges: [[0, 0]]}]}]}");
    const EnemySeek& seek = *ship.Owner().Get<EnemySeek>();
    ship.Spawn({8, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return !seek.IsEnabled(); }));
    // Way points are fractions of the screen with y counted from the top, so 0.7 and 0.2 come to
    // about (4.27, 3.6). The ship spawned almost 4 units from there, so this fails if seeking was
    // off before it arrived.
    EXPECT_LT(Distance(ship.Owner().Position(), Vec3(4.27f, 3.6f, 0.f)), 1.1f);
    // The argument asks for 0.5 seconds: still off at 0.45, on again by 0.55.
    RunSeconds(0.45f);
    EXPECT_FALSE(seek.IsEnabled());
    RunSeconds(0.1f);
    EXPECT_TRUE(seek.IsEnabled());
}

TEST_F(Enemies, ACarrierDropsAgainAfterTheClockIsTurnedBack) {
    EnemyShip& ship =
        BuildShip("EnemyDropChildController: {m_SpawnDelay: 1}",
                  "Bay: {rotation: [0, 90, 0], components: {EnemyBurstChildManager: {m_TotalEnemyShips: 1, "
                  "m_EnemyShipPrefab: !template Enemies/SnakeDrone_Unarmed}}}");
    // The second life starts at an earlier time than the first. A drop time kept from the first
    // would lie some 90 seconds ahead and hold the child back.
    for (const float time : {100.f, 10.f}) {
        Record().m_Time = time;
        ship.KillAndReset();
        ship.Spawn({0, 3, 0});
        RunFrames(3);
        // The carrier and its one child.
        EXPECT_EQ(InPlay("Enemy"), 2) << time;
    }
}

TEST_F(Enemies, AMinesCountdownWaitsOutThePauseAndHurtsFriendAndFoe) {
    Player().m_BypassDamage = false;
    const int health = Player().m_Health;
    Projectile& mine = Make<Projectile>("Enemies/Mines/Plain");
    const SpriteBase& bystander = SpawnSprite("Enemy", Player().Position() + kRight * 2.2f, "m_MaxHealth: 100");
    // Fired out of reach first, so that the countdown starts with the move below and not at
    // launch.
    mine.Fire(Player().Position() + kRight * 3.f, {});
    RunFrames(2);
    // Now 1.2 units from the player and 1.0 from the bystander, both within the blast.
    mine.Owner().SetPosition(Player().Position() + kRight * 1.2f);
    RunSeconds(0.2f);
    RunPaused(3.f);
    EXPECT_EQ(Player().m_Health, health);

    // With the 0.2 seconds before the pause this makes 1.1 of running time. The 3 paused seconds
    // must not have counted, as the health check above shows.
    RunSeconds(0.9f);
    EXPECT_TRUE(mine.Sprite().m_Available);
    EXPECT_EQ(Player().m_Health, health - 15);
    EXPECT_EQ(bystander.m_Health, 85);
}

TEST_F(Enemies, AShockMineLashesOutAgainWithTheSameBoltAndThenLetsGo) {
    Projectile& mine = Make<Projectile>("Enemies/Mines/Shock");
    mine.Fire(Player().Position() + kRight * 3.f, {});
    RunFrames(2);
    ProximityMine& sensor = *mine.Owner().GetInChildren<ProximityMine>();
    sensor.TripProximity(Player());
    RunSeconds(0.1f);
    sensor.TripProximity(Player());
    RunFrames();
    // The second trip comes while the first bolt is still out and must take that one up again
    // instead of adding another.
    EXPECT_EQ(FindAll<MeshLightningBoltSource>().size(), 1u);
    RunSeconds(0.3f);
    EXPECT_TRUE(FindAll<MeshLightningBoltSource>().empty());
    EXPECT_FALSE(mine.Sprite().m_Available) << "it stays armed";
}

TEST_F(Enemies, LasersWaitASecondOnScreenAndThenTakeTurns) {
    const std::string beam = "{components: {LineRenderer: {}, LaserBeam: {}}}";
    EnemyShip& ship = BuildShip(
        "EnemyLaserWeaponController: {m_LaserAction: AutoAlternate, m_TargetRange: 0, "
        "m_LaserBurstDelay: 1, m_LaserShotDuration: 0.5}",
        "A: " + beam + ", B: " + beam);
    const auto beams = ship.Owner().GetAllInChildren<LaserBeam>();
    ship.Spawn({5, 3, 0});
    // Puts each look a quarter of a second into a phase. Beams burn from 1.0 to 1.5, 2.0 to 2.5
    // and 3.0 to 3.5 seconds, and the looks come at 0.25, 1.25, 2.25 and 3.25.
    RunSeconds(0.25f);
    for (const auto& firing : {std::pair(false, false), {true, false}, {false, true}, {true, false}}) {
        EXPECT_EQ(std::pair(beams[0]->IsFiring(), beams[1]->IsFiring()), firing);
        RunSeconds(1.f);
    }
}

TEST_F(Enemies, AnAnchorsBoltHurtsOnlyWhileItIsOn) {
    Player().m_BypassDamage = false;
    Object& launcher = Build(
        "components: {ProjectileManager: {m_TotalWeapons: 1, m_ManageSpawnType: Manual, "
        "m_ProjectilePrefab: !template Mission/AnchoredMine}}");
    launcher.SetPosition(Player().Position() + kUp * 3.f);
    RunFrames();
    // The launcher is 3 units above the player and the place given here 3 below, so the player is
    // on the line between them.
    launcher.Get<ProjectileManager>()->ManualSpawn({}, Player().Position() - kUp * 3.f);
    RunSeconds(0.1f);
    // Each round lasts one second, 0.7 of it watched, and the bolt changes state from round to
    // round.
    for (const bool on : {true, false, true}) {
        const int health = Player().m_Health;
        RunSeconds(0.7f);
        EXPECT_EQ(Player().m_Health < health, on);
        RunSeconds(0.3f);
    }
}

TEST_F(Enemies, BridgeMinesChainUntilALinkIsMissing) {
    std::vector<Object*> mines;
    // Lays a mine and returns the object its bolt goes to, or null if it has none.
    const auto layMine = [&] {
        mines.push_back(
            &Build("{layer: EnemyWeapon, components: {SpriteBase: {}, LightningBridgeMine: {}, "
                   "MeshLightningBoltSourceAttachment: {m_BoltType: EnemyOrangeBolt}}}"));
        mines.back()->Get<SpriteBase>()->Spawn();
        return mines.back()->Get<MeshLightningBoltSourceAttachment>()->m_BoltTarget.Get();
    };
    EXPECT_EQ(layMine(), nullptr);
    for (int link = 0; link < 2; ++link) {
        // Kept before layMine appends the next one, after which back() is the new mine.
        const Object* previous = mines.back();
        EXPECT_EQ(layMine(), previous);
    }
    DestroyNow(*mines.back());
    // Two older mines are still there, yet the new one does not reach back past the gap to them.
    EXPECT_EQ(layMine(), nullptr);
}

TEST_F(Enemies, ABurstCarrierBecomesARingOfChildrenNearThePlayer) {
    EnemyShip& ship = BuildShip("EnemyBurstChildController: {m_DetonateProximity: 3}",
                                "Bay: {components: {EnemyBurstChildManager: {m_TotalEnemyShips: 4, "
                                "m_EnemyShipPrefab: !template Enemies/KamikazeSeeker_Unarmed}}}");
    // The carrier has to close from 4 units to 3 before it bursts, which it does between the
    // checks at 0.9 and 1.1 seconds.
    ship.Spawn(Player().Position() + kRight * 4.f, 0.f, {-0.02f, 0, 0});
    RunSeconds(0.9f);
    EXPECT_EQ(InPlay("Enemy"), 1);
    RunSeconds(0.2f);
    EXPECT_TRUE(ship.IsAvailable());
    // The carrier is back in its pool, so these four are its children.
    EXPECT_EQ(InPlay("Enemy"), 4);
}

TEST_F(Enemies, AFormationComesAgainOnlyWhenAllOfItIsBack) {
    auto& groups = *Build(
                        "{position: [6, 1, 0], components: {EnemyShipGroupManager: {m_TotalEnemies: 1, "
                        "m_EnemyShipGroupPrefab: !template Mission/Pair}}}")
                        .Get<EnemyShipGroupManager>();
    for (int round = 0; round < 2; ++round) {
        groups.ManualSpawn();
        Object& upper = *FindObject("Upper");
        // The formation stands at (6, 1) and this member 2 units above it. In the second round the
        // check also shows that it was put back after having moved.
        EXPECT_LT(Distance(upper.Position(), Vec3(6, 3, 0)), 0.001f);
        RunSeconds(1.f);
        EXPECT_NEAR(upper.Position().x, 5.f, 0.05f);

        upper.Get<SpriteBase>()->Kill();
        // Has to do nothing, as the other ship of the pair is still out; a new formation would
        // raise the count above one.
        groups.ManualSpawn();
        EXPECT_EQ(InPlay("Enemy"), 1);
        // Brings the remaining ship back, which clears the way for the spawn of the next round.
        groups.ResetAll();
    }
}

}  // namespace
