/*
 * Exercises the development tools in the running engine: the profiling bench and its graphs, the
 * workshop scene with its sticks, lines and laser gun, flashing lights, blasts in a started
 * mission, and pixel grids with their number helpers. The fixture cases open a scene or build
 * objects from a text description, run frames, then read the tools' own fields. Time moves in
 * fixed steps of a sixtieth of a second, so distances, angles and frame rates can be compared with
 * figures worked out by hand. The plain TEST cases call their helpers directly, without a scene.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "core/records/PlayerInfo.h"
#include "devtools/StringExtensionMethods.h"
#include "devtools/bench/TestRunCore.h"
#include "devtools/grids/CellDistanceKernal.h"
#include "devtools/grids/FullCycleGenerator.h"
#include "devtools/grids/FullCycleUnitTest.h"
#include "devtools/grids/TextureHandeler.h"
#include "devtools/inspector/InspectorSamples.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/sticks/Thumbstick3D.h"
#include "support/GameTest.h"

using namespace engine;
using drive::Finger;
using testing::ElementsAre;

namespace {

class DevtoolsTest : public GameTest {};

/// Red is x and green is y.
Color Mark(int x, int y) {
    // Whole steps of 1/255 are what an 8-bit channel can hold, so a mark still compares equal
    // after it has been saved to a picture and loaded again.
    return {static_cast<float>(x) / 255.f, static_cast<float>(y) / 255.f, 0.f};
}

// Gives a 4 by 4 grid in which each cell's colour tells where it started: cell number i lies in
// column i % 4 and row i / 4, so cell 6 is Mark(2, 1). A test that moves or wraps cells can then
// read from the colour which one it got.
TextureHandeler MarkedGrid() {
    TextureHandeler grid;
    grid.Initalise(4, 4, kBlack);
    for (int i = 0; i < 16; ++i) grid.SetPixle(i, Mark(i % 4, i / 4));
    grid.Apply();
    return grid;
}

TEST_F(DevtoolsTest, TheBenchRunsItsLevelsInTurnAndDrawsBothGraphs) {
    OpenScene("ProfilingBench");
    TapText("Next profile");
    const TestRunCore& bench = *FindFirst<TestRunCore>();
    EXPECT_EQ(bench._iProfileIndex, 1);
    std::vector<std::size_t> counts;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled once a frame and noted only on a change, so the list holds the sequence of
        // levels and not how long each lasted. The count is taken before the check for the end,
        // which is how the final 0 gets into the list.
        const std::size_t count = FindObject("Meshes/Area")->Children().size();
        if (counts.empty() || counts.back() != count) counts.push_back(count);
        return !bench._bProfileInProgress;
    }));
    EXPECT_THAT(counts, ElementsAre(150, 300, 450, 600, 750, 900, 0));
    // The engine steps 60 times a second whatever the load, so the six levels give the same rate.
    // A real machine's figures would differ.
    EXPECT_THAT(FindObject("SecondGraph")->Get<UIGraphBuilder>()->_lstGraphYValues,
                testing::AllOf(testing::SizeIs(6), testing::Each(testing::FloatNear(60.f, 0.1f))));
    // Six points are joined by five lines, and there are two graphs.
    EXPECT_EQ(FindAll<UILine>().size(), 10u);
}

// With turns switched off, the first target goes through its three levels before the second
// starts. The first level already includes one increase: 10 + 5 = 15, then 20, then 25.
TEST_F(DevtoolsTest, AProfilerThatDoesNotTakeTurnsRunsEveryLevelOfTheFirstTargetFirst) {
    PerformanceProfiler& profiler = *Build(R"(
components:
  PerformanceProfiler:
    _bRunInParrelel: false
    _trnSpawnArea: Area
    _trnProfileTarget1: !template Development/Rock
    _trnProfileTarget2: !template Development/Spinner
    _iNumberOfLevels: 3
    _iStartNumber: 10
    _iIncreasePerLevel: 5
    _fTimePerLevel: 0.2
children:
  Area: {}
)")
                                         .Get<PerformanceProfiler>();
    profiler.StartProfiling();
    const Object& area = *FindObject("Area");
    std::vector<std::pair<std::size_t, bool>> seen;  // Copies, and whether the second target has a result.
    RunUntil([&] {
        // The count alone cannot tell the two targets apart, as both go through 15, 20 and 25. The
        // second half of the pair does: the result of a level is entered when that level ends, so
        // it turns true only as the second target moves from 15 to 20.
        const std::pair step(area.Children().size(), profiler._lstTarget2FrameRate.at(0) > 0.f);
        if (seen.empty() || seen.back() != step) seen.push_back(step);
        return step.first == 0;
    });
    EXPECT_THAT(seen,
                ElementsAre(std::pair(15u, false), std::pair(20u, false), std::pair(25u, false), std::pair(15u, false),
                            std::pair(20u, true), std::pair(25u, true), std::pair(0u, true)));
    EXPECT_THAT(profiler._lstTarget1FrameRate, testing::Each(testing::FloatNear(60.f, 0.1f)));
}

TEST_F(DevtoolsTest, TheBenchPassesOverMarkedProfilersUnlessAllAre) {
    OpenScene("ProfilingBench");
    TestRunCore& bench = *FindFirst<TestRunCore>();
    // The profiler on Meshes has index 1 and would be next. Marked, it is passed over, and the
    // choice comes round to index 0, the particles.
    FindObject("Meshes")->Get<PerformanceProfiler>()->_bSkip = true;
    bench.NextProfile();
    EXPECT_EQ(bench._iProfileIndex, 0);
    EXPECT_TRUE(Shows("Particle systems (cyan)"));

    // With every one marked, the one after the last started runs all the same.
    FindObject("Particles")->Get<PerformanceProfiler>()->_bSkip = true;
    // The particle run started above has to finish first, so that the profile found in progress
    // below is a new one.
    ASSERT_TRUE(RunUntil([&] { return !bench._bProfileInProgress; }));
    bench.NextProfile();
    EXPECT_EQ(bench._iProfileIndex, 1);
    EXPECT_TRUE(bench._bProfileInProgress);
}

TEST_F(DevtoolsTest, AGraphMapsItsRangeOntoItsAreaAndAFlatOneOntoTheMiddle) {
    OpenScene("ProfilingBench");
    UIGraphBuilder& graph = *FindFirst<UIGraphBuilder>();
    // Index 0 lies on the left edge at -3.1, and 60 at the height of 2.3. Below, index 5, the last
    // of six, lies on the right edge at 3.1.
    EXPECT_EQ(graph.DataPointToUICord(0, 60.f), Vec2(-3.1f, 2.3f));
    // Synchronised with itself while it has no data, the graph is left with a range of no height.
    // Such a range gives no scale to divide by, so the value is placed at the middle height of 0.
    graph.SyncMinMaxValues(graph);
    EXPECT_EQ(graph.DataPointToUICord(5, 0.f), Vec2(3.1f, 0.f));
}

TEST_F(DevtoolsTest, TheJoysticksWalkAndTurnAnObjectThatStaysOnTheFloor) {
    OpenScene("Workshop");
    TapText("Joysticks");
    const Object& walker = *FindObject("Walker");
    // One finger for each stick: finger 0 walks and finger 1 turns. Both press first and move a
    // frame later, so that the sticks see a press and then a drag.
    Press({130.f, 170.f}, Finger(0));
    Press({1150.f, 170.f}, Finger(1));
    RunFrames();
    MoveTo({400.f, 170.f}, Finger(0));
    MoveTo({1180.f, 170.f}, Finger(1));
    RunSeconds(1.f);
    // A full second of walking covers 3 units. The tolerance of 0.06 leaves room for one frame
    // more or less, which is 3 / 60 = 0.05.
    EXPECT_LT(Distance(walker.Position(), Vec3(3.f, -0.4f, 0.f)), 0.06f);
    EXPECT_EQ(FindObject("Head")->EulerAngles(), Vec3());
    EXPECT_TRUE(Shows("ID: 1"));

    Release(Finger(0));
    MoveTo({1270.f, 170.f}, Finger(1));
    RunFrames(1 + 20);  // The head takes its step before the stick does.
    // Twenty steps of 2 degrees make 40; the first of the 21 frames still used the old position of
    // the stick.
    EXPECT_NEAR(FindObject("Head")->EulerAngles().y, 40.f, 0.01f);
    // Shows that letting go stops the walk: 21 more frames at 3 units a second would have added
    // about 1.05.
    EXPECT_LT(walker.Position().x, 3.1f);

    // A stick short of its edge leaves the turning to the keys. It still turns the head in the frame that it moves.
    MoveTo({1180.f, 170.f}, Finger(1));
    RunFrames(2);
    SetKey(Key::Left, true);
    RunFrames(5);
    // The head had reached 40 and took one last step of 2 from the stick, giving 42. Five frames
    // of the key then take off 2 each, down to 32.
    EXPECT_NEAR(FindObject("Head")->EulerAngles().y, 42.f - 5 * 2.f, 0.01f);
}

TEST_F(DevtoolsTest, TheThumbstickPicksUpAFingerThatSlidesOntoItAndFallsBackOnKeys) {
    OpenScene("Workshop");
    const Thumbstick3D& stick = *Thumbstick3D::mSelf;
    SetKey(Key::W, true);
    RunFrames();
    EXPECT_EQ(stick.m_CurrentDirection, Vec2(0.f, 1.f));
    // The key has to be up before the finger is tried: while no finger is on the stick the keys
    // steer it, and a held W would hide the zero expected next.
    SetKey(Key::W, false);
    const Vec2 centre = ScreenPoint(stick.Owner()).value();
    // This press lands 200 pixels to the right of the stick, too far out to take hold of it. The
    // drag that follows crosses the stick to the same distance on the left, and the direction ends
    // at full length, -1.
    Press(centre + Vec2(200.f, 0.f), Finger(0));
    RunFrames();
    EXPECT_EQ(stick.m_CurrentDirection, Vec2());
    Drag(centre - Vec2(200.f, 0.f), 0.3f, Finger(0));
    EXPECT_EQ(stick.m_CurrentDirection, Vec2(-1.f, 0.f));
}

TEST_F(DevtoolsTest, TheTestLineFollowsItsPointsAndWithoutAnyIsEmpty) {
    OpenScene("Workshop");
    FindObject("Walker")->SetPosition({2.f, 1.f, 0.f});
    // The line takes up the moved point when a frame runs, not at the moment of the move.
    RunFrames();
    const LineRenderer& tether = *FindObject("test")->Get<LineRenderer>();
    ASSERT_EQ(tether.PointCount(), 3);
    EXPECT_EQ(tether.Point(1), Vec3(2.f, 1.f, 0.f));

    Build("{components: {LineTest1: {}}}");
    RunFrames();
    const auto lines = FindAll<LineRenderer>();
    // The workshop's own line is also called "test" but has three points, so the count of points
    // is what singles out the new one.
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const LineRenderer* line) { return line->Owner().Name() == "test" && line->PointCount() == 0; }),
        1);
}

TEST_F(DevtoolsTest, TheLaserGunStopsAtWhatItHitsAndWaitsBetweenShots) {
    OpenScene("Workshop");
    TapText("Fire");
    TapText("Fire");
    EXPECT_NEAR(FindObject("Ray")->Get<LineRenderer>()->Point(1).x, -3.6f + 0.65f, 0.01f);
    // One is the line tied to the walker and the other is the ray. A second shot would have made
    // three, so the second tap came too soon to fire.
    EXPECT_EQ(FindAll<LineRenderer>().size(), 2u);
    RunSeconds(0.6f);
    EXPECT_EQ(FindObject("Ray"), nullptr);
}

TEST_F(DevtoolsTest, AFlashReachesItsPeakAndComesBackAndParticlesDieEarly) {
    Object& object = Build(R"(
components:
  Light:
  LightningLightAnimator: {_lhtLightingLight: ., _iMinFlashes: 1, _fMinFlashLight: 3, _fMaxFlashLight: 3,
                           _fNonFlashLight: 0.5, _fFlashLerpTime: 0.2, _fMinFlashLength: 0.1, _fMaxFlashLength: 0.1}
  ParticleSystem: {burst: 5, lifetime: 10}
  ParticleEarlyKill: {_amcParticleLifeTime: 0.1, _fParticleFadeOutRate: 1})");
    // The order matters: the light must first reach its peak of 3 and after that come back to 0.5.
    // The peak is held for 0.1 s, so a check once a frame can meet the exact value.
    for (float level : {3.f, 0.5f})
        EXPECT_TRUE(RunUntil([&] { return object.Get<Light>()->Intensity() == level; }, 0.5f));
    RunUntil([] { return Time::Now() >= 1.5f; });
    // The particles could live for 10 s, but start to fade after a tenth of that, at 1 s. At a
    // rate of 1 a second, half their alpha is left at 1.5 s, and by 2.1 s they are gone.
    EXPECT_NEAR(object.Get<ParticleSystem>()->Particles()[0].color.a, 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(object.Get<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(DevtoolsTest, AnEmissiveFlashLightsTheSharedMaterialUnlessItHasACopy) {
    // A copy first: the shared material stays lit once a flash has reached it.
    for (const bool copy : {true, false}) {
        Object& flashing = Build(R"(
components:
  MeshRenderer: {mesh: Quad, material: Materials/Lit}
  MaterialEmissiveAnimator: {_rdrRenderer: ., _bInstantiateNewMaterial: )" +
                                 std::string(copy ? "true" : "false") + R"(, _colTargetColour: "#ff8000",
                             _iMinFlashes: 1, _fMinFlashLight: 2, _fMaxFlashLight: 2, _fFlashLerpTime: 0.1,
                             _fMinFlashLength: 0.2, _fMaxFlashLength: 0.2})");
        // A bystander that shares the material and has no animator. Whether it lights up tells if
        // the flash reached the shared material or stayed in a copy.
        const Object& other = Build("{components: {MeshRenderer: {mesh: Quad, material: Materials/Lit}}}");
        const auto lit = [](const Material& material) {
            // The target colour at the peak brightness of 2.
            return material.GetFloat("_EMISSION") == 1.f &&
                   material.GetColor("_EmissionColor") == Color(1.f, 128.f / 255.f, 0.f) * 2.f;
        };
        RunFrames();
        EXPECT_EQ(flashing.Get<Renderer>()->DrawnMaterials()[0]->GetFloat("_EMISSION"), 0.f) << copy;
        EXPECT_TRUE(RunUntil([&] { return lit(*flashing.Get<Renderer>()->DrawnMaterials()[0]); }, 1.f)) << copy;
        EXPECT_EQ(lit(*other.Get<Renderer>()->SharedMaterial()), !copy);
        Destroy(flashing);
        RunFrames();
    }
}

TEST_F(DevtoolsTest, TwoBlastsSetEachOtherOffOnceAndALaserCannonTakesOneLife) {
    drive::CreateSave({});
    drive::OpenMission(*this, 1);
    drive::StartPlay(*this);
    int detonations = 0;
    // Only the first fuse can burn down within the 2 s that are run. The mine with 9 s must be set
    // off by the other's blast, as its health of 1 cannot stand a damage of 50.
    for (const std::string fuse : {"0.2", "9"}) {
        SpriteBase& mine = *Build(R"(
layer: EnemyWeaponShootable
components:
  SpriteBase: {m_Damage: 50, m_MaxHealth: 1}
  BurstDamage: {m_SpriteBase: ., m_BlastRadius: 1, m_TargetLayers: [EnemyWeaponShootable]}
  BurstDetonator: {m_SpriteBase: ., m_MinDetonationTime: )" +
                                  fuse + ", m_MaxDetonationTime: " + fuse + "}")
                                .Get<SpriteBase>();
        mine.OnSpriteDetonate.Add(&mine, [&] { ++detonations; });
        mine.Spawn();
    }
    RunSeconds(2.f);
    // Each mine lies in the other's target layer and radius, so a mine that could go off again
    // would push the count past 2.
    EXPECT_EQ(detonations, 2);

    // At a scale of 30 the sphere is large enough to touch the ship without either being placed.
    // The contact lasts, yet costs a single life.
    Build("{layer: EnemyWeapon, scale: 30, components: {SphereCollider: {}, LaserCannon: {}}}");
    RunSeconds(1.f);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_Lives, 4);
}

TEST_F(DevtoolsTest, ABlastSparesWhatHasNotComeOnScreenScoresOnlyForThePlayerAndItsFuseWaitsOutThePause) {
    drive::CreateSave({});
    drive::OpenMission(*this, 1);
    drive::StartPlay(*this);
    // Builds and spawns a sprite with a health of 1, so that a hit of 50 kills it. Doubled braces
    // come out of fmt as single ones, and the extra text goes inside the component map, which is
    // why it has to begin with a comma.
    const auto sprite = [&](const std::string& layer, Vec2 at, const std::string& more = "") -> SpriteBase& {
        SpriteBase& made =
            *Build(fmt::format("{{layer: {}, position: [{}, {}, 0], components: {{SpriteBase: {{m_MaxHealth: "
                               "1, m_Damage: 50}}{}}}}}",
                               layer, at.x, at.y, more))
                 .Get<SpriteBase>();
        made.Spawn();
        return made;
    };
    // The same number is used as the shortest and the longest fuse, which leaves nothing to
    // chance.
    const auto blast = [](float fuse) {
        return fmt::format(
            ", BurstDamage: {{m_SpriteBase: ., m_BlastRadius: 2, m_TargetLayers: [Enemy]}}, BurstDetonator: "
            "{{m_SpriteBase: ., m_MinDetonationTime: {0}, m_MaxDetonationTime: {0}}}",
            fuse);
    };
    // The top left corner, away from the waves, which come from the right.
    for (const auto& [layer, scores] : {std::pair{"PlayerWeapon", true}, {"EnemyWeaponShootable", false}}) {
        SpriteBase& bomb = sprite(layer, {-9.f, 5.f}, blast(0.f));
        SpriteBase& near = sprite("Enemy", {-8.f, 5.f});
        // This one is sqrt(1 + 2.25) = 1.8 from the bomb, inside the radius of 2. Only its place
        // above the top of the screen spares it.
        SpriteBase& hidden = sprite("Enemy", {-10.f, 6.5f});
        // The sprites need frames to be noticed on screen before the blast. The bomb must not go
        // off in them: its points would then be in the score before that is read, and the
        // difference would be 0.
        RunFrames(2);
        // With no points to win, the comparison of scores would prove nothing.
        ASSERT_GT(near.m_Points, 0);
        const int score = LevelManager::mSceneInfo->m_Score;
        bomb.Detonate();
        EXPECT_LE(near.m_Health, 0) << layer;
        EXPECT_EQ(hidden.m_Health, 1) << layer;
        EXPECT_EQ(LevelManager::mSceneInfo->m_Score - score,
                  scores
                      ? TruncateToInt(static_cast<float>(near.m_Points) * LevelManager::mPlayerInfo->m_ScoreMultiplier)
                      : 0)
            << layer;
        RunSeconds(1.f);
    }

    SpriteBase& fused = sprite("EnemyWeaponShootable", {-9.f, 5.f}, blast(0.2f));
    int detonations = 0;
    fused.OnSpriteDetonate.Add(&fused, [&] { ++detonations; });
    PauseButton::mGamePaused = true;
    // Five times the length of the fuse, so one that ran on through the pause would certainly have
    // gone off.
    RunSeconds(1.f);
    EXPECT_EQ(detonations, 0);
    PauseButton::mGamePaused = false;
    EXPECT_TRUE(RunUntil([&] { return detonations == 1; }, 0.3f));
}

TEST_F(DevtoolsTest, TheTextureGridWrapsClampsAndIgnoresWhatLiesOutside) {
    TextureHandeler grid = MarkedGrid();
    EXPECT_EQ(grid.GetPixle(7, -1), Mark(3, 3));
    grid._texTargetTexture->SetRepeats(true);
    // Columns and rows run from 0 to 3, so 5 and 6 lie past the edge and come back by one width: 5
    // - 4 = 1 and 6 - 4 = 2.
    EXPECT_EQ(grid.GetPixle(5, 6), Mark(1, 2));
    // Column 5 comes back to 1, so these are the eight cells around (1, 1). They go once round the
    // ring from one corner, and the cell itself is left out.
    EXPECT_THAT(grid.GetNeighbours(5, 1), ElementsAre(Mark(0, 0), Mark(1, 0), Mark(2, 0), Mark(2, 1), Mark(2, 2),
                                                      Mark(1, 2), Mark(0, 2), Mark(0, 1)));
    grid.SetPixle(4, 0, kWhite);
    grid.SetPixle(-3, kWhite);
    // Sixteen cells are numbered 0 to 15, so 16 is the first number past the end. It reads as
    // black.
    EXPECT_EQ(grid.GetPixle(16), kBlack);

    const TextureHandeler source = MarkedGrid();
    // The area of 9 by 9 is larger than the grid, and the source is read from column -2. That
    // comes back to -2 + 4 = 2, so the first cell receives Mark(2, 0).
    grid.SetPixles(0, 0, 9, 9, -2, 0, &source);
    EXPECT_EQ(grid.GetPixle(0, 0), Mark(2, 0));
    grid.Initalise(1, 1, kWhite);
    // After the second set-up the grid is a single white cell. Reading at (3, 3) gives black,
    // neither that white nor a mark left from before.
    EXPECT_EQ(grid.GetPixle(3, 3), kBlack);
}

TEST_F(DevtoolsTest, AGrownGridIsSavedWholeAndOnlyInsideTheSaveFolder) {
    TextureHandeler grid = MarkedGrid();
    grid.ExpandDown(2, kWhite);
    grid.ExpandLeft(1, kWhite);
    // The three ways out of the folder: climbing straight up, an absolute path, and a path that
    // goes into a subfolder before climbing past the start.
    for (const char* name : {"../escaped", "/tmp/escaped", "a/../../escaped"}) EXPECT_FALSE(grid.SaveTexture(name));
    ASSERT_TRUE(grid.SaveTexture("grid"));
    const Image saved = Image::Load(Device::SaveFolder() / "grid.png");
    EXPECT_EQ(saved.width, 5);
    // The column added on the left moves the old column 3 to 4, and the width from 4 to 5. Row 0
    // of the saved picture is the top, which is the grid's last row, while the two rows added
    // below end at row 5.
    EXPECT_EQ(saved.At(4, 0), Mark(3, 3));
    EXPECT_EQ(saved.At(4, 5), kWhite);
}

TEST(InspectorAttributes, FillInTheirDefaultsAndTheEditorsStoreIsEmpty) {
    EXPECT_EQ(ButtonAttribute("Rebuild", "")._strButtonText, "Rebuild");
    EXPECT_EQ(ButtonAttribute("Rebuild", "Build again")._strButtonText, "Build again");
    const CleanInspectorNameAttribute plain;
    EXPECT_EQ(plain._iIndent, 0);
    EXPECT_EQ(std::tuple(plain._fRed, plain._fGreen, plain._fBlue), std::tuple(1.f, 1.f, 1.f));
    EXPECT_FALSE(plain._strCompareValue.has_value());
    EXPECT_TRUE(
        FileStructureStringAttribute(FileStructureStringAttribute::FileAddressOptions::DEFAULT)._bAllowInheritance);
    EXPECT_EQ(OmbrelTools::MetaDataHelper::GetSelectedObjectMetaDataString(typeid(TestMetaData)), "");
    EXPECT_FALSE(OmbrelTools::MetaDataHelper::GetSelectedObjectMetaDataClass<TestMetaData>(typeid(TestMetaData)));
}

TEST_F(DevtoolsTest, TheFullCycleTestMarksAPixelVisitedAgainOnlyAfterAWholeCycle) {
    FullCycleUnitTest& cycle = *Build(R"(
components:
  FullCycleUnitTest: {TextureSizeX: 5, TextureSizeY: 5, _iNumberOfPointsToCheck: 1025, _colNoVisitColour: "#000000",
                      _colVisitOnceColour: "#00ff00", _colVisitTwiceColour: "#ff0000"})")
                                    .Get<FullCycleUnitTest>();
    // Two sizes of 5 make 32 by 32 = 1024 pixels, since each is a power of two. One more point
    // than that is checked, so exactly one pixel is met a second time.
    cycle.FullCycleTest();
    const Image& pixels = cycle._txhTextureHandeler._texTargetTexture->Pixels();
    const Color once{0.f, 1.f, 0.f}, twice{1.f, 0.f, 0.f};
    std::map<std::string, int> counts;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            ++counts[pixels.At(x, y) == once ? "once" : pixels.At(x, y) == twice ? "twice" : "other"];
    EXPECT_EQ(pixels.width * pixels.height, 1024);
    // A map is sorted by its keys, which fixes the order here. A pixel of another colour would add
    // a third entry and fail the match.
    EXPECT_THAT(counts, ElementsAre(testing::Pair("once", 1023), testing::Pair("twice", 1)));
}

TEST(CellDistanceKernal, ListsTheCellsWithinTheRadiusNearestFirst) {
    CellDistanceKernal kernel;
    kernel.SetupCheck(10, 10, 0.1f, false);
    EXPECT_EQ(kernel.KernalLength(), 1);
    kernel.SetupCheck(10, 10, 0.25f, false);
    // A quarter of ten cells is a radius of 2.5. Within it lie the cell itself, 4 neighbours at
    // distance 1, 4 at 1.41, 4 at 2 and 8 at 2.24, 21 together. At 0.1 the radius is 1, and
    // neighbours exactly that far away are not counted.
    EXPECT_EQ(kernel.KernalLength(), 21);
    std::vector<int> cells;
    // Column and row are packed into one number, so 90 is column 9, row 0. From the corner (0, 0)
    // the neighbours at -1 wrap round to 9.
    for (int i = 0; i < 5; ++i)
        cells.push_back(kernel.GetXSearchCoordinate(0, i) * 10 + kernel.GetYSearchCoordinate(0, i));
    EXPECT_THAT(cells, ElementsAre(0, 90, 9, 1, 10));
    // The entries are numbered 0 to 20. Number 21 is past the end and gives back the coordinate it
    // was asked about.
    EXPECT_EQ(kernel.GetXSearchCoordinate(4, 21), 4);
}

TEST(FullCycleGenerator, VisitsEveryNumberOnceAndIsNotSetUpAfterAFailure) {
    FullCycleGenerator generator;
    generator.Setup(5, 1024);
    EXPECT_EQ(generator.prime, 37);
    std::set<int> visited;
    // A set drops duplicates, so 1024 draws leave 1024 entries only if none repeats. A stride of
    // 37 shares no factor with 1024, which is what makes the cycle full.
    for (int i = 0; i < 1024; ++i) visited.insert(generator.NextInt());
    EXPECT_EQ(visited.size(), 1024u);
    // A tenth of 20 leaves no stride to find.
    for (int length : {0, 20}) {
        // A good set-up comes first, so that the failed one has something to clear; otherwise the
        // checks could pass on the initial values.
        generator.Setup(5, 1024);
        generator.Setup(5, length);
        EXPECT_FALSE(generator._bIsSetup) << length;
        EXPECT_EQ(generator.prime, -1) << length;
        EXPECT_EQ(generator.NextInt(), 0) << length;
    }
}

TEST(SplitAndKeep, KeepsEachDelimiterOnTheChosenSide) {
    using namespace StringExtensionMethods;
    // The pieces joined together give the input back. A delimiter at the very start leaves an
    // empty first piece, as one at the very end leaves an empty last piece below, where either
    // character of ",;" splits.
    EXPECT_THAT(SplitAndKeep(",p,,q", ",", SplitOptions::BEFORE_DELIMITER), ElementsAre("", ",p", ",", ",q"));
    EXPECT_THAT(SplitAndKeep("p;q,", ",;", SplitOptions::AFTER_DELIMITER), ElementsAre("p;", "q,", ""));
}

}  // namespace
