/*
 * Checks what the sky behind a mission shows and how it moves. The scene cases set the mission and
 * quality, open the effect stage and read the names of the materials on each layer, or their
 * scroll offsets and colours. Others build a starfield, a row of wrapping panels or a flying
 * sprite from a description and compare positions with worked-out motion, through pauses and with
 * acceleration. Mission number and quality are shared state that has to be set before the scene
 * opens.
 */
#include "core/ResourcePathList.h"
#include "effects/EffectTest.h"
#include "effects/backdrop/BackgroundSprite.h"
#include "effects/backdrop/BackgroundSpriteManager.h"
#include "effects/backdrop/ScrollingBackground.h"
#include "effects/backdrop/StarfieldController.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "support/MissionTest.h"

using namespace engine;
using namespace testing;

namespace {

class Backdrop : public GameTest {
protected:
    void Open(int mission, int quality = 1) {
        MissionSpawnManager::mCurrentMission = mission;
        Prefs().SetInt("QualityLevel", quality);
        OpenScene("EffectStage");
    }

    /// The names of its materials; none while it is hidden.
    static std::vector<std::string> Shown(std::string_view object) {
        // An object that is not found also gives an empty list, so a misspelt name looks just like
        // a hidden layer.
        std::vector<std::string> names;
        if (const Object* found = FindObject(object))
            for (const engine::Ref<Material>& material : found->Get<Renderer>()->SharedMaterials())
                names.push_back(material->Name());
        return names;
    }
};

TEST_F(Backdrop, EveryListedResourceIsTheOneThatItsIndexNames) {
    Open(1);
    for (const auto& [value, name] : EnumMembers<ResourcePathList::ResourceIndex>()) {
        const auto index = static_cast<ResourcePathList::ResourceIndex>(value);
        const Object* planets = ResourcePathList::GetObject(index);
        const engine::Ref<Material> material = ResourcePathList::GetMaterial(index);
        // The assertion has to come before the names are compared: without an object the next line
        // reads the material's name, and that needs a material.
        ASSERT_TRUE(planets || material) << name;
        EXPECT_THAT(std::string(name), EndsWith(planets ? planets->Name() + "_prefab" : material->Name() + "_mat"));
    }
}

TEST_F(Backdrop, ShowsTheMissionsLayersAndMoreStarsAtHigherQualities) {
    Open(1);
    for (const char* layer : {"Ground", "Disc", "Layers"}) EXPECT_THAT(Shown(layer), IsEmpty()) << layer;

    Open(17, 4);
    EXPECT_THAT(Shown("Ground"), ElementsAre("Mission17_GreenStars"));
    EXPECT_THAT(Shown("Clouds"), IsEmpty()) << "the sphere costs nothing behind an opaque ground";
    EXPECT_THAT(Shown("Disc"), ElementsAre("Mission17_SpiralNebula"));
    // These stars come with quality 4. At the default of 1, the next mission shows just the layers
    // of its own.
    EXPECT_THAT(Shown("Layers"), ElementsAre("BaseStarsThinnedx1", "BaseStarsThinnedx2"));

    Open(27);
    EXPECT_THAT(Shown("Layers"),
                ElementsAre("Mission27_VerticalPurpleNebula", "Mission9_AsteroidField", "ScatteredAsteroids"));

    Open(49, 5);
    EXPECT_THAT(Shown("Ground"), ElementsAre("BaseStars"));
    EXPECT_THAT(Shown("Layers"), SizeIs(4));
    EXPECT_TRUE(FindObject("Landmarks/Mission49"));
    EXPECT_FALSE(FindObject("Landmarks/Mission50"));
}

TEST_F(Backdrop, TheVariantWithTablesPicksByIndexAndSkipsWhatIsMissing) {
    MissionSpawnManager::mCurrentMission = 3;
    // Mission 3 reads the third entry of the opaque list, at index 2. In the nebula list the only
    // entry that is not null stands tenth, and the nulls are skipped without leaving a gap. The
    // three sheets are one description repeated through a YAML anchor.
    const Object& sky =
        Build(R"({children: {Ground: &sheet {components: {MeshRenderer: {}}}, Disc: *sheet, Layers: *sheet},
        components: {ScrollingBackgroundOverlays: {m_BackgroundRenderer: Ground, m_TransparentBackgroundRenderer: Layers,
            m_RotatingBackgroundRenderers: [Disc], m_ScrollingOpaqueBGMaterials: [null, null, Materials/Unlit],
            m_ScrollingNebulaMaterials: [~, ~, ~, ~, ~, ~, ~, ~, ~, Backdrop/Parts/Rocks]}}})");
    EXPECT_THAT(Shown("Ground"), ElementsAre("Unlit"));
    EXPECT_THAT(Shown("Disc"), IsEmpty());
    ASSERT_THAT(Shown("Layers"), ElementsAre("Rocks"));
    EXPECT_EQ(sky.Children()[2]->Get<Renderer>()->SharedMaterial()->GetFloat("_offsetSpeedX"), 0.06f);
}

