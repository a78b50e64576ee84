/*
 * Covers what surrounds the fight: the distant backdrop, passing planets, orbiting objects and the
 * choice of obstacle sequences for a mission. Objects are built from short text descriptions
 * inside an empty mission, moved on by simulated time, and then checked by position or visibility.
 * Paused and running time are stepped separately, because the orbits treat them differently.
 */
#include <cmath>

#include "core/camera/CameraHelper.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "mission/paths/PatternPathManager.h"
#include "mission/scenery/EnvironmentList.h"
#include "mission/scenery/OrbitAroundObject.h"
#include "mission/scenery/Planet.h"
#include "mission/scenery/PlanetController.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

TEST_F(MissionTest, TheFarBackdropSlidesOnFromWhereTheLastMissionLeftIt) {
    StartEmptyMission();
    LevelManager::mPlayerInfo->m_PlanetControllerOffset = 960.f;
    // The 960 carried over plus 10 seconds at 4 units a second make the 1000 expected below.
    Record().m_Time = 10.f;
    const Object& backdrop = Build("{position: [1, 2, 3], rotation: [0, 90, 0], components: {PlanetController: {}}}");
    RunFrames();
    EXPECT_NEAR(Distance(backdrop.Position(), Vec3(1, 2, 3)), 1000.f, 0.2f);
    // The quarter turn about y points the backdrop's forward axis along x, so the whole distance
    // is added there: 1 + 1000.
    EXPECT_NEAR(backdrop.Position().x, 1001.f, 0.2f);
}

TEST_F(MissionTest, APlanetHidesTenSecondsAfterItFirstLeavesTheScreen) {
    StartEmptyMission();
    const auto build = [&](float x) -> Planet& {
        Object& planet = Build("components: {MeshRenderer: {mesh: Quad}, Planet: {m_Velocity: [0.1, 0, 0]}}");
        planet.SetPosition({x, 0, 0});
        return *planet.Get<Planet>();
    };
    Planet& passing = build(0.f);
    // This one starts far to the side and drifts further away. It must stay visible, since the
    // countdown starts on leaving the screen and not on merely being outside it.
    const Planet& stranger = build(15.f);
    ASSERT_TRUE(RunUntil([&] { return !CameraHelper::IsInScreenBounds(passing.Owner().Position()); }));

    // Back in view, it still goes at the time set when it first left.
    passing.Owner().SetPosition({});
    // Together with the next step this brackets the 10 seconds: visible at 9.8, hidden at 10.2.
    RunSeconds(9.8f);
    EXPECT_TRUE(passing.Visible());
    RunSeconds(0.4f);
    EXPECT_FALSE(passing.Visible());
    EXPECT_FALSE(passing.Owner().Get<Renderer>()->IsEnabled());
    EXPECT_TRUE(stranger.Visible());

    // The planet has drifted since it was put back at the origin, so the reset has to restore its
    // position as well as its visibility.
    passing.ResetPlanet();
    EXPECT_TRUE(passing.Visible());
    EXPECT_EQ(passing.Owner().Position(), Vec3());
}

TEST_F(MissionTest, AnOrbitTurnsAboutItsTargetOnlyWhenItHasOne) {
    StartEmptyMission();
    Object& hub = Build("{position: [0, 0, 0]}");
    const auto build = [&](const std::string& fields, bool targeted) -> OrbitAroundObject& {
        Object& moon = Build("{position: [5, 0, 0], components: {OrbitAroundObject: {" + fields + "}}}");
        OrbitAroundObject& orbit = *moon.Get<OrbitAroundObject>();
        if (targeted) orbit.m_TargetObject = &hub;
        return orbit;
    };

    // 50 × 0.05 s × 0.02 radians.
    OrbitAroundObject& flat = build("m_rotationSpeed: 50, m_RotationAxis: Orbit2D", true);
    // Disabled, so that no frame adds a turn of its own to the single step made by hand.
    flat.SetEnabled(false);
    flat.AppleRotation(0.05f);
    const Vec3 moved = flat.Owner().Position();
    EXPECT_NEAR(Length(moved), 5.f, 1e-4f);
    // Only the size of the angle is checked, not the direction of the turn.
    EXPECT_NEAR(std::abs(std::atan2(moved.y, moved.x)), 0.05f, 1e-4f);

    const OrbitAroundObject& lost = build("m_rotationSpeed: 90", false);
    const OrbitAroundObject& steady = build("m_rotationSpeed: 90", true);
    const OrbitAroundObject& restless = build("m_rotationSpeed: 90, m_RunWhenPaused: true", true);
    // Only the orbit marked to run when paused may move here. By the factor above, 90 × 0.5 × 0.02
    // is 0.9 radians, which at radius 5 takes it well past the 1 unit required.
    RunPaused(0.5f);
    EXPECT_EQ(lost.Owner().Position(), Vec3(5, 0, 0));
    EXPECT_EQ(steady.Owner().Position(), Vec3(5, 0, 0));
    EXPECT_GT(Distance(restless.Owner().Position(), Vec3(5, 0, 0)), 1.f);
    RunSeconds(0.5f);
    // Without a target the object stays put even in running time, while the steady one now moves
    // and keeps its distance of 5.
    EXPECT_EQ(lost.Owner().Position(), Vec3(5, 0, 0));
    EXPECT_NEAR(Length(steady.Owner().Position()), 5.f, 1e-3f);
    EXPECT_GT(Distance(steady.Owner().Position(), Vec3(5, 0, 0)), 1.f);
}

TEST_F(MissionTest, EachSectionBuildsItsSequenceFromItsOwnBlocks) {
    StartEmptyMission();
    // Returns the component inside the template, not a copy placed in the scene. The lists below
    // compare these pointers, so a match means the very same template, and the order of the blocks
    // counts too.
    const auto block = [](std::string_view name) { return LoadTemplate(name)->Get<PatternPathManager>(); };
    const std::pair<int, std::vector<const PatternPathManager*>> sections[] = {
        {5, {block("Sequences/BoulderRun")}},
        {55, {block("Sequences/SlabSlalom"), block("Sequences/HunterOverlay")}},
        {75, {block("Sequences/EmberStorm"), block("Sequences/HunterOverlay"), block("Sequences/CometOverlay")}},
        {85, {}},
    };
    // Mission 85 has no blocks, and the answer is an empty list.
    for (const auto& [mission, blocks] : sections)
        EXPECT_EQ(EnvironmentList::mSelf->GetPatternPathManagerPrefabForMission(mission), blocks) << mission;
}

}  // namespace
