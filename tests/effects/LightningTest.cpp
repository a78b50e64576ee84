/*
 * Checks lightning from the generated mesh up to the weapons that use it. The first tests give
 * bolts and beams fixed shapes, so that vertices and line points can be worked out by hand. The
 * EnemyBolts tests run in an empty mission, where weapons borrow pooled bolts from a shared
 * manager and give them back when they detach or their target goes. Those tests count the bolts in
 * the scene, the damage done and the audio sources that play.
 */
#include "effects/EffectTest.h"
#include "effects/lightning/LightningBolt.h"
#include "effects/lightning/LightningBolt3D.h"
#include "effects/lightning/MeshLightningBoltSource.h"
#include "effects/lightning/MeshLightningBoltSourceAttachment.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "support/MissionTest.h"

using namespace engine;
using namespace testing;
using namespace MeshLightningBolt;
using enum LightningSubdivisionOp;

namespace {

class BoltMesh : public EffectTest {
protected:
    /// From the origin to (10, 0, 0).
    const std::vector<MeshVertex>& Generate(const LightningDescriptor& shape) {
        // The same mesh is filled again at each call, so a test can generate several shapes in a
        // row, and a shape without subdivisions has to clear what the one before it left.
        LightningBolt3D(shape, m_Camera.Get<Camera>()).Update({}, {10.f, 0.f, 0.f}, *m_Mesh);
        return m_Mesh->Vertices();
    }
    Vec3 MiddleOfQuad(int quad) const {
        // Vertices 0 and 2 are opposite corners, so their mean is the centre of the quad.
        return (m_Mesh->Vertices().at(4 * quad).position + m_Mesh->Vertices().at(4 * quad + 2).position) / 2.f;
    }

    engine::Ref<Mesh> m_Mesh = Mesh::CreateDynamic();
};

TEST_F(BoltMesh, HasAQuadForEverySegmentAndEveryPoint) {
    // A bolt of n segments has n + 1 points, and a quad has four vertices. One Jitter splits the
    // single segment in two: 2 + 3 quads. A fork adds an arm as a third segment: 3 + 4. Smooth
    // adds none.
    EXPECT_THAT(Generate({}), SizeIs(4 * (108 + 109)));
    EXPECT_THAT(m_Mesh->Indices(), SizeIs(6 * (108 + 109)));
    EXPECT_THAT(Generate({.m_LightningSubdivisionOps = {Jitter}}), SizeIs(4 * (2 + 3)));
    EXPECT_THAT(Generate({.m_LightningSubdivisionOps = {JitterAndFork, Smooth}}), SizeIs(4 * (3 + 4)));
    EXPECT_THAT(Generate({.m_LightningSubdivisionOps = {}}), IsEmpty());
}

TEST_F(BoltMesh, SplitsAndForksWhereTheDescriptorSays) {
    // Both ends of each range are equal, which leaves nothing to chance. The split starts at (5,
    // 0, 0) and moves by 3 times the deviations, 1 back and 3 to the left, to (4, 3, 0).
    LightningDescriptor shape{.subdivisionFraction = {0.5f, 0.5f},
                              .jitterForwardDeviation = {-1.f / 3.f, -1.f / 3.f},
                              .jitterLeftDeviation = {1.f, 1.f},
                              .forkForwardDeviation = {1.f, 1.f},
                              .forkLeftDeviation = {0.f, 0.f},
                              .m_LightningSubdivisionOps = {JitterAndFork}};
    // The quads: both ends, the split, the arm's end; then the first half, the arm and the second half.
    const std::vector<MeshVertex>& vertices = Generate(shape);
    EXPECT_THAT(vertices[4].position, IsAt(9.5, -0.5, 0));
    EXPECT_THAT(MiddleOfQuad(2), IsAt(4, 3, 0));
    EXPECT_THAT(MiddleOfQuad(3), IsAt(9, 3, 0));
    // The first half runs along (0.8, 0.6), so half a unit to its left is (-0.3, 0.4): the segment
    // is 1 wide. The arm below reaches 0.25 to either side, half that width.
    EXPECT_THAT(vertices[16].position, IsAt(-0.3, 0.4, 0));
    EXPECT_THAT(vertices[20].position, IsAt(4, 3.25, 0));
    EXPECT_THAT(vertices[22].position, IsAt(9, 2.75, 0));
    EXPECT_EQ(vertices[22].uv, Vec2(-1.f, 0.f));

    // The next level splits (0, 0) to (4, 3), and moves by 0.6 times as much.
    shape.m_LightningSubdivisionOps = {Jitter, Jitter};
    Generate(shape);
    // Half of the first segment is (2, 1.5), its direction is (0.8, 0.6) and its left is (-0.6,
    // 0.8). The scale of 3 has shrunk to 1.8, so the point moves 0.6 back and 1.8 to the left, to
    // (0.44, 2.58).
    EXPECT_THAT(MiddleOfQuad(3), IsAt(2 - 0.6 * 0.8 - 1.8 * 0.6, 1.5 - 0.6 * 0.6 + 1.8 * 0.8, 0));
}

TEST_F(BoltMesh, ALineBoltTapersToItsEndsAndHidesWhenDisarmed) {
    Object& bolt = Build(R"({components: {LineRenderer: {}, LightningBoltLR: {source: From, target: To, speed: 0}},
                             children: {From: {position: [0, 0.3, 0]}, To: {position: [7, 0.3, 0]}}})");
    // A bolt with no zigs and no length has nothing to draw, but must get through the frame too.
    Build("components: {LineRenderer: {}, LightningBoltLR: {source: ., target: ., zigs: 0}}");
    RunFrames();
    const LineRenderer& line = *bolt.Get<LineRenderer>();
    // Point i lies i hundredths of the way along, so point 50 is at 3.5 and point 99 at 6.93. The
    // noise is weighted by the distance to the nearer end: 0.5 in the middle, 0.01 at the last
    // point and 0 at the first.
    const Vec3 middle(3.5f, 0.3f, 0.f), last(6.93f, 0.3f, 0.f);
    // Were the noise near zero here, the check of the middle point would pass without any
    // displacement.
    ASSERT_GT(std::abs(PerlinNoise(middle)), 0.01f);
    EXPECT_THAT(line.Point(0), IsAt(0, 0.3, 0));
    EXPECT_THAT(line.Point(50) - middle - 0.5f * PerlinNoise(middle), IsAt(0, 0, 0));
    EXPECT_THAT(line.Point(99) - last - 0.01f * PerlinNoise(last), IsAt(0, 0, 0));

