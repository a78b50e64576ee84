/*
 * Takes each special weapon, with one unit and fully upgraded, through one sequence: fire it with
 * a second finger while the first steers, then measure its shots, damage, duration and recharge
 * against a row of kCases. A second suite fires everything that a ship can carry and checks that
 * loading a checkpoint or leaving the mission clears it all. Both rely on IsAnyEffectOn to tell
 * when the weapons that are not missiles have finished.
 */
#include "core/Ranges.h"
#include "core/ScreenFade.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "player/guns/LaserBeam.h"
#include "player/guns/WeaponMount.h"
#include "player/special/FlaresEffect.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/MeshLaserBeam.h"
#include "player/special/MeshLightningManager.h"
#include "player/special/SpecialWeaponTest.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;
using W = SpecialWeaponType;

namespace {

int FiringLasers() {
    return static_cast<int>(std::ranges::count_if(FindAll<LaserBeam>(), &LaserBeam::IsFiring));
}

/// Whether any weapon but the missiles is at work.
bool IsAnyEffectOn() {
    // The null checks matter after a scene change, when an effect or the ship may not exist.
    const auto shows = [](const Component* effect) { return effect && effect->Owner().IsActive(); };
    const PlayerShip* ship = PlayerShip::mSelf;
    return shows(ForceBlastEffect::mSelf) || shows(MeshLightningManager::mSelf) || FiringLasers() > 0 ||
           TimeWarpRippleEffect::mTimeWarpSpeedOn || FlaresEffect::ActiveFlares() > 0 ||
           (ship && (shows(ship->m_PlasmaBeam) || ship->m_ShieldStartTime > 0.f));
}

enum class Skill { Least, Most };

// What one weapon is expected to do at one level of skill; the defaults describe a weapon without
// side effects.
struct Case {
    W weapon;
    Skill skill;
    int shots;        ///< Missiles, flares, bolts or nova beams.
    MinMax hit;       ///< The smallest that the target takes.
    MinMaxF seconds;  ///< Until the effect is over, or the last missile has left.
    // Seconds from the shot to a full charge.
    float recharge;
    // The name of the sound under Audio/Sounds/.
    const char* sound;
    // The speed of enemy things right after the shot, as a share of the normal; below 1 only for a
    // warp.
    float enemySpeed = 1.f;
    // What the ship loses from a hit of 100 right after the shot.
    int takenOf100 = 100;
    bool pushes = false;  ///< The target is knocked back.
    bool decoys = false;  ///< Enemies aim away from the ship.
};

using enum Skill;

// A stream's gap of 0.1 s is six or seven frames. The best shield absorbs a hair under 86%, which is truncated.
const Case kCases[] = {
    {W::ForceBlast, Least, 0, {0, 0}, {0.15f, 0.22f}, 5.f, "ForceBlast", 1.f, 100, true},
    {W::ForceBlast, Most, 0, {2700, 3100}, {0.36f, 0.44f}, 2.5f, "ForceBlast", 1.f, 100, true},
    {W::FlameNova, Least, 6, {200, 200}, {0.f, 0.f}, 8.f, "FlameNova"},
    {W::FlameNova, Most, 12, {6600, 6600}, {0.f, 0.f}, 4.f, "FlameNova"},
    {W::TimeWarp, Least, 0, {0, 0}, {2.95f, 3.05f}, 15.f, "TimeWarp", 0.45f},
    {W::TimeWarp, Most, 0, {0, 0}, {4.95f, 5.05f}, 7.5f, "TimeWarp", 0.15f},
    {W::AbsorbtionShield, Least, 0, {0, 0}, {24.95f, 25.05f}, 75.f, "ShieldUp", 1.f, 86},
    {W::AbsorbtionShield, Most, 0, {0, 0}, {44.95f, 45.05f}, 56.25f, "ShieldUp", 1.f, 15},
    {W::LaserBeam, Least, 0, {50, 50}, {1.45f, 1.55f}, 10.f, "LaserLoop"},
    {W::LaserBeam, Most, 0, {3800, 3800}, {3.95f, 4.05f}, 5.f, "LaserLoop"},
    {W::LightningBolt, Least, 2, {500, 500}, {0.12f, 0.2f}, 12.f, "Lightning"},
    {W::LightningBolt, Most, 10, {8500, 8500}, {0.92f, 1.f}, 6.f, "Lightning"},
    {W::PlasmaMissiles, Least, 2, {1000, 1000}, {0.f, 0.f}, 10.f, "SeekerLaunch"},
    {W::PlasmaMissiles, Most, 14, {13000, 13000}, {0.f, 0.f}, 5.f, "SeekerLaunch"},
    {W::Flares, Least, 6, {0, 0}, {4.f, 4.2f}, 5.f, "Flares", 1.f, 100, false, true},
    {W::Flares, Most, 20, {0, 0}, {11.f, 11.6f}, 2.5f, "Flares", 1.f, 100, false, true},
    {W::CorkscrewMissiles, Least, 8, {500, 500}, {0.68f, 0.85f}, 10.f, "CorkscrewLaunch"},
    {W::CorkscrewMissiles, Most, 40, {19250, 19250}, {3.88f, 4.6f}, 5.f, "CorkscrewLaunch"},
    {W::ForceMissiles, Least, 22, {50, 50}, {0.98f, 1.2f}, 7.f, "ForceMissileLaunch", 1.f, 100, true},
    {W::ForceMissiles, Most, 58, {1050, 1050}, {2.78f, 3.3f}, 3.5f, "ForceMissileLaunch", 1.f, 100, true},
    {W::LaserNova, Least, 6, {1000, 1000}, {0.45f, 0.55f}, 15.f, "LaserNova"},
    {W::LaserNova, Most, 12, {20500, 20500}, {1.45f, 1.55f}, 7.5f, "LaserNova"},
};

// GoogleTest needs a unique name for each case, and the weapon alone occurs twice in the table.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return std::string(EnumName(info.param.weapon)) + (info.param.skill == Most ? "Most" : "Least");
}

