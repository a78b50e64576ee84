/*
 * Drives burst effects through frames of game time and compares mesh sizes, vertex positions and
 * counts of active emitters with values worked out by hand. Tests on EffectTest build their
 * objects from text in its camera scene. The shaped value is random, so it is checked against a
 * range over many draws.
 */
#include "effects/EffectTest.h"
#include "effects/bursts/BurstExplosion.h"
#include "effects/bursts/Effect.h"

using namespace engine;
using namespace testing;

namespace {

TEST_F(EffectTest, TheExplosionCloudGainsALevelInEachStepAndRolls) {
    Object& cloud = Build("components: {MeshRenderer: {}, Explosion: {}}");
    Object& cramped = Build("components: {MeshRenderer: {}, Explosion: {maxNumLevels: 0, expansionAngle: 3}}");
    RunFrames();
    EXPECT_THAT(VerticesOf(cloud), SizeIs(34));
    EXPECT_THAT(cloud.Get<MeshRenderer>()->GetMesh()->Indices(), SizeIs(3 * 64));

    RunFrames();
    // Eight vertices more than after the first frame make one new level.
    ASSERT_THAT(VerticesOf(cloud), SizeIs(42));
    EXPECT_THAT(VerticesOf(cloud)[1].position, IsAt(0.1 * std::cos(0.25), -0.1 * std::sin(0.25), 0));
    EXPECT_THAT(VerticesOf(cloud)[41].position, IsAt(0, 0.3 * std::cos(0.25) - 0.1 * std::sin(0.25) + 0.9, 0));

    RunSeconds(1.f);
    EXPECT_THAT(VerticesOf(cramped), Not(IsEmpty()));
}

TEST_F(EffectTest, ABurstExplosionFlingsItsEmittersEveryThreeSeconds) {
    const BurstProjectile& group =
        Build(R"(components: {BurstExplosion: {m_PrimaryExplosionPrefab: !template Effects/Parts/Flash,
        m_BurstProjectiles: [{m_ParticleSystemPrefab: !template Effects/Parts/Wake, m_MaxParticles: 4, m_BurstSpeed: 2,
                              m_Duration: [0.5, 0.5], m_OriginOffset: 1}]}})")
            .Get<BurstExplosion>()
            ->m_BurstProjectiles[0];
    // The times add up: four emitters fly at 1.2 s and 4.2 s, none at 0.9 s or 3.9 s, and a flight
    // of 0.5 s is over by 1.7 s.
    for (const auto& [seconds, flying] : {std::pair(0.9f, 0), {0.3f, 4}, {0.5f, 0}, {2.2f, 0}, {0.3f, 4}, {0.5f, 0}}) {
        RunSeconds(seconds);
        EXPECT_EQ(group.ActiveEmitters(), flying) << Time::Now();
    }
    // An offset of 1 plus 0.5 s at speed 2 ends 2 away from the centre.
    EXPECT_NEAR(Length(Active("Wake").at(0)->Position()), 2.f, 0.05f);
}

TEST(Effect, AShapedValueLiesInAnOuterBandOfEitherSign) {
    int positive = 0;
    for (int i = 0; i < 200; ++i) {
        const float value = Effect::GetShapedValue(10.f, 0.2f);
        EXPECT_NEAR(std::abs(value), 9.f, 1.f);
        positive += value > 0.f;
    }
    // With even odds the standard deviation is about 7, so 30 allows more than four of them.
    EXPECT_NEAR(positive, 100, 30);
}

}  // namespace
