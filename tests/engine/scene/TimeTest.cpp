/*
 * Checks that clock times held as floats still stand for whole ticks after hours of running. The
 * tests turn tick numbers into seconds, add waits as floats, and ask on which tick a wait is over.
 * For a wait of whole ticks, Reached holds from the due tick on and Passed from the tick after it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/Time.h"

using namespace engine;

namespace {

constexpr std::int64_t kHour = 3600 * Time::kTicksPerSecond;

}  // namespace

// A wait of whole ticks, started on a tick and written as a float sum, as timers write it.
TEST(Time, AWaitOfWholeTicksEndsOnItsTickAfterHoursToo) {
    struct Wait {
        float seconds;
        std::int64_t ticks;
    };
    const Wait waits[] = {{0.1f, 6}, {0.25f, 15}, {0.3f, 18}, {1.f, 60}, {2.f, 120}, {9.f, 540}};
    // At 18 hours neighbouring floats lie 1/256 s apart, almost a quarter of a tick, so the sum
    // may miss its tick by a rounding. Trying 6000 starts in a row meets many such roundings.
    for (const std::int64_t from : {std::int64_t{1}, 130 * std::int64_t{60}, kHour, 10 * kHour, 18 * kHour}) {
        for (const auto& [seconds, ticks] : waits) {
            int early = 0, late = 0;
            for (std::int64_t start = from; start < from + 6000; ++start) {
                const float due = Time::Seconds(start) + seconds;
                const auto at = [start](std::int64_t tick) { return Time::Seconds(start + tick); };
                if (Time::Reached(at(ticks - 1), due) || Time::Passed(at(ticks), due)) ++early;
                if (!Time::Reached(at(ticks), due) || !Time::Passed(at(ticks + 1), due)) ++late;
            }
            EXPECT_EQ(early, 0) << seconds << " s from tick " << from;
            EXPECT_EQ(late, 0) << seconds << " s from tick " << from;
        }
    }
}

TEST(Time, AWaitBetweenTicksEndsOnTheTickAfterIt) {
    const float start = Time::Seconds(130 * 60);
    // 0.11 s is 6.6 ticks.
    EXPECT_FALSE(Time::Reached(Time::Seconds(130 * 60 + 6), start + 0.11f));
    EXPECT_TRUE(Time::Reached(Time::Seconds(130 * 60 + 7), start + 0.11f));
    EXPECT_TRUE(Time::Passed(Time::Seconds(130 * 60 + 7), start + 0.11f));
}

TEST(Time, AnAdvancedClockStaysOnWholeTicksWhereASumOfFloatsDrifts) {
    float advanced = 100.f, summed = 100.f;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        // Frames take 1, 2 and 3 ticks in turn, so 1800 of them add 3600 ticks: from tick 6000, at
        // 100 s, to tick 9600, at 160 s.
        advanced = Time::Advanced(advanced, Time::kTick * static_cast<float>(frame % 3 + 1));
        summed += Time::kTick * static_cast<float>(frame % 3 + 1);
    }
    // Two ticks a frame on average.
    EXPECT_EQ(advanced, Time::Seconds(6000 + 2 * 30 * 60));
    EXPECT_NE(summed, advanced);
    EXPECT_EQ(Time::Advanced(Time::Seconds(10 * kHour), Time::kTick), Time::Seconds(10 * kHour + 1));
}