    bolt.Get<LineBolt>()->Toggle(false);
    RunFrames();
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(EffectTest, ShockBeamsStretchBetweenTheirJoints) {
    Object& beams = Build(R"({children: {A: {position: [1, 0, 0]}, B: {position: [2, 1, 0]}},
        components: {LineRenderer: {}, ShockBeam: {m_Source: A, m_Target: B, m_Offset: [0, 0, -1]}}})");
    // The repeated A gives a first stretch of no length, which must not upset the points after it.
    Object& several = Build(R"({children: {A: {}, B: {position: [2, 1, 0]}, Line: {components: {LineRenderer: {}}}},
        components: {MultiShockBeam: {m_BeamPrefab: Line, m_TotalBeams: 2, m_Joints: [A, A, B]}}})");
    RunFrames(2);
    EXPECT_THAT(beams.Get<LineRenderer>()->Point(1), IsAt(2, 1, -1));
    const auto lines = several.GetAllInChildren<LineRenderer>();
    // The prefab is itself a child, so it is found along with the two beams.
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_THAT(lines[2]->Point(2), IsAt(2, 1, 0));
    EXPECT_NE(lines[1]->OwnMaterial()->TextureOffset().x, lines[2]->OwnMaterial()->TextureOffset().x);
}

class EnemyBolts : public MissionTest {
protected:
    using Bolts = MeshLightningBoltSourceManager;
    static constexpr auto kKind = Bolts::BoltType::EnemyOrangeBolt;

    EnemyBolts() {
        // The kind is queued before the mission starts, so that the request is already there when
        // the scene is set up.
        Bolts::QueueInstanceForBoltType(kKind);
        StartEmptyMission();
    }

    /// Connected along y = 4, out of the plane of play.
    MeshLightningBoltSourceAttachment& MakeWeapon() {
        // End is set as the target on enable, so a weapon is connected as soon as it is built. It
        // is also a child, so moving the weapon moves both ends of the bolt.
        return *Build(
                    R"({position: [0, 4, 3], children: {End: {position: [6, 0, 0]}}, components: {MeshLightningBoltSourceAttachment:
                          {m_BoltType: EnemyOrangeBolt, m_TargetOnEnable: End, m_HitLayers: [Enemy], m_Damage: 10}}})")
                    .Get<MeshLightningBoltSourceAttachment>();
    }
    static std::size_t Shown() { return FindAll<MeshLightningBoltSource>().size(); }
};