class EveryWeapon : public SpecialWeaponTest, public testing::WithParamInterface<Case> {
protected:
    /// Holds the first finger on the ship, with the guns off.
    void Steer() {
        // Gun fire would add to the hits on the target and to the launches that CountLaunches
        // records.
        for (WeaponMount* mount : WeaponMount::mWeaponMounts)
            if (mount) mount->SetEnabled(false);
        // Stays pressed for the rest of the test, so that the tap on the button is truly a second
        // finger.
        Press(*ScreenPoint(Player().Owner()), drive::Finger(0));
        RunFrames(2);
    }

    void CountLaunches() {
        // Each spawn of a player's sprite is a shot and also moves m_LastActive, so for missiles
        // that ends up as the time of the last launch.
        for (SpriteBase* sprite : SpriteBase::mAllSprites)
            if (sprite->m_IsPlayerLayer)
                sprite->OnSpriteSpawn.Add(sprite, [this] {
                    ++m_Shots;
                    m_LastActive = Time::Now();
                });
    }

    // Sums up launched sprites, firing nova beams and lightning sounds, since no single count
    // covers all the weapons.
    int m_Shots = 0;
    // When something last launched or an effect was last seen on, in Time::Now.
    float m_LastActive = 0.f;
};

}  // namespace

TEST_P(EveryWeapon, FiresOnASecondFingerAndRecharges) {
    const Case& expected = GetParam();
    StartWith(expected.weapon);
    if (expected.skill == Most) BuyEverythingFor(expected.weapon);
    SpriteBase& target = SpawnTarget({2.2f, 0.35f});
    SpriteBase& drifter = SpawnSprite("EnemyWeapon", {8.f, 4.f});
    drifter.SetDirection({0.f, 0.02f, 0.f});
    Steer();
    CountLaunches();

    Press(*ScreenPoint(Button(expected.weapon).Owner()), drive::Finger(1));
    // Lets the game see the press before the finger is lifted.
    RunFrames();
    Release(drive::Finger(1));
    ASSERT_TRUE(RunUntil([&] { return !IsCharged(expected.weapon); }, 0.05f));
    // Starting both times together gives a duration of 0 to a salvo that leaves all at once.
    const float fired = m_LastActive = Time::Now();
    // Nova beams do not spawn as sprites, so they are counted while they burn.
    m_Shots += FiringLasers();

    const float driftedTo = drifter.Position().y;
    RunFrames();
    // A direction of 0.02 is one unit a second, so the measured speed is the time factor itself.
    EXPECT_NEAR((drifter.Position().y - driftedTo) / Time::kTick, expected.enemySpeed, 0.001f);
    // The first finger still steers; the second must not have taken over the ship.
    EXPECT_EQ(PlayerShip::mSelf->m_MovementFingerIndex, 0);
    // Enough health for the hit below not to destroy the ship.
    Player().m_Health = 1000;
    Player().ApplyDamage(100, nullptr, false);
    EXPECT_EQ(1000 - Player().m_Health, expected.takenOf100);

    int smallestHit = 0;
    float charged = 0.f;
    bool pushed = false;
    bool decoyed = false;
    const auto watch = [&] {
        // The health is put back at each check, so all damage between two checks counts as one
        // hit, and a target worn down over many seconds never runs out.
        if (const int hit = kTough - std::exchange(target.m_Health, kTough); hit > 0)
            smallestHit = smallestHit ? std::min(smallestHit, hit) : hit;
        pushed |= target.m_DeflectedByPlayer;
        decoyed |= Distance(PlayerShip::EnemyAimTarget(target.Position()), Player().Position()) > 0.5f;
        if (IsAnyEffectOn()) m_LastActive = Time::Now();
        // Keeps only the first moment of full charge, since the effect may outlast it.
        if (charged == 0.f && IsCharged(expected.weapon)) charged = Time::Now();
        return charged > 0.f && !IsAnyEffectOn();
    };
    // The slowest recharge is 75 s, for the shield with one unit.
    ASSERT_TRUE(RunUntil(watch, 80.f));

    // Bolts do not spawn as sprites either, but each one plays this sound.
    m_Shots += Speaker().Count("Audio/Sounds/Lightning");
    EXPECT_EQ(m_Shots, expected.shots);
    EXPECT_TRUE(expected.hit.Contains(smallestHit)) << smallestHit;
    EXPECT_EQ(pushed, expected.pushes);
    EXPECT_EQ(decoyed, expected.decoys);
    EXPECT_TRUE(expected.seconds.Contains(m_LastActive - fired)) << m_LastActive - fired;
    EXPECT_NEAR(charged - fired, expected.recharge, 0.04f);
    EXPECT_GT(Speaker().Count(std::string("Audio/Sounds/") + expected.sound), 0);
}

