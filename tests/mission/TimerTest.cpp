/*
 * Checks that timed effects take the same number of ticks whatever the scene time, and that long
 * sums of play time keep their pace. The fixture samples readings after each frame and notes the
 * frames on which they changed; the cases compare those frames, or the gaps between them, with
 * counts at 60 ticks a second. Most cases set the record's time by hand and repeat the same steps
 * at early and late values. The later cases start from large totals or from a time between two
 * ticks, where rounding would show.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/GameOptions.h"
#include "core/ScreenFade.h"
#include "core/saves/Profiles.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/Projectile.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/guns/ForceField.h"
#include "player/special/SpecialWeaponButton.h"
#include "player/special/TimeWarpRippleEffect.h"
#include "support/MissionTest.h"

using namespace engine;
using SharedCode::LeaderBoardStats;

namespace {

/// Scene times early and late in a run, each after the span of a case at the one before.
constexpr float kSceneTimes[] = {2.f, 9.f, 70.f, 130.f};

class Timers : public MissionTest {
protected:
    using Reading = std::function<int()>;

    // Damage is bypassed so that a blast or a stray hit cannot disturb the readings, such as the
    // health that regeneration raises.
    Timers() {
        StartEmptyMission();
        Player().m_BypassDamage = true;
    }

    static PlayerShip& Ship() { return *PlayerShip::mSelf; }

    /// For each reading, the frames (counted from 1) after which it had changed, over `frames` frames.
    std::vector<std::vector<int>> Changes(int frames, const std::vector<Reading>& readings) {
        // One list for each reading, in the order given, so changes[1] belongs to the second
        // reading even when the first never changed.
        std::vector<std::vector<int>> changes(readings.size());
        std::vector<int> last(readings.size());
        // The starting values are taken before the first frame, so a change during that frame is
        // recorded as frame 1.
        std::ranges::transform(readings, last.begin(), [](const Reading& reading) { return reading(); });
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            // Readings are compared once a frame: a value that changes and returns within one
            // frame goes unnoticed, and two changes in one frame count as one.
            for (std::size_t i = 0; i < readings.size(); ++i)
                if (const int value = readings[i](); value != last[i]) {
                    changes[i].push_back(frame);
                    last[i] = value;
                }
        }
        return changes;
    }

    /// The frames between one change and the next.
    static std::vector<int> Steps(const std::vector<int>& changes) {
        std::vector<int> steps;
        // Gives one step fewer than there are changes, and none for an empty list or a single
        // change. Starting at 1 avoids subtracting from an unsigned size of 0.
        for (std::size_t i = 1; i < changes.size(); ++i) steps.push_back(changes[i] - changes[i - 1]);
        return steps;
    }
};

TEST_F(Timers, TheShieldBlinksOutInStepsOfFifteenTicksAtAnySceneTime) {
    for (const float time : kSceneTimes) {
        SCOPED_TRACE(time);
        Record().m_Time = time;
        ASSERT_TRUE(Ship().ApplyPickup(Pickup::PickupType::InvincibilityShield, 1));
        ASSERT_EQ(Ship().ShieldTotalTimeout(), 9.f);
        // 660 frames leave room for the last expected change, on frame 541 + 105 = 646.
        const auto changes = Changes(9 * 60 + 120, {
                                                       [] { return Ship().m_ShieldFadeOutCounter; },
                                                       [] { return int{Player().IsPlayerShieldEnabled()}; },
                                                       [] { return int{Ship().m_ShieldComponent->IsRunning()}; },
                                                   });
        // Its time runs out on tick 540, and the blink starts above that, on the tick after.
        const int blink = 9 * 60 + 1;
        // Seven flips, 15 ticks apart, on frames 541, 556 and so on up to 631.
        EXPECT_THAT(changes[0], testing::ElementsAre(blink, blink + 15, blink + 30, blink + 45, blink + 60, blink + 75,
                                                     blink + 90));
        // back() on an empty vector is undefined, so the case must stop here if protection never
        // changed.
        ASSERT_FALSE(changes[1].empty());
        EXPECT_EQ(changes[1].back(), blink + 90) << "protection ends 1.5 s into the blink";
        EXPECT_THAT(changes[2], testing::ElementsAre(blink + 105)) << "the bubble goes 0.25 s after the last flip";
    }
}

TEST_F(Timers, RegenerationAndMissilesKeepTheirTicksAtAnySceneTime) {
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    // The skills are set for the ship type in use, and UpdateWeaponMods has to follow for them to
    // take effect.
    for (const SkillType skill : {SkillType::Perks_Health_Regeneration_Speed, SkillType::SidewinderMissiles_Weapon})
        player.m_WeaponSkills[player.m_ShipType][skill] = 1;
    LevelManager::UpdateWeaponMods();
    Press({300.f, 300.f});
    RunFrames(2);
    for (const float time : kSceneTimes) {
        SCOPED_TRACE(time);
        Record().m_Time = time;
        // Health goes back to 1 in each round, which leaves room for the five or more steps that
        // are counted.
        Player().m_Health = 1;
        // One step a second, taken above its due time; one missile every 2 s, above its due time too.
        const auto changes = Changes(5 * 61 + 2, {
                                                     [] { return Player().m_Health; },
                                                     [&] { return Speaker().Count("Audio/Sounds/MissileLaunch"); },
                                                 });
        // Each() also holds for an empty list, so the number of changes is checked first. The 307
        // frames have room for five steps of 61 and two of 121.
        EXPECT_GE(changes[0].size(), 5u);
        EXPECT_THAT(Steps(changes[0]), testing::Each(61));
        EXPECT_GE(changes[1].size(), 2u);
        EXPECT_THAT(Steps(changes[1]), testing::Each(121));
    }
}

TEST_F(Timers, AMinesBeepsKeepTheirTicksAtAnySceneTime) {
    for (const float time : kSceneTimes) {
        SCOPED_TRACE(time);
        Record().m_Time = time;
        Projectile& mine = Make<Projectile>("Enemies/Mines/Plain");
        mine.Fire(Player().Position() + kRight * 3.f, {});
        RunFrames(2);
        // Moved from 3 units to 1.2 after its first frames, close enough for the beeps to begin.
        mine.Owner().SetPosition(Player().Position() + kRight * 1.2f);
        // Two beeps and the blast, each 0.3 s after the one before. A frame walks the list of game-time calls before
        // its clock moves on, so each comes one tick after its due time.
        const auto beeps = Changes(4 * 19 + 4, {
                                                   [&] { return Speaker().Count("Audio/Sounds/MineBeep"); },
                                                   [&] { return int{mine.Sprite().m_Available}; },
                                               });
        ASSERT_EQ(beeps[0].size(), 2u);
        ASSERT_EQ(beeps[1].size(), 1u);
        // 0.3 s is 18 ticks, and one more for the late call makes 19. The gaps are compared, not
        // the frame of the first beep, which the case leaves open.
        EXPECT_EQ(beeps[0][1] - beeps[0][0], 19);
        EXPECT_EQ(beeps[1][0] - beeps[0][1], 19);
    }
}

TEST_F(Timers, SumsOfPlayTimeKeepTheirPaceOverLongPlay) {
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    player.m_WeaponSkills[player.m_ShipType][SkillType::LightningBolt_Weapon] = 1;
    LevelManager::UpdateWeaponMods();
    RunFrames();
    SpecialWeaponButton& bolt = *SpecialWeaponButton::mSpecialWeaponButtons[SpecialWeaponType::LightningBolt];
    // The charge time is pinned here because the 720 frames expected below are 12 s times 60.
    ASSERT_EQ(SpecialWeaponButton::TotalChargeDuration(SpecialWeaponType::LightningBolt), 12.f);
    Profiles::SignInUserID(42, "Ada");
    ScreenFade& fader = *ScreenFade::mSelf;

    const struct {
        const char* name;
        std::function<double()> read;
    } sums[] = {
        {"time in missions", [&] { return double{player.m_TotalPlaytime}; }},
        {"time of play", [&] { return double{player.m_TotalGamePlaytime}; }},
        {"time on the leaderboard", [] { return double{LeaderBoardStats::Values()[StatType::timePlayedInSeconds]}; }},
        {"the mission's time", [] { return double{Record().m_MissionPlayTime_InSeconds}; }},
    };
    // The start values matter because a float's step grows with its size. Adding 1/60 s directly
    // to a float would, over a minute, give about 56 s at 40 hours, about 112 s at 80 hours, and
    // nothing at 200 hours, where a tick is less than half a step.
    for (const double hours : {0., 40., 80., 200.}) {
        SCOPED_TRACE(hours);
        const double start = hours * 3600.;
        player.m_TotalPlaytime = player.m_TotalGamePlaytime = static_cast<float>(start);
        LeaderBoardStats::SetValue(StatType::timePlayedInSeconds, static_cast<float>(start));
        // Due 30 s beyond the total set above, hence frame 1800.
        player.m_SpawnNextBonusEnemy = static_cast<float>(start + 30.);
        std::vector<double> before;
        // Differences are compared because the mission's time is not set back between rounds and
        // carries on from the last one.
        for (const auto& sum : sums) before.push_back(sum.read());

        fader.StartFadeIn(1.f);
        bolt.FireWeapon();
        ASSERT_EQ(bolt.m_Charge, 0);
        // The bonus enemy is recognised by a rise above this count, so it must be taken before the
        // minute begins.
        const int enemies = InPlay("Enemy");
        // Zero stands for "not yet", which is free to use since frames are counted from 1. Each of
        // these keeps the first frame that fits.
        int faded = 0, charged = 0, bonus = 0;
        for (int frame = 1; frame <= 60 * 60; ++frame) {
            RunFrames();
            if (!faded && fader.CurrentState() == ScreenFade::FadeState::None) faded = frame;
            if (!charged && bolt.m_Charge == 100) charged = frame;
            if (const int ships = InPlay("Enemy"); !bonus && ships > enemies) bonus = frame;
        }
        EXPECT_EQ(faded, 60);
        EXPECT_EQ(charged, 720);
        EXPECT_EQ(bonus, 30 * 60) << "the bonus enemy comes when half the minute is played";
        for (std::size_t i = 0; i < std::size(sums); ++i) {
            // Within a step of the float that stores it: a sixteenth of a second at 200 hours.
            const float end = static_cast<float>(before[i] + 60.);
            // The distance from the expected end to the next float above it, so the tolerance
            // grows with the total: a few millionths of a second at 60 s, 1/16 s at 200 hours.
            const double step = std::nextafter(end, std::numeric_limits<float>::infinity()) - end;
            EXPECT_NEAR(sums[i].read() - before[i], 60., step) << sums[i].name;
        }
    }
}

TEST_F(Timers, TheMissionsTimeKeepsWhatTheWarpLeftOfATickWhileATipShows) {
    // A single warped frame is enough to move the mission's time by something other than a whole
    // tick.
    TimeWarpRippleEffect::mTimeWarpSpeedOn = true;
    RunFrames();
    TimeWarpRippleEffect::mTimeWarpSpeedOn = false;
    const double warped = Record().m_MissionPlayTime_InSeconds;
    const double ticks = warped * Time::kTicksPerSecond;
    // Without a clear remainder the last check would prove nothing, since rounding to whole ticks
    // would then change nothing. A tenth of a tick is about 0.0017 s, far above the tolerance of
    // 1e-9.
    ASSERT_GT(std::abs(ticks - std::round(ticks)), 0.1) << "the warp leaves it between ticks";

    // A tip holds the game, and the mission's time runs on at its full pace meanwhile.
    SharedCode::GameOptions::mTutorialTipsOn = true;
    ASSERT_TRUE(TutorialMessages::PlayMessageIfIncomplete(TutorialMessages::MessageType::ShardGoals));
    RunFrames(60);
    // The tip is still up after the 60 frames, so the whole second was played beneath it.
    ASSERT_TRUE(TutorialMessages::IsVisible());
    EXPECT_NEAR(Record().m_MissionPlayTime_InSeconds - warped, 1., 1e-9);
}

}  // namespace
