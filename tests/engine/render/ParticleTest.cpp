/*
 * Plays particle systems and checks their counts, play state and bounds at moments worked out from
 * their descriptions.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingTest.h"

using namespace engine;

using ParticleTest = DrawingTest;

TEST_F(ParticleTest, ASystemPlaysUntilItsLastParticleDies) {
    ParticleSystem& system = *Build(
                                  "components: {ParticleSystem: {duration: 0.5, lifetime: 1, rate: 21, burst: 5, "
                                  "bursts: [{time: 0.25, count: 3}]}}")
                                  .Get<ParticleSystem>();
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 5);
    RunFrames(44);
    // After 45 frames, 0.75 s at 60 a second, emission has stopped at 0.5 s: 21 * 0.5 is 10.5, so
    // 10 whole particles join the bursts, and none is yet 1 s old.
    EXPECT_EQ(system.ParticleCount(), 5 + 3 + 10);
    EXPECT_TRUE(system.IsPlaying() && !system.IsEmitting());
    RunFrames(50);
    EXPECT_TRUE(system.IsStopped() && !system.IsAlive());
}

TEST_F(ParticleTest, ALoopBurstsOnceACycleWithinItsBudget) {
    ParticleSystem& system =
        *Build("components: {ParticleSystem: {loop: true, duration: 0.5, lifetime: 9, burst: 2, maxParticles: 7}}")
             .Get<ParticleSystem>();
    // Cycles begin at 0, 0.5 and 1 s, so three bursts of 2 make 6, and a lifetime of 9 s keeps
    // them all.
    system.Simulate(1.2f);
    EXPECT_EQ(system.ParticleCount(), 6);
    system.Emit(100);
    EXPECT_EQ(system.ParticleCount(), 7);
}

TEST_F(ParticleTest, OnlyLocalParticlesFollowTheirObject) {
    Object& root = Build(R"(
scale: 2
components: {ParticleSystem: {playOnEnable: false, burst: 1, size: 0, shape: Box, box: 0, direction: [0, 1, 0], speed: 1}}
children: {Local: {components: {ParticleSystem: {playOnEnable: false, burst: 1, size: 0, space: Local}}}})");
    // A copy from before Play, to compare with the stream afterwards.
    const RandomStream before = Random();
    root.Get<ParticleSystem>()->Play();
    RunFrames();
    root.SetPosition({5, 0, 0});
    RunFrames(30);
    // Half a second at speed 1, doubled by the scale, lifts the particle by 1; its x stays where
    // it was emitted.
    EXPECT_THAT(root.Get<Renderer>()->WorldBounds().center, IsNear(0, 1, 0));
    EXPECT_THAT(root.FindChild("Local")->Get<Renderer>()->WorldBounds().center, IsNear(5, 0, 0));
    EXPECT_EQ(Random().Next(), RandomStream(before).Next()) << "the game's random numbers are untouched";

    root.SetActive(false);
    EXPECT_FALSE(root.Get<ParticleSystem>()->IsAlive());
}
