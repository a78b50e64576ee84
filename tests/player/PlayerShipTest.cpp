/*
 * Flies the player's ship through an empty mission and checks steering, weapons, targets, shield,
 * health, levels and death. Tests press and drag with numbered fingers, spawn sprites at chosen
 * places and let game time pass, then compare positions in screen pixels or fields of the ship and
 * its record. Skills are written into the record and need a refresh of the weapon values to take
 * effect. Many expected numbers follow from steps of a sixtieth of a second, so the times that are
 * run matter as much as the calls.
 */
#include "core/records/PlayerInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "mission/Projectile.h"
#include "player/guns/ForceField.h"
#include "player/guns/WeaponMount.h"
#include "player/hud/PlayerExperienceMeter3D.h"
#include "player/hud/PlayerGunnerMeter3D.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "player/hud/PlayerShieldMeter3D.h"
#include "support/MissionTest.h"
#include "ui/text/ScrollingText.h"

using namespace engine;
using drive::Finger;
using ControlType = SharedCode::GameOptions::ControlType;

namespace {

class PlayerShipTest : public MissionTest {
protected:
    PlayerShipTest() { StartEmptyMission(); }

    static PlayerShip& Ship() { return *PlayerShip::mSelf; }
    static SharedCode::PlayerInfo& Info() { return *LevelManager::mPlayerInfo; }
    static Vec2 ShipPoint() { return ScreenPoint(Ship().Owner()).value(); }
    // Sets the units of a skill outright and does not add to them. They go to the ship type that
    // is current at the time, so a test that changes the type must do so before it buys.
    static void Buy(SkillType skill, int units) {
        Info().m_WeaponSkills[Info().m_ShipType][skill] = units;
        LevelManager::UpdateWeaponMods();
    }
    // Also expects the pickup to be accepted, since a dead ship refuses it.
    static void Collect(Pickup::PickupType type) { EXPECT_TRUE(Ship().ApplyPickup(type, 1)); }
};

TEST_F(PlayerShipTest, TheSteeringFingerIsKeptAndASecondOneTakesOverWithoutAJump) {
    const Vec2 start = ShipPoint();
    // This finger rests on the pause button for the whole test and must neither steer nor fire.
    Press(ScreenPoint(PauseButton::mSelf->m_ForeGround_Pause->Owner()).value(), Finger(2));
    RunFrames(3);
    EXPECT_FALSE(Ship().m_IsPlayerFiring);
    Press({600.f, 300.f}, Finger(0));
    RunFrames(2);
    Press({900.f, 100.f}, Finger(1));
    // The first finger moves 100 pixels on both axes, and the ship must follow by the same amount
    // although a second finger is down elsewhere.
    Drag({700.f, 400.f}, 0.2f, Finger(0));
    RunSeconds(0.5f);
    EXPECT_LT(Distance(ShipPoint(), start + Vec2(100.f)), 1.f);
    // The remaining finger takes over from where it is. If the offset were not measured afresh,
    // the ship would jump by the distance between the fingers.
    Release(Finger(0));
    RunSeconds(0.5f);
    EXPECT_TRUE(Ship().m_IsPlayerFiring);
    EXPECT_LT(Distance(ShipPoint(), start + Vec2(100.f)), 1.f);
}

// The button moves into its corner after it starts, and the area that steers nothing must go with it.
TEST_F(PlayerShipTest, AFingerHeldOnThePauseButtonSteersNothingOnAScreenOfAnyShape) {
    for (const PixelSize window :
         {PixelSize{960, 720}, PixelSize{1200, 720}, PixelSize{1280, 720}, PixelSize{1680, 720}}) {
        // The shape is set before the mission starts, so the button finds its corner on the new
        // screen. The four windows run from 4:3 to 21:9.
        Screen::SetShape(window);
        StartEmptyMission();
        for (const ControlType controls : {ControlType::DynamicOffset, ControlType::FixedOffset, ControlType::Swipe}) {
            PlayerShip::mControlType = controls;
            RunSeconds(1.f);
            const Vec2 start = ShipPoint();
            Press(ScreenPoint(PauseButton::mSelf->m_ForeGround_Pause->Owner()).value(), Finger(0));
            RunSeconds(0.5f);
            EXPECT_FALSE(Ship().m_IsPlayerFiring) << window.width << " " << static_cast<int>(controls);
            EXPECT_EQ(ShipPoint(), start) << window.width << " " << static_cast<int>(controls);
            Release(Finger(0));
            RunFrames(2);
            EXPECT_TRUE(PauseButton::mGamePaused) << window.width;
            // Letting go of the button has paused the game. It has to run again, or the next way
            // of steering would be tested on a ship that cannot move.
            PauseButton::mSelf->Toggle(false);
        }
    }
}

TEST_F(PlayerShipTest, TheScreenEdgeStopsOneAxisAndKeysAloneMoveNothing) {
    const Vec2 start = ShipPoint();
    SetKey(Key::Up, true);
    RunSeconds(0.5f);
    SetKey(Key::Up, false);
    EXPECT_EQ(ShipPoint(), start);

    PlayerShip::mControlType = ControlType::Swipe;
    Press({1200.f, 200.f});
    // The finger goes 1100 pixels left and 60 up within a second. The left edge stops the ship,
    // but the upward move must go on as if there were no edge, which comes to about 86 pixels.
    Drag({100.f, 260.f}, 1.f);
    EXPECT_GE(ShipPoint().x, 0.f);
    EXPECT_LT(ShipPoint().x, 35.f);
    // A pixel a step is 0.065 of 22 units a second, and a unit is 60 pixels.
    EXPECT_NEAR(ShipPoint().y - start.y, 0.065f * 22.f * 60.f, 4.f);
}

TEST_F(PlayerShipTest, AShipThatGlidedOffTheScreenCanBeSteeredBack) {
    PlayerShip::mControlType = ControlType::FixedOffset;
    Press({1200.f, 360.f});
    Player().Spawn();
    RunSeconds(1.f);
    ASSERT_TRUE(Player().NotInScreenBounds());
    // The ship keeps 250 pixels to the right of the finger, so a finger at 400 brings it to 650.
    // At 1200 the same offset would place it at 1450.
    Drag({400.f, 360.f}, 0.2f);
    RunSeconds(1.f);
    EXPECT_NEAR(ShipPoint().x, 650.f, 1.f);
}

TEST_F(PlayerShipTest, AVolleyFollowsTheShipAndItsCannons) {
    struct Case {
        ShipType ship;
        int cannons, front, rear;
    };
    for (const auto& [ship, cannons, front, rear] : {Case{ShipType::Assault, 1, 1, 0},
                                                     {ShipType::Assault, 3, 2, 1},
                                                     {ShipType::Assault, 7, 4, 2},
                                                     {ShipType::Devastator, 3, 3, 1},
                                                     {ShipType::Devastator, 7, 7, 2},
                                                     {ShipType::Devastator, 8, 4, 2}}) {
        Info().m_ShipType = ship;
        // One cannon comes with the ship, so the units bought are one fewer than the cannons
        // wanted.
        Buy(SkillType::PrimaryWeapon_Cannons, cannons - 1);
        using enum WeaponMount::WeaponMountType;
        for (const auto& [mount, shots] : {std::pair{Front, front}, {Rear, rear}}) {
            // Clears the shots of the volley before, so the count is that of this mount alone.
            // More cannons do not always mean more shots: the Devastator fires 7 to the front with
            // seven cannons and 4 with eight.
            WeaponMount::mWeaponMounts[mount]->ResetAll();
            WeaponMount::mWeaponMounts[mount]->Fire();
            EXPECT_EQ(InPlay("PlayerWeapon"), shots) << cannons << " cannons";
        }
    }
}

TEST_F(PlayerShipTest, TheSuperChargerDoublesTheRateOfFire) {
    Press({300.f, 300.f});
    RunSeconds(3.f);
    // Reads the shots and sets the counter to zero in one step, so the second count starts afresh.
    // At 0.18 seconds a shot, 3 seconds give 16 or 17.
    const int plain = std::exchange(Record().m_ShotsFired, 0);
    EXPECT_NEAR(plain, 3.f / 0.18f, 1.f);
    Collect(Pickup::PickupType::SuperCharge);
    RunSeconds(3.f);
    // Half the interval is 5.4 frames, and so lasts 6.
    EXPECT_NEAR(Record().m_ShotsFired, 30, 1);
}

TEST_F(PlayerShipTest, HomingShotsFindATargetThatStraightOnesPass) {
    // The target stands off the line of fire and has far more health than 4 seconds of shots can
    // take, so it is still there for the second half.
    SpriteBase& target = SpawnSprite("Enemy", {4.f, 1.f}, "m_MaxHealth: 100000");
    Press({300.f, 300.f});
    RunSeconds(2.f);
    EXPECT_EQ(target.m_Health, target.m_MaxHealth);
    Buy(SkillType::PrimaryWeapon_Homing, 5);
    RunSeconds(2.f);
    EXPECT_LT(target.m_Health, target.m_MaxHealth);
}

TEST_F(PlayerShipTest, TheTargetSearchPrefersTheFirstEnemyThenABossThenTheNearest) {
    SpawnSprite("Environment", {6.f, 0.f});
    const SpriteBase& near = SpawnSprite("Environment", {3.f, 0.f});
    RunFrames(2);
    EXPECT_EQ(PlayerShip::FindClosestTarget({}), &near);
    // Leaves out the nearer sprite and limits the range to 5. The other one is 6 away, so nothing
    // is found.
    EXPECT_EQ(PlayerShip::FindClosestTarget({}, near.m_Identity, 5.f), nullptr);
    const SpriteBase& boss = SpawnSprite("EnemyBoss", {8.f, 3.f});
    RunFrames(2);
    EXPECT_EQ(PlayerShip::FindClosestTarget({}), &boss);
    // The first enemy spawned wins over the boss and also over the second enemy, although that one
    // is much nearer.
    const SpriteBase& first = SpawnSprite("Enemy", {9.f, -4.f});
    SpawnSprite("Enemy", {1.f, 3.f});
    RunFrames(2);
    EXPECT_EQ(PlayerShip::FindClosestTarget({}), &first);
}

TEST_F(PlayerShipTest, TheShieldRunsNineSecondsBlinksOutAndIsBrokenByABoss) {
    const auto& meter = *FindFirst<PlayerShieldMeter3D>();
    Collect(Pickup::PickupType::InvincibilityShield);
    SpriteBase& tough = SpawnSprite("Enemy", Vec2(Ship().Owner().Position()) + Vec2(1.2f, 0.f), "m_MaxHealth: 300");
    // Each of the 3 blocks stands for 3 seconds. At 2.9 seconds all are shown, and at 6.1 one is
    // left. By then contact with the shield has cost the enemy 250 of its 300 health.
    RunSeconds(2.9f);
    EXPECT_EQ(tough.m_Health, 50);
    EXPECT_EQ(meter.ShownBlocks(), 3);
    RunSeconds(3.2f);
    EXPECT_EQ(meter.ShownBlocks(), 1);
    // The shield outlasts its nine seconds while it blinks: it still runs at 10.6 seconds and has
    // ended at 10.9.
    RunSeconds(4.5f);
    EXPECT_TRUE(Ship().m_ShieldComponent->IsRunning());
    RunSeconds(0.3f);
    EXPECT_FALSE(Ship().m_ShieldComponent->IsRunning());

    Collect(Pickup::PickupType::InvincibilityShield);
    SpawnSprite("EnemyBoss", Vec2(Ship().Owner().Position()) + Vec2(0.f, 1.2f));
    RunFrames(2);
    EXPECT_FALSE(Ship().m_ShieldComponent->IsRunning());
}

TEST_F(PlayerShipTest, TurretsFireUnsteeredAndTheirRowClosesUpWhenTheShieldEnds) {
    SpriteBase& target = SpawnSprite("Enemy", {0.f, 4.f}, "m_MaxHealth: 100000");
    Collect(Pickup::PickupType::Turret);
    Collect(Pickup::PickupType::InvincibilityShield);
    // No finger is down, so the damage below can come only from the turrets.
    RunSeconds(2.f);
    EXPECT_LT(target.m_Health, target.m_MaxHealth);
    const Object& row = FindFirst<PlayerGunnerMeter3D>()->Owner();
    // Read while the shield still runs, because this is the height the turret row must move up to
    // afterwards.
    const float shieldY = FindFirst<PlayerShieldMeter3D>()->Owner().Position().y;
    EXPECT_LT(row.Position().y, shieldY - 0.3f);
    Ship().DisableShield();
    RunFrames();
    EXPECT_NEAR(row.Position().y, shieldY, 1e-3f);
}

TEST_F(PlayerShipTest, HealthShowsInPartFilledBlocksAndRegeneratesOnceASecond) {
    // A block stands for 10 health and a part of one counts as whole, so 41 needs five blocks, 40
    // needs four and 1 still shows one.
    for (const auto& [health, blocks] : {std::pair{41, 5}, {40, 4}, {1, 1}}) {
        Player().m_Health = health;
        PlayerHealthMeter3D::mSelf->UpdateBlocks();
        EXPECT_EQ(PlayerHealthMeter3D::mSelf->ShownBlocks(), blocks);
    }
    Buy(SkillType::Perks_Health_Regeneration_Speed, 3);
    // Three units restore 3 health at a time, and 2.5 seconds hold three such steps, the first of
    // them right at the start. That takes the health from 1 to 10.
    RunSeconds(2.5f);
    EXPECT_EQ(Player().m_Health, 1 + 3 * 3);
    Buy(SkillType::Perks_MaxHealth, 2);
    // Two units raise the maximum by 20, and the health rises with it. The second call must not
    // add the 20 again.
    for (int i = 0; i < 2; ++i) PlayerHealthMeter3D::mSelf->UpdateBlocks();
    EXPECT_EQ(Player().m_Health, 10 + 20);

    // A hundred units would call for far more blocks, but the meter stops at 39.
    Buy(SkillType::Perks_MaxHealth, 100);
    Ship().LoadArmorAndHealth();
    EXPECT_EQ(PlayerHealthMeter3D::mSelf->ShownBlocks(), 3 * 13);
}

TEST_F(PlayerShipTest, ThreeGoalsAtOnceGiveThreeLevelsAndANukeEvenWithoutACaption) {
    const SpriteBase& enemy = SpawnSprite("Enemy", {4.f, 0.f}, "m_MaxHealth: 500");
    RunFrames(2);
    // Takes up every caption, so that the level-ups find none free. Their effects must not depend
    // on one being shown.
    while (ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText())
        caption->ShowScrolling("Busy", {}, {}, 9.f);
    // The goals are 5, 6 and 7 shards, so 20 shards meet all three in one call. 2 are left over
    // towards the next goal of 8.
    PlayerExperienceMeter3D::IncrementShards(5 + 6 + 7 + 2);
    EXPECT_EQ(Info().m_Level, 3);
    EXPECT_EQ(Info().m_AttributePoints, 3);
    EXPECT_EQ(Info().m_Shards, 2);
    EXPECT_EQ(Info().m_ShardsGoal, 8);
    EXPECT_TRUE(enemy.m_Available);
}

TEST_F(PlayerShipTest, ADeadShipStaysDeadThroughAPendingBlinkAResumeAndAPickup) {
    Info().m_Shards = 4;
    // Resuming starts a blink that is still pending when the ship is destroyed. Neither it nor the
    // second resume may bring the ship or its collider back early.
    Ship().ResumeGame();
    Player().Detonate();
    Ship().ResumeGame();
    RunSeconds(1.9f);
    EXPECT_FALSE(Ship().IsAliveOrSpawning());
    EXPECT_FALSE(Player().m_ColliderEnabled);
    EXPECT_FALSE(Ship().ApplyPickup(Pickup::PickupType::Nuke, 1));
    // Being destroyed has cost one of the 4 shards, and the refused pickup changes nothing.
    EXPECT_EQ(Info().m_Shards, 3);
    // Brings the time since the ship was destroyed to 3.7 seconds, just before it counts as alive
    // again at 3.8.
    RunSeconds(0.1f + 1.7f);
    EXPECT_FALSE(Ship().m_IsAlive);
    RunSeconds(0.1f);
    EXPECT_TRUE(Ship().m_IsAlive);
}

}  // namespace