TEST_F(EnemyBolts, AWeaponHoldsOneBoltAndLetsGoOfATargetThatIsGone) {
    MeshLightningBoltSourceAttachment& weapon = MakeWeapon();
    // The weapon is connected already, and attaching again must not take a second bolt.
    weapon.AttachToTarget();
    EXPECT_EQ(Shown(), 1u);

    Object& other = Build("position: [0, -3, 0]");
    weapon.ChangeAttachedTarget(&other);
    RunFrames();
    ASSERT_EQ(Shown(), 1u);
    // The new target is at y = -3, and the width of the bolt carries its bounds a little further
    // down.
    EXPECT_LT(FindFirst<MeshLightningBoltSource>()->Owner().Get<Renderer>()->WorldBounds().Min().y, -3.f);

    other.SetActive(false);
    RunFrames();
    EXPECT_EQ(Shown(), 0u);

    // The pool has 30 bolts. The first weapon gave its bolt back, so 30 of these weapons get one
    // and the last goes without.
    for (int i = 0; i < 31; ++i) MakeWeapon();
    EXPECT_EQ(Shown(), 30u);
}

TEST_F(EnemyBolts, ABoltThatIsGoneIsPassedOver) {
    MeshLightningBoltSourceAttachment& weapon = MakeWeapon();
    Object& first = FindFirst<MeshLightningBoltSource>()->Owner();
    // The bolt is back in the pool when it is destroyed, so both the reset and the next weapon
    // come across an entry whose object is gone.
    weapon.DetachTarget();
    Destroy(first);
    RunFrames();

    Bolts::mSelf->ResetAll();
    MakeWeapon();
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(EnemyBolts, HurtWhatTheyCrossTenTimesASecondButNotWhileHiddenOrPaused) {
    const SpriteBase& victim = SpawnSprite("Enemy", {3.f, 4.f}, "m_MaxHealth: 1000");
    RunFrames(5);
    MeshLightningBoltSourceAttachment& weapon = MakeWeapon();
    RunSeconds(1.f);
    const int health = victim.m_Health;
    // Ten hits of 10 fit into a second, but the last may fall just after it, depending on where
    // the frames lie.
    EXPECT_THAT(1000 - health, AnyOf(90, 100));

    Bolts::mSelf->ToggleBoltBySource(&weapon.Owner(), false, kKind);
    RunSeconds(1.f);
    EXPECT_EQ(victim.m_Health, health);

    Bolts::mSelf->ToggleBoltBySource(&weapon.Owner(), true, kKind);
    // One frame is enough for a single hit of 10 once the bolt is back. The paused second must add
    // nothing to it.
    RunFrames();
    RunPaused(1.f);
    EXPECT_EQ(victim.m_Health, health - 10);
}

TEST_F(EnemyBolts, ShareOneHumWhileAnyIsInSightAndTheGameRuns) {
    const auto humming = [] {
        return std::ranges::count_if(FindAll<MeshLightningBoltSource>(), [](const MeshLightningBoltSource* bolt) {
            return bolt->Owner().Get<AudioSource>()->IsPlaying();
        });
    };
    MeshLightningBoltSourceAttachment& first = MakeWeapon();
    MeshLightningBoltSourceAttachment& second = MakeWeapon();
    RunFrames(2);
    EXPECT_EQ(humming(), 1);

    RunPaused(0.1f);
    EXPECT_EQ(humming(), 0);

    RunFrames();
    // Whichever bolt was humming, the one that is left has to carry on the sound.
    first.DetachTarget();
    RunFrames();
    EXPECT_EQ(humming(), 1);

    // Both ends go out of the camera's view together, so nothing in sight is left to hum.
    second.Owner().SetPosition({40.f, 0.f, 0.f});
    RunFrames();
    EXPECT_EQ(humming(), 0);
}

TEST_F(EnemyBolts, AControllerArmsItsBoltsByTurns) {
    const LightningBolt& bolt = *Build(R"({components: {LightningBoltController: {m_DurationOn: 1, m_DurationOff: 0.5}},
                                           children: {Bolt: {components: {LightningBolt: {m_Armed: false}}}}})")
                                     .GetInChildren<LightningBolt>();
    // The samples fall at 0.45, 0.9, 1.35 and 1.8 s. The bolt is on until 1 s, off until 1.5 s and
    // then on again. It is built disarmed, so the first sample also shows that the controller
    // armed it.
    for (const bool armed : {true, true, false, true}) {
        RunSeconds(0.45f);
        EXPECT_EQ(bolt.IsArmed(), armed);
    }
}

}  // namespace