TEST_F(Backdrop, TheCloudsScrollOnWithoutAJump) {
    Open(24);
    // Gives the average change in blue along one row of pixels between two pictures taken some
    // seconds apart.
    const auto changeIn = [this](float seconds) {
        const Image before = GetEngine().TakePicture();
        RunSeconds(seconds);
        const Image after = GetEngine().TakePicture();
        float change = 0.f;
        for (int x = 0; x < before.width; ++x) change += std::abs(before.At(x, 300).b - after.At(x, 300).b);
        return change / static_cast<float>(before.width);
    };
    RunSeconds(0.95f);
    EXPECT_LT(changeIn(0.05f), 0.01f);
    // A sky that stood still would pass the check for a jump, so this one proves that the clouds
    // do move.
    EXPECT_GT(changeIn(20.f), 0.03f);
}

TEST_F(Backdrop, TheLandmarksVeilIsDrawnWithTheSphereAndGoesOnScrolling) {
    Open(49);
    EXPECT_THAT(Shown("Clouds"), ElementsAre("VeiledClouds"));
    EXPECT_THAT(Shown("Landmarks/Mission49"), SizeIs(1)) << "only the planet is left to the landmark";
    const engine::Ref<Material> sky = FindObject("Clouds")->Get<Renderer>()->OwnMaterial();
    EXPECT_EQ(sky->GetTexture("_Veil")->Name(), "Veil");
    EXPECT_FLOAT_EQ(sky->GetVector("_VeilLayout").y, 0.41f);
    EXPECT_FLOAT_EQ(sky->GetVector("_VeilBand").x, -0.42f);
    const float before = sky->TextureOffset("_Veil").x;
    RunSeconds(10.f);
    // The veil moves by 0.0001 a second. The tolerance is a hundredth of the distance expected
    // after 10 s.
    EXPECT_NEAR(sky->TextureOffset("_Veil").x - before, 0.001f, 1e-5f);
}

TEST_F(Backdrop, TheSkyChangesAfterEveryTenthMission) {
    // The colour is returned by value, so it can still be compared after the next call has opened
    // another scene.
    const auto skyOf = [this](int mission) {
        Open(mission);
        return FindObject("Clouds")->Get<Renderer>()->OwnMaterial()->GetColor("_EndColor");
    };
    EXPECT_TRUE(skyOf(51) == skyOf(60));
    EXPECT_FALSE(skyOf(60) == skyOf(61));
    EXPECT_FALSE(skyOf(80) == skyOf(81));
}

TEST_F(Backdrop, TheStarfieldTiltsByItsClampedScrollAndStandsStillInThePause) {
    const Object& sky = Build(R"({children: {Sheet: {components: {MeshRenderer: {}}}},
                                  components: {SkySphere: {m_Sheet: Sheet}, StarfieldController: {}}})");
    StarfieldController::IncrementVerticalScrollAmount(50.f, 10.f);
    RunFrames(2);
    // The scroll of 50 is held to the limit of 10 and added to the sky's own 9.8. Two frames turn
    // it by 2 * 19.8 / 60 = 0.66 degrees, and the other way by 0.05, which reads as 359.95. The z
    // angle is compared with itself and so is left open.
    EXPECT_THAT(sky.EulerAngles(), IsAt(2 * (10 + 9.8) / 60, 360 - 2 * 1.5 / 60, sky.EulerAngles().z));

    const Quat before = sky.Rotation();
    PauseButton::mGamePaused = true;
    RunFrames(5);
    EXPECT_TRUE(sky.Rotation() == before);
}