INSTANTIATE_TEST_SUITE_P(SpecialWeapons, EveryWeapon, testing::ValuesIn(kCases), NameOf);

namespace {

class Interrupted : public SpecialWeaponTest, public testing::WithParamInterface<ShipType> {
protected:
    void FireEverything() {
        // Buy runs frames, so everything is bought before the first shot; otherwise the early
        // weapons could be over when the last one fires.
        for (Weapon weapon : kSpecialWeaponTypes) {
            if (!SpecialWeaponButton::IsWeaponCompatableWithShip(weapon)) continue;
            Buy(weapon);
            BuyEverythingFor(weapon);
        }
        for (Weapon weapon : kSpecialWeaponTypes)
            if (SpecialWeaponButton::IsWeaponCompatableWithShip(weapon)) Button(weapon).FireWeapon();
        RunFrames(8);
        // Makes sure that there is something to clear, or the tests below would pass on an empty
        // scene.
        ASSERT_GT(InPlay("PlayerWeapon"), 0);
        ASSERT_TRUE(IsAnyEffectOn());
    }

    void ExpectNothingFor(float seconds) {
        // Watches throughout the time instead of looking once, so a launch still pending from a
        // stream is caught too.
        EXPECT_FALSE(
            RunUntil([] { return IsAnyEffectOn() || InPlay("PlayerWeapon") + InPlay("PlayerFlare") > 0; }, seconds));
        // A factor of 1 is normal speed, so no warp lingers.
        EXPECT_EQ(TimeWarpRippleEffect::TimeWarpSpeedOffset(), 1.f);
    }
};

}  // namespace

TEST_P(Interrupted, ACheckpointLeavesNothingBehind) {
    StartWith(GetParam());
    // Saved before anything is bought or fired, so whatever is seen after loading was left over
    // from the shots.
    Level().SaveCheckpoint();
    RunSeconds(3.f);
    FireEverything();
    Level().LoadCheckpoint();
    ScreenFade::mSelf->StartFadeIn(0.5f);
    ASSERT_TRUE(RunUntil(LevelManager::IsPlaying));
    // Starts only once the mission is being played again, as pending launches might not show
    // before that.
    ExpectNothingFor(4.f);
    for (Weapon weapon : kSpecialWeaponTypes) EXPECT_TRUE(IsCharged(weapon));
}

TEST_P(Interrupted, LeavingTheMissionLeavesNothingBehind) {
    StartWith(GetParam());
    FireEverything();
    // The new scene replaces the mission while the weapons are still at work.
    OpenScene("GlobalMission");
    ExpectNothingFor(1.f);
}

INSTANTIATE_TEST_SUITE_P(SpecialWeapons, Interrupted, testing::ValuesIn(kShipTypes),
                         [](const auto& ship) { return std::string(EnumName(ship.param)); });
