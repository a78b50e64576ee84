/*
 * Checks the geometry and lifetime of strips, lines and trails. The strip generator is tested on
 * its own, as it turns points into pairs of vertices without a scene. The line and trail
 * components are run in the camera scene, and their vertices are read back from the mesh. The
 * pooled trails are handed out by index, with -1 for none.
 */
#include "effects/EffectTest.h"
#include "effects/strips/CustomLineRenderer.h"
#include "effects/strips/TriangleStripGenerator.h"
#include "effects/trails/CustomTrailManager.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace testing;
using namespace TriangleStripGenerator;

namespace {

TEST(TriangleStrip, TurnsItsSidesAtEverySecondPoint) {
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {5, 2, 0}};
    std::optional<MeshData> strip;
    EXPECT_FALSE(CreateTriangleStripFromPositions(strip, kForward, std::span(points, 1), 0.5f, kRight, 0.f));
    ASSERT_TRUE(CreateTriangleStripFromPositions(strip, kForward, points, 0.5f, kRight, 0.f));

    // The first two pairs lie across the given direction, kRight. The pair at point 2 lies along
    // x, square to the step from point 0 to point 2, and point 3 keeps those sides.
    EXPECT_THAT(strip->m_vertices, ElementsAre(IsAt(0, -0.5, 0), IsAt(0, 0.5, 0), IsAt(1, -0.5, 0), IsAt(1, 0.5, 0),
                                               IsAt(0.5, 2, 0), IsAt(-0.5, 2, 0), IsAt(5.5, 2, 0), IsAt(4.5, 2, 0)));
    EXPECT_THAT(strip->m_indices, ElementsAre(0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3, 4, 5, 6, 7, 6, 5));
    EXPECT_THAT(std::vector(strip->m_uvs.begin(), strip->m_uvs.begin() + 5),
                ElementsAre(Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0)));
    strip->SetColor(kBlack, kWhite);
    // Vertex i of the eight gets (i + 1) / 8 of the way to the end colour, so the first is not
    // quite the start colour.
    EXPECT_FLOAT_EQ(strip->m_Colors.front().r, 1.f / 8.f);
    EXPECT_FLOAT_EQ(strip->m_Colors.back().r, 1.f);
}

TEST(TriangleStrip, JitterSlidesOnlyTheInnerPairs) {
    std::optional<MeshData> strip;
    ASSERT_TRUE(CreateTriangleStrip(strip, kForward, 2, 1.f, {}, {4.f, 0.f, 0.f}, 3.f));
    EXPECT_THAT(strip->m_vertices[0], IsAt(0, -1, 0));
    EXPECT_THAT(strip->m_vertices[5], IsAt(4, 1, 0));
    EXPECT_THAT(strip->m_vertices[3], Not(IsAt(2, 1, 0)));
    // Both vertices of a pair slide by the same amount, so the strip keeps its width of 2.
    EXPECT_THAT(strip->m_vertices[3] - strip->m_vertices[2], IsAt(0, 2, 0));
}

TEST(TriangleStrip, StopsAtTenThousandTriangles) {
    std::optional<MeshData> strip;
    // 6000 points would need 2 * 5999 = 11998 triangles. The limit of 10000 leaves 30000 indices.
    ASSERT_TRUE(CreateTriangleStripFromPositions(strip, kForward, std::vector<Vec3>(6000), 1.f, kRight, 0.f));
    EXPECT_THAT(strip->m_indices, SizeIs(30000));
}

