/*
 * Checks what the special weapons do once fired: their damage, directions and duration, and what
 * is left of them after a respawn or the end of the mission. A test typically buys one weapon,
 * writes further skill units directly, puts targets at offsets from the ship, fires, and runs the
 * clock before it reads health or flight directions. Targets start with kTough health, so the
 * damage is the difference from it. The sprites come from shared pools in SpriteBase::mAllSprites,
 * and the tests that compare bearings by index rely on the order of those pools.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/Time.h"
#include "mission/Projectile.h"
#include "mission/enemies/weapons/EnemyLaserWeaponController.h"
#include "player/guns/LaserBeam.h"
#include "player/special/FlaresEffect.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/MeshLightningManager.h"
#include "player/special/SpecialWeaponTest.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

namespace {

// Adds a hostile laser, a damage meter and a reading of flight directions to the weapon fixture.
class SpecialEffects : public SpecialWeaponTest {
protected:
    /// An enemy's laser ahead of the ship that points at it, and has started.
    LaserBeam& AimLaserAtShip() {
        Object& gun = Build(R"(
            rotation: [0, -90, 0]
            components:
              LineRenderer: {}
              LaserBeam: {m_Damage: 1, m_HitLayers: [Player, ForceBlast]}
              EnemyLaserWeaponController: {m_LaserAction: Manual})");
        gun.SetPosition({FromShip({8.f, 0.f}), 0.f});
        RunFrames();
        return *gun.Get<LaserBeam>();
    }

    // This is the net change, so healing during that time would hide damage.
    int DamageTakenIn(float seconds) {
        const int before = Player().m_Health;
        RunSeconds(seconds);
        return before - Player().m_Health;
    }

    /// Of what is in flight on that layer, in degrees from +x, in the order of their pools.
    static std::vector<float> Bearings(std::string_view layer) {
        // Sprites marked m_Available are back in their pool and keep old directions, so they are
        // skipped. The results lie between -180 and 180.
        std::vector<float> bearings;
        for (const SpriteBase* sprite : SpriteBase::mAllSprites)
            if (!sprite->m_Available && sprite->m_LayerName == layer)
                bearings.push_back(std::atan2(sprite->Direction().y, sprite->Direction().x) * kRadToDeg);
        return bearings;
    }
};

}  // namespace

TEST_F(SpecialEffects, TheBlastTurnsAShotAndItsBonusEndsWithItsLife) {
    StartWith(Weapon::ForceBlast);
    Units(SkillType::ForceBurst_Damage) = 10;
    Projectile& shot = *Build(R"(
        layer: EnemyWeapon
        components: {SpriteBase: {m_Damage: 7}, Projectile: {}, SphereCollider: {m_Radius: 0.1}})")
                            .Get<Projectile>();
    // Flies toward the ship at first, with the target on the far side, so it can only reach the
    // target if the blast turns it round.
    shot.Fire({FromShip({1.f, 0.f}), 0.f}, {-0.02f, 0.f, 0.f});
    SpriteBase& target = SpawnTarget({7.f, 0.f});
    SpriteBase& boss = SpawnSprite("EnemyBoss", FromShip({0.f, 1.5f}), "m_MaxHealth: 100");

    Button(Weapon::ForceBlast).FireWeapon();
    RunFrames();
    // Half of 500, at a proximity of 1 - √3 / 4.
    EXPECT_EQ(shot.Sprite().m_Damage, 7 + 141);
    ASSERT_TRUE(RunUntil([&] { return shot.Sprite().m_Available; }));
    // The blast adds 250 × (1 - 0.433) = 141.7, cut to 141, to the shot's own 7. The target loses
    // twice that sum, 2 × 148 = 296.
    EXPECT_EQ(kTough - target.m_Health, 2 * (7 + 141));
    // The pool hands this sprite out again, so a bonus left on it would strengthen a later shot.
    EXPECT_EQ(shot.Sprite().m_Damage, 7);
    EXPECT_EQ(boss.m_Health, 100);
}

TEST_F(SpecialEffects, APushedShipIsHurtByItsNearnessAndThenFliesOn) {
    StartWith(Weapon::ForceBlast);
    SpriteBase& ship = *Build(R"(
        layer: Enemy
        components: {SpriteBase: {m_MaxHealth: 1000}, EnemyShip: {}})")
                            .Get<SpriteBase>();
    ship.Spawn();
    const Vec3 course(-0.02f, 0.f, 0.f);
    ship.SetDirection(course);
    // A proximity of 0 is the edge of the blast: no push, and no damage, as the health check below
    // confirms.
    EXPECT_FALSE(ForceBlastEffect::RepelSprite(ship, -kRight, 10.f, 0.f, 300));
    EXPECT_TRUE(ForceBlastEffect::RepelSprite(ship, -kRight, 10.f, 0.4f, 300));
    // The damage scales with the proximity: 0.4 × 300 = 120.
    EXPECT_EQ(ship.m_Health, 1000 - 120);
    RunSeconds(0.2f);
    // The ship moves against the vector it was given: -kRight pushes it toward +x, although its
    // own course leads to -x.
    EXPECT_GT(ship.Position().x, 0.4f);
    RunSeconds(0.1f);
    // The push only interrupts the course; 0.3 s after it the old direction is back, unchanged.
    EXPECT_EQ(ship.Direction(), course);
}

TEST_F(SpecialEffects, TheBlastSilencesALaserForWholeSecondsAndAHalf) {
    StartWith(Weapon::ForceBlast);
    Units(SkillType::ForceBurst_LaserDisruption) = 5;
    LaserBeam& laser = AimLaserAtShip();
    laser.FireConstant();
    Button(Weapon::ForceBlast).FireWeapon();
    RunFrames();
    EXPECT_FALSE(laser.IsFiring());
    // Five units give 2.5 s, so a duration cut to whole seconds would fail here. The tolerance
    // covers the time that passes in RunFrames.
    EXPECT_NEAR(laser.m_EnemyLaserWeaponController->m_DisableFireUntil - LevelManager::SceneTime(), 2.5f, 0.02f);
    // The laser was started without a duration, so the missing damage comes from the blast and not
    // from a burst that ran out.
    EXPECT_EQ(DamageTakenIn(0.4f), 0);
}

TEST_F(SpecialEffects, ALaserBurnsOnSceneTimeAndMoreSlowlyDuringAWarp) {
    StartWith(Weapon::TimeWarp);
    LaserBeam& laser = AimLaserAtShip();
    laser.InvokeFire(0.5f, 1.f);
    // Longer than the delay of 0.5 s, but the delay counts scene time, so it still has all of it
    // to run after the pause.
    RunPaused(2.f);
    EXPECT_EQ(DamageTakenIn(0.45f), 0);
    // A burst of one second at 1 damage a hit costs about 10, so the laser hits roughly every 0.1
    // s.
    EXPECT_NEAR(DamageTakenIn(2.f), 10, 1);

    Units(SkillType::TimeWarp_Weapon) = 5;
    Button(Weapon::TimeWarp).FireWeapon();
    laser.Fire(1.f);
    // The same one-second burst lands 6 hits instead of about 10, because the warp stretches the
    // time between them.
    EXPECT_EQ(DamageTakenIn(2.f), 6);

    laser.InvokeFire(0.1f, 1.f);
    // Comes within the delay of 0.1 s, so it has to cancel a burst that has not begun.
    laser.Reset();
    EXPECT_EQ(DamageTakenIn(1.f), 0);
}

TEST_F(SpecialEffects, AWarpFiredAfterARespawnLastsItsWholeTime) {
    StartWith(Weapon::TimeWarp);
    const auto warped = [] { return TimeWarpRippleEffect::mTimeWarpSpeedOn; };
    TapButton(Weapon::TimeWarp);
    ASSERT_TRUE(warped());
    RunSeconds(0.5f);
    Player().Detonate();
    // The respawn refills the charge, which otherwise takes 15 s with one unit, so a full charge
    // shows that the ship is back.
    ASSERT_TRUE(RunUntil([] { return IsCharged(Weapon::TimeWarp); }));
    EXPECT_FALSE(warped()) << "the respawn ends the warp";
    TapButton(Weapon::TimeWarp);
    ASSERT_TRUE(warped());
    // A warp with one unit lasts 3 s. Anything left of the first one, fired earlier, would end
    // this one too soon; the next check makes sure that it does end.
    EXPECT_FALSE(RunUntil([&] { return !warped(); }, 2.9f));
    EXPECT_TRUE(RunUntil([&] { return !warped(); }, 0.2f));
}

TEST_F(SpecialEffects, EveryBoltStrikesOnceTheFirstIncluded) {
    StartWith(Weapon::LightningBolt);
    // Has health for exactly one strike of 500, after which the remaining bolts must find the
    // other target.
    SpriteBase& weak = SpawnSprite("Enemy", FromShip({3.f, 3.f}), "m_MaxHealth: 500");
    SpriteBase& tough = SpawnTarget({6.f, 0.f});
    Units(SkillType::LightningBolt_Weapon) = 2;
    TapButton(Weapon::LightningBolt);
    RunSeconds(1.f);
    EXPECT_TRUE(weak.m_Available);
    // Two strikes here and one on the weak enemy account for three in all.
    EXPECT_EQ(kTough - tough.m_Health, 2 * 500);
}

TEST_F(SpecialEffects, ABoltDoesNotHangOnTheScreenWhenTheMissionEnds) {
    StartWith(Weapon::LightningBolt);
    SpriteBase& target = SpawnTarget({6.f, 0.f});
    const Object& bolt = MeshLightningManager::mSelf->Owner();
    Button(Weapon::LightningBolt).FireWeapon();
    // The game has to end after the bolt appears but before it strikes, which the target's full
    // health confirms at the end.
    ASSERT_TRUE(RunUntil([&] { return bolt.IsActive(); }));
    Level().HandleGameOver();
    RunFrames();
    EXPECT_FALSE(RunUntil([&] { return bolt.IsActive(); }, 0.5f));
    EXPECT_EQ(target.m_Health, kTough);
}

TEST_F(SpecialEffects, TheBeamWidensWithItsSkill) {
    StartWith(Weapon::LaserBeam);
    // One unit off the line of the beam: outside it with one unit of the skill, inside it with
    // five.
    SpriteBase& beside = SpawnTarget({9.f, 1.f});
    SpriteBase& behind = SpawnTarget({-1.5f, 0.f});
    Button(Weapon::LaserBeam).FireWeapon();
    RunSeconds(2.f);
    EXPECT_EQ(beside.m_Health, kTough);

    Units(SkillType::LaserBeam_Weapon) = 5;
    // The last shot was 2 s ago and the recharge takes 10 s: a direct FireWeapon does not wait for
    // the charge.
    Button(Weapon::LaserBeam).FireWeapon();
    RunSeconds(2.f);
    // Each hit does 50, so the division turns the damage into a number of hits.
    EXPECT_NEAR((kTough - beside.m_Health) / 50, 14, 1);
    EXPECT_EQ(behind.m_Health, kTough);
}

TEST_F(SpecialEffects, SeekersAndHomingFireballsReachATargetOffTheirCourse) {
    StartWith(Weapon::PlasmaMissiles);
    SpriteBase& target = SpawnTarget({12.f, -4.f});
    Button(Weapon::PlasmaMissiles).FireWeapon();
    RunSeconds(4.f);
    // Puts the health back while reading it, so that the fireballs below are measured from a full
    // target.
    EXPECT_EQ(kTough - std::exchange(target.m_Health, kTough), 2 * 1000);

    Buy(Weapon::FlameNova);
    Units(SkillType::FlameNova_Homing) = 10;
    Button(Weapon::FlameNova).FireWeapon();
    RunSeconds(5.f);
    // All six missiles of the ring have to arrive, including those that set out away from the
    // target.
    EXPECT_EQ(kTough - target.m_Health, 6 * 200);
}

TEST_F(SpecialEffects, AForceMissileHurtsWhatIsNearItsImpactButNoBoss) {
    StartWith(Weapon::ForceMissiles);
    Units(SkillType::ForceMissiles_Range) = 10;
    SpriteBase& close = SpawnTarget({6.f, 1.f});
    SpriteBase& distant = SpawnTarget({6.f, -2.6f});
    SpriteBase& boss = SpawnSprite("EnemyBoss", FromShip({7.f, -1.f}), "m_MaxHealth: 100");
    // Stands where the missile is put. The missile has no speed of its own, so it needs something
    // there to detonate on.
    SpawnTarget({6.f, 0.f});
    Make<Projectile>("SpecialWeapons/Missiles/Force").Fire({FromShip({6.f, 0.f}), 0.f}, {});
    RunFrames(2);
    // 50 at the middle, and nothing 2.5 from it.
    EXPECT_EQ(kTough - close.m_Health, 30);
    // At 2.6 it is just beyond the reach of 2.5, while the close one, at 1, takes 50 × (1 - 1 /
    // 2.5) = 30.
    EXPECT_EQ(distant.m_Health, kTough);
    // At a distance of √2, about 1.41, it is well within reach, so only its being a boss spares
    // it.
    EXPECT_EQ(boss.m_Health, 100);
}

TEST_F(SpecialEffects, FlaresDrawTheAimAndStopShots) {
    StartWith(Weapon::Flares);
    const Vec3 enemy(FromShip({10.f, 0.f}), 0.f);
    Button(Weapon::Flares).FireWeapon();
    RunSeconds(1.5f);
    const Vec3 aim = PlayerShip::EnemyAimTarget(enemy);
    EXPECT_GT(aim.x, Player().Position().x + 0.5f);

    SpriteBase& shot = SpawnSprite("EnemyWeapon", Vec2(aim) + Vec2(2.f, 0.f), "m_Damage: 10");
    // Heads for the ship through the point that the enemies aim at, where a flare has to stop it.
    shot.SetDirection({-0.1f, 0.f, 0.f});
    EXPECT_EQ(DamageTakenIn(1.f), 0);
    EXPECT_TRUE(shot.m_Available);
    // One of the six flares is used up by the shot.
    EXPECT_EQ(FlaresEffect::ActiveFlares(), 5);
}

TEST_F(SpecialEffects, SalvosOpenOutwardFromTheLineOfFire) {
    StartWith(Weapon::PlasmaMissiles);
    Units(SkillType::PlasmaMissiles_Weapon) = 2;
    Button(Weapon::PlasmaMissiles).FireWeapon();
    // The fan has a direction for each missile of the largest salvo: 2 × (5 units + 2 cap extensions), over 270°.
    const float spacing = 270.f / 14.f;
    const std::vector<float> seekers = Bearings("PlayerWeapon");
    ASSERT_EQ(seekers.size(), 4u);
    // Two neighbours share a step: i / 2 is 0, 0, 1, 1, which gives 9.64° twice and then 28.93°
    // twice.
    for (std::size_t i = 0; i < seekers.size(); ++i)
        EXPECT_NEAR(std::abs(seekers[i]), (static_cast<float>(i / 2) + 0.5f) * spacing, 0.01f) << i;
    // The loop compares absolute values only, so these checks make sure that each pair opens to
    // both sides.
    EXPECT_NEAR(seekers[0], -seekers[1], 0.01f);
    EXPECT_NEAR(seekers[2], -seekers[3], 0.01f);
}

TEST_F(SpecialEffects, FlaresFanOutAboveAndBelowInTurnAndForceMissilesSpreadWithinTheirFan) {
    StartWith(Weapon::Flares);
    std::vector<std::pair<int, float>> launched;  // The flare's place in the pool, and the scene time.
    // Numbers the flares as their handlers are added, so a place matches the index that Bearings
    // uses.
    int flare = 0;
    for (SpriteBase* sprite : SpriteBase::mAllSprites)
        if (sprite->m_LayerName == "PlayerFlare")
            sprite->OnSpriteSpawn.Add(
                sprite, [&launched, place = flare++] { launched.emplace_back(place, LevelManager::SceneTime()); });
    Button(Weapon::Flares).FireWeapon();
    RunSeconds(0.3f);
    const std::vector<float> flares = Bearings("PlayerFlare");
    // Multiples of 5.4° with alternating signs, the first one straight ahead.
    const float expected[] = {0.f, -5.4f, 10.8f, -16.2f, 21.6f, -27.f};
    ASSERT_EQ(flares.size(), std::size(expected));
    for (std::size_t i = 0; i < flares.size(); ++i) EXPECT_NEAR(flares[i], expected[i], 0.01f) << i;
    // In the order of the fan, 0.03 s apart as near as whole frames come.
    ASSERT_EQ(launched.size(), std::size(expected));
    for (std::size_t i = 0; i < launched.size(); ++i) EXPECT_EQ(launched[i].first, static_cast<int>(i));
    // Six flares have five gaps between them, 0.15 s in all.
    EXPECT_NEAR(launched.back().second - launched.front().second, 5 * 0.03f, 1.5f * Time::kTick);

    Buy(Weapon::ForceMissiles);
    Button(Weapon::ForceMissiles).FireWeapon();
    RunSeconds(0.5f);
    const std::vector<float> missiles = Bearings("PlayerWeapon");
    ASSERT_GE(missiles.size(), 8u);
    // The burst is as large as the range, 1 of at most 2.5.
    for (const SpriteBase* sprite : SpriteBase::mAllSprites)
        if (!sprite->m_Available && sprite->m_LayerName == "PlayerWeapon")
            EXPECT_FLOAT_EQ(sprite->m_DetonationScale, 0.4f);
    // Twelve directions 7.5° apart about +x.
    for (float bearing : missiles) {
        // The directions are 3.75°, 11.25° and so on up to 41.25° on either side, so this is a
        // whole number: 41.25 / 7.5 - 0.5 = 5.
        const float steps = std::abs(bearing) / 7.5f - 0.5f;
        EXPECT_NEAR(steps, std::round(steps), 0.01f) << bearing;
        EXPECT_LT(std::abs(bearing), 41.3f);
    }
}

TEST_F(SpecialEffects, TheFlameRingWidensAndTurnsAboutWhereItWasFired) {
    StartWith(Weapon::FlameNova);
    const Vec2 origin(Player().Position());
    Button(Weapon::FlameNova).FireWeapon();
    // Moves the ship after the shot, so a ring that followed it would be 2 off the origin.
    PlayerShip::mSelf->Owner().SetPosition({origin + Vec2(0.f, 2.f), 0.f});
    RunSeconds(0.5f);
    // 5 a second outward, and 180° a second from straight below, counter-clockwise: the first is ahead. The ring places
    // its missiles before it moves on, so they are up to a frame behind.
    int missile = 0;
    for (const SpriteBase* sprite : SpriteBase::mAllSprites) {
        if (sprite->m_Available || sprite->m_LayerName != "PlayerWeapon") continue;
        const Vec2 offset = Vec2(sprite->Position()) - origin;
        EXPECT_NEAR(Length(offset), 2.5f, 0.1f) << missile;
        const float bearing = std::atan2(offset.y, offset.x) * kRadToDeg;
        // The remainder brings the difference into ±180°, as atan2 gives -120 where the fifth
        // missile is expected at 240. A frame turns the ring by about 3°, within the tolerance.
        EXPECT_NEAR(std::remainder(bearing - 60.f * static_cast<float>(missile), 360.f), 0.f, 3.5f) << missile;
        ++missile;
    }
    EXPECT_EQ(missile, 6);
}

TEST_F(SpecialEffects, LaserNovaPairsSweepApartFromBearingsThatCarryOver) {
    StartWith(Weapon::LaserNova);
    const auto bearings = [] {
        std::vector<float> firing;
        for (const LaserBeam* beam : FindAll<LaserBeam>())
            if (beam->IsFiring()) firing.push_back(std::atan2(beam->Direction().y, beam->Direction().x) * kRadToDeg);
        return firing;
    };
    Button(Weapon::LaserNova).FireWeapon();
    RunSeconds(0.1f);
    // Six of a pool of twelve, which start 30° apart; each turns 3 radians a second, the odd ones backward.
    const float turned = 3.f * kRadToDeg * 0.1f;
    std::vector<float> first = bearings();
    ASSERT_EQ(first.size(), 6u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // After 0.1 s the turn is 17.2°, so beam 0 is at 17.2° and beam 1 at 30 - 17.2 = 12.8°.
        const float expected = 30.f * static_cast<float>(i) + (i % 2 == 0 ? turned : -turned);
        EXPECT_NEAR(std::remainder(first[i] - expected, 360.f), 0.f, 4.f) << i;
    }

    ASSERT_TRUE(RunUntil([&] { return bearings().empty(); }, 1.f));
    const float swept = 3.f * kRadToDeg * 0.5f;
    // Below the base maximum of 10, but a whole second more all the same.
    Units(SkillType::LaserNova_Duration) = 7;
    Button(Weapon::LaserNova).FireWeapon();
    const float fired = LevelManager::SceneTime();
    RunFrames();
    const std::vector<float> again = bearings();
    ASSERT_EQ(again.size(), 6u);
    // The first shot lasted 0.5 s and swept 85.9°, so beam 0 starts from there and not from 0
    // again.
    EXPECT_NEAR(std::remainder(again[0] - swept, 360.f), 0.f, 4.f);
    EXPECT_NEAR(std::remainder(again[1] - 30.f + swept, 360.f), 0.f, 4.f);
    ASSERT_TRUE(RunUntil([&] { return bearings().empty(); }, 2.f));
    // The base of 0.5 s and the extra second.
    EXPECT_NEAR(LevelManager::SceneTime() - fired, 1.5f, 2 * Time::kTick);
}

TEST_F(SpecialEffects, AStreamEndsWithTheShip) {
    StartWith(Weapon::CorkscrewMissiles);
    Button(Weapon::CorkscrewMissiles).FireWeapon();
    RunFrames(8);
    const int launched = Speaker().Count("Audio/Sounds/CorkscrewLaunch");
    // Without a launch before the ship is lost, the equal counts at the end would prove nothing.
    ASSERT_GT(launched, 0);
    Player().Detonate();
    RunSeconds(1.f);
    EXPECT_EQ(Speaker().Count("Audio/Sounds/CorkscrewLaunch"), launched);
}

TEST_F(SpecialEffects, ARespawnDropsOnlyWhatHasNotLeftYet) {
    StartWith(Weapon::Flares);
    Buy(Weapon::CorkscrewMissiles);
    Button(Weapon::Flares).FireWeapon();
    Button(Weapon::CorkscrewMissiles).FireWeapon();
    // Flares leave 0.03 s apart and corkscrews 0.1 s apart, so three frames see two flares and one
    // missile off; the reset must drop the rest.
    RunFrames(3);
    SpecialWeaponButton::ResetAll(true);
    RunSeconds(0.5f);
    EXPECT_EQ(FlaresEffect::ActiveFlares(), 2);
    EXPECT_EQ(InPlay("PlayerFlare"), 2);
    EXPECT_EQ(InPlay("PlayerWeapon"), 1);
}