TEST_F(MissionTest, PanelsWrapWithoutAGapAndSpeedUpWithTheSceneClock) {
    StartEmptyMission();
    ScrollingBackground& row =
        *Build(
             R"({position: [-5, 2, 0], children: {A: &panel {scale: 10, components: {MeshRenderer: {mesh: Quad}}}, B: *panel, C: *panel},
        components: {ScrollingBackground: {m_Panels: [A, B, C], m_ScrollSpeed: 6, m_TrimX: 1}}})")
             .Get<ScrollingBackground>();
    const auto place = [&row](int panel) { return row.m_Panels[panel]->Position(); };
    row.ResetPosition();
    // Panels 10 wide with 1 trimmed off stand 9 apart: -5, 4 and 13.
    EXPECT_THAT(place(2), IsAt(13, 2, 0)) << "a reset before the start measures the panels";

    RunSeconds(2.f);
    EXPECT_THAT(place(2), IsAt(1, 2, 0));
    // In 2 s the row moves 12 to the left. C goes from 13 to 1; A would be at -17 and is moved on
    // by the length of the row, 27, to 10, again 9 to the right of C.
    EXPECT_THAT(place(0), IsAt(10, 2, 0));
    RunPaused(1.f);
    EXPECT_THAT(place(2), IsAt(1, 2, 0));

    ScrollingBackground::mAcceleration = 0.1f;
    RunFrames();
    // One frame at speed 6 is a step of 0.1, which the acceleration multiplies by 1 plus 0.1 for
    // each second on the scene's clock.
    EXPECT_THAT(place(2), IsAt(1 - 0.1 * (1 + 0.1 * LevelManager::SceneTime()), 2, 0));
}

TEST_F(EffectTest, ABackgroundSpriteFliesUntilItHasPassedTheCamera) {
    Build("{tag: BackgroundCamera, position: [0, 0, 4]}");
    // Both ends of the velocity range are the same, so the flight does not depend on chance. From
    // depth 10 to the camera at 4, at 4 units a second, takes the 1.5 s noted below.
    Object& manager = Build(R"({position: [0, 0, 10], components: {BackgroundSpriteManager: {
        m_BackgroundSpritePrefab: !template Backdrop/Parts/Meteor, m_VelocitySpeed: [[2, 0, -4], [2, 0, -4]]}}})");
    const BackgroundSprite& sprite = *FindFirst<BackgroundSprite>();
    // Launched after 1 s and back 1.5 s later; the launch at 2 s finds it still flying.
    for (const auto& [seconds, free] :
         {std::pair(0.9f, true), {0.3f, false}, {1.2f, false}, {0.4f, true}, {0.4f, false}}) {
        // The checks fall at 0.9, 1.2, 2.4, 2.8 and 3.2 s. The sprite is back at 2.5 s and leaves
        // again at 3 s.
        RunSeconds(seconds);
        EXPECT_EQ(sprite.IsAvailable(), free) << Time::Now();
    }

    BackgroundSprite::mAcceleration = 0.2f;
    const Vec3 before = sprite.Owner().Position();
    RunFrames();
    // The step of one frame times 60 gives the speed per second. Acceleration changes the sideways
    // part and leaves the approach at 4.
    EXPECT_THAT((sprite.Owner().Position() - before) * 60.f, IsAt(-(1 + 0.2 * Time::Now()), 0, -4));

    manager.Get<BackgroundSpriteManager>()->ResetAll();
    // No frame runs in between: the reset frees a sprite in mid-flight at once.
    EXPECT_TRUE(sprite.IsAvailable());
}

}  // namespace