TEST_F(EffectTest, ACustomLineBisectsItsCornersAndNeedsTwoPoints) {
    Object& object = Build("components: {MeshRenderer: {}, CustomLineRenderer: {}}");
    CustomLineRenderer& line = *object.Get<CustomLineRenderer>();
    line.SetVertexCount(3);
    line.SetPosition(0, -kRight);
    line.SetPosition(2, kUp);
    // Index 3 is past the end of three vertices and must be ignored. Point 1 is never set and
    // stays at the origin, where it forms the corner.
    line.SetPosition(3, kUp);
    line.SetWidth(1.f, 3.f);
    line.UpdateMesh(Camera::Main());

    ASSERT_THAT(VerticesOf(object), SizeIs(6));
    EXPECT_THAT(VerticesOf(object)[1].position, IsAt(-1, 0.5, 0));
    // The width is 2 at the middle point, so the corner lies 1 away along the bisector. It is not
    // lengthened to keep the edges parallel.
    EXPECT_THAT(VerticesOf(object)[3].position, IsAt(-0.7071, 0.7071, 0));
    EXPECT_THAT(VerticesOf(object)[4].position, IsAt(1.5, 1, 0));
    EXPECT_EQ(VerticesOf(object)[3].uv, Vec2(0.5f, 1.f));

    line.SetVertexCount(1);
    line.SetWidth(1.f, 3.f);
    line.UpdateMesh(Camera::Main());
    EXPECT_THAT(VerticesOf(object), IsEmpty());
}

TEST_F(EffectTest, ATrailStaysWhereItsObjectHasBeenAndFadesTowardItsTail) {
    Object& trail =
        Build("components: {MeshRenderer: {}, CustomTrail: {m_MeshWidth: 0.5, m_VertexGap: 0, m_ColorEnd: '#ffffff'}}");
    RunFrames();
    for (int step = 0; step < 4; ++step) {
        trail.Translate(kRight);
        RunFrames();
    }
    // Four samples show eight vertices. The head's pair is there twice.
    const std::vector<MeshVertex>& vertices = VerticesOf(trail);
    for (const auto& [vertex, x] : {std::pair(1, 4), {3, 4}, {5, 3}, {7, 2}}) {
        // The vertices are stored relative to the object, so they have to be transformed to see
        // that the trail stays behind in the world.
        EXPECT_THAT(trail.TransformPoint(vertices[vertex].position), IsAt(x, 0.5, 0)) << vertex;
        EXPECT_FLOAT_EQ(vertices[vertex].color.a, 1.f - (vertex + 1) / 8.f) << vertex;
    }
    EXPECT_EQ(vertices[8].color.a, 0.f);
}

TEST_F(EffectTest, APooledTrailIsFreeOnceItHasFadedOrAllAreReset) {
    Build("components: {CustomTrailManager: {m_CustomTrailPrefab: !template Effects/Trail, m_MaxInstances: 2}}");
    const auto take = [] {
        int index = -1;
        CustomTrailManager::ShowTrail(index, kUp, 0.1f, kWhite, kWhite);
        return index;
    };
    const auto pass = [this](float seconds) {
        // The fade is measured on this clock, which the test moves forward by hand.
        LevelManager::mContinuousTime += seconds;
        RunFrames();
    };
    int index = take();
    // Releasing sets the caller's index to -1, but trail 0 is not free until it has faded, so the
    // next call gets trail 1.
    CustomTrailManager::ReleaseTrail(index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(take(), 1);
    pass(0.2f);
    EXPECT_EQ(take(), -1);
    pass(0.1f);
    EXPECT_EQ(index = take(), 0);

    CustomTrailManager::ReleaseTrail(index);
    // The reset frees the released trail 0 at once, without the wait for its fade.
    CustomTrailManager::ResetAll();
    EXPECT_EQ(take(), 0);
    EXPECT_EQ(take(), -1) << "a trail that is held stays with its holder";
}

TEST_F(EffectTest, AWallTrailRisesFromItsPathAndAgesOut) {
    Object& wall = Build("components: {MeshRenderer: {}, WallTrail: {}}");
    RunSeconds(0.5f);
    wall.Translate(kRight);
    RunFrames();
    ASSERT_THAT(VerticesOf(wall), SizeIs(4));
    EXPECT_THAT(VerticesOf(wall)[3].position, IsAt(-1, 2, 0));
    // A quarter is gone after 0.5 s, which makes a life of 2 s. The 1.6 s below take the section
    // past that.
    EXPECT_NEAR(VerticesOf(wall)[3].color.a, 0.75f, 1e-3f);
    EXPECT_THAT(wall.Get<MeshRenderer>()->GetMesh()->Indices(), ElementsAre(0, 1, 2, 2, 1, 3));
    RunSeconds(1.6f);
    EXPECT_THAT(VerticesOf(wall), IsEmpty());
}

}  // namespace
