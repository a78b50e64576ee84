/*
 * Checks the conventions of the math library by worked values: the direction and order of
 * rotations, the answers to degenerate numbers, and that a ray meets a box only in front of its
 * origin.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/math/Shapes.h"

using namespace engine;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_LT(Distance(Euler(0, 0, 90) * kRight, kUp), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kUp, kForward), 1e-5f);
    // +x goes to +y by z, then to +z by x, then to +x by y.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    EXPECT_LT(Distance(LookRotation(kRight) * kRight, -kForward), 1e-5f);
}

TEST(Rotation, AnglesReadBackWithinAFullTurn) {
    // A negative angle comes back a full turn higher: -20 as 340 and -90 as 270.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, 200, -90)), Vec3(340, 200, 270)), 1e-2f);
    // With x at 90 or -90, or past them, other angles can describe the same turn, so the rotations
    // are compared and not the numbers.
    for (const Vec3& angles : {Vec3(90, 30, 10), Vec3(-90, 30, 10), Vec3(120, 5, 70)})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1f);
}

TEST(Rotation, AnUnrotatedForwardAxisHasPositiveZeros) {
    const Vec3 forward = Quat() * kForward;
    EXPECT_FALSE(std::signbit(forward.x) || std::signbit(forward.y));
}

TEST(Math, DegenerateInputGivesAPlainAnswer) {
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3());
    // With the bounds crossed, the lower bound wins.
    EXPECT_EQ(Clamp(0, 5, 1), 5);
    // A tie goes to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
    EXPECT_EQ(RandomStream().Range(7, 7), 7);
}

TEST(Bounds, ARayMeetsAFlatBoxOnlyAheadOfItself) {
    const Bounds quad{{0, 0, 5}, {1, 1, 0}};
    EXPECT_EQ(quad.Intersect({{0.5f, 0, 0}, kForward}), 5.f);
    EXPECT_FALSE(quad.Intersect({{1.5f, 0, 0}, kForward}));
    EXPECT_FALSE(quad.Intersect({{0, 0, 6}, kForward}));
}
