#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/text/Font.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

using RendererTest = DrawingTest;

namespace {

/// A scene that only looks: a camera on black.
constexpr std::string_view kCameraScene =
    "children: {Camera: {position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}}";

/// A scene whose camera shows the default layer, with a menu put away with a camera of its own that shows the
/// background: `components` are lines of the menu's components, and `children` lines of its children after the camera.
std::string SceneWithAMenuPutAway(std::string_view components = {}, std::string_view children = {}) {
    return fmt::format(
        "children:\n"
        "  Camera: {{position: [0, 0, -10], components: {{Camera: {{size: 1, background: [0, 0, 0], mask: "
        "[Default]}}}}}}\n"
        "  Menu:\n"
        "    active: false\n"
        "    layer: Background\n"
        "{}"
        "    children:\n"
        "      Camera: {{position: [0, 0, -10], components: {{Camera: {{size: 1, depth: 1, clear: Depth, mask: "
        "[Background]}}}}}}\n"
        "{}",
        components.empty() ? "" : fmt::format("    components:\n{}", components), children);
}

/// A new folder of the test's own, with these folders in it, where resources are looked for too.
std::filesystem::path NewDataFolder(std::string_view name, std::initializer_list<std::string_view> folders = {}) {
    const std::filesystem::path folder = testing::TempDir() + fmt::format("{}-{}", name, getpid());
    std::filesystem::create_directories(folder);
    for (const std::string_view inside : folders) std::filesystem::create_directories(folder / inside);
    Resources::AddRoot(folder);
    return folder;
}

/// A screen that, as it opens, gives its panel another look and draws a button of the GUI over its left half.
struct Opener : Component {
    static void Describe(Description<Opener>& type) {
        type.Required("m_Panel", &Opener::m_Panel);
        type.Field("m_Opened", &Opener::m_Opened);
        type.Field("m_Button", &Opener::m_Button);
    }
    void OnEnable() override { m_Panel->SetSharedMaterial(m_Opened); }
    void OnGui() override { Gui::Box({0, 0, 640, 720}, "", m_Button); }

    Handle<MeshRenderer> m_Panel;
    Ref<Material> m_Opened;
    GuiStyle m_Button;
};

ENGINE_COMPONENT(Opener);

}  // namespace

TEST_F(RendererTest, CamerasConvertBetweenWorldAndScreen) {
    const Camera& flat = *Build("{position: [1, 0, -10], components: {Camera: {size: 6}}}").Get<Camera>();
    EXPECT_THAT(flat.WorldToScreenPoint({2, 6, 0}), IsNear(700, 720, 10));
    EXPECT_THAT(flat.ScreenToWorldPoint({640, 0, 4}), IsNear(1, -6, -6));

    const Camera& deep =
        *Build("{rotation: [0, 90, 0], components: {Camera: {orthographic: false, fieldOfView: 90}}}").Get<Camera>();
    EXPECT_THAT(deep.WorldToScreenPoint({10, 5, -5}), IsNear(820, 540, 10));
    EXPECT_THAT(deep.ScreenPointToRay({640, 720}).direction, IsNear(0.7071f, 0.7071f, 0));
    EXPECT_TRUE(deep.Sees({{10, 10.5f, 0}, Vec3(1)}));
    EXPECT_FALSE(deep.Sees({{10, 13, 0}, Vec3(1)}));
    EXPECT_FALSE(deep.Sees({{-10, 0, 0}, Vec3(1)}));
}

TEST_F(RendererTest, BoundsAndRaysFollowAnInactiveObjectAtOnce) {
    Object& quad = Build("{active: false, scale: [4, 2, 1], components: {MeshRenderer: {mesh: Quad}}}");
    quad.SetPosition({5, 0, 0});
    quad.SetEulerAngles({0, 0, 90});
    const MeshRenderer& renderer = *quad.Get<MeshRenderer>();
    EXPECT_THAT(renderer.WorldBounds().Min(), IsNear(4, -2, 0));

    const auto hit = renderer.Raycast({{5, 1, -3}});
    ASSERT_TRUE(hit);
    EXPECT_THAT(Vec3(hit->uv, hit->distance), IsNear(0.75f, 0.5f, 3));
    EXPECT_FALSE(renderer.Raycast({{6.5f, 0, -3}}));

    Resources::AddRoot(Resources::ProgramFolder() + "/test-data");
    Object& shot = *LoadTemplate("Drawing/Shot");
    shot.SetPosition({3, 1, 0});
    EXPECT_THAT(shot.Get<Renderer>()->WorldBounds().Min(), IsNear(2.75f, 0.75f, 0))
        << "a template that was never copied";
}

TEST_F(RendererTest, AnOwnMaterialIsACopyUntilASharedOneIsAssigned) {
    Object& first = Build("components: {MeshRenderer: {color: [0, 1, 0]}}");
    Renderer &a = *first.Get<Renderer>(), &b = *Instantiate(first).Get<Renderer>();
    a.OwnMaterial()->SetAlpha(0.5f);
    EXPECT_EQ(a.DrawnColor(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(b.DrawnColor(), (Color{0, 1, 0, 1}));
    a.SetSharedMaterial(b.SharedMaterial());
    EXPECT_EQ(a.DrawnColor(), kWhite);
}

TEST_F(RendererTest, WrongMaterialsAreLoadErrors) {
    for (const auto& [material, problem] : {std::pair("{shader: Unlit, _MeterValue: 1}", "_MeterValue"),
                                            {"{shader: Velvet}", "Velvet"},
                                            {"{extends: Materials/Velvet}", "Materials/Velvet"},
                                            {"{extends: Materials/Lit, _MainTex: Nowhere}", "Nowhere"}})
        EXPECT_THAT([text = material] { Material::Read(DataNode::Parse(text, "test")); },
                    ThrowsMessage<DataError>(HasSubstr(problem)));
}

TEST_F(RendererTest, TextIsAnchoredWrappedAndFitted) {
    TextMesh& text = *Build("components: {TextMesh: {text: mmm, size: 2, anchor: UpperRight}}").Get<TextMesh>();
    const float word = text.WorldBounds().Size().x;
    EXPECT_THAT(text.WorldBounds().Min(), IsNear(-word, -2, 0));

    text.SetText("mmm ");
    EXPECT_GT(text.WorldBounds().Size().x, word) << "blanks count";
    text.SetWrapWidth(word);
    for (const auto& [words, lines] : {std::pair("mmm", 1), {"mmm  mmm m", 3}, {"mmmmmmm", 3}, {"m\n\nmmm", 3}}) {
        text.SetText(words);
        EXPECT_THAT(text.WorldBounds().Size(), IsNear(word, 2 * lines, 0)) << words;
    }
    text.SetFitWidth(word / 2);
    EXPECT_THAT(text.WorldBounds().Size(), IsNear(word / 2, 3, 0));
}

TEST_F(RendererTest, OnlyTextThatACameraShowsIsVisible) {
    Build(R"(
children:
  Camera: {position: [0, 0, -10], components: {Camera: {size: 6, mask: [Default]}}}
  Shown: {position: [1, 2, 0], components: {TextMesh: {text: shown, size: 1, anchor: LowerLeft}}}
  Outside: {position: [0, 9, 0], components: {TextMesh: {text: outside}}}
  Masked: {layer: HUD, components: {TextMesh: {text: masked}}}
  Faded: {components: {TextMesh: {text: faded, color: "#ffffff00"}}}
  Disabled: {components: {TextMesh: {text: disabled, enabled: false}}})");
    const std::vector<VisibleText> texts = m_Graphics.VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(Vec3(texts[0].rect.x, texts[0].rect.y, texts[0].rect.height), IsNear(700, 480, 60));
}

// The signs of Latin-1, such as the title's copyright, are painted with the atlas: one that a caption brings later
// would have the whole atlas uploaded anew in a frame of a menu or of play. A letter beyond them is painted as it
// comes.
TEST_F(RendererTest, TheAtlasHoldsTheSignsOfLatinOneFromTheStart) {
    Font font("Fonts/Play-Regular");
    const std::uint32_t painted = font.Atlas()->Version();
    for (const char32_t sign : {U'\u00a9', U'\u00e9', U'\u00b1', U'\u00ff'}) font.PictureOf(sign);
    EXPECT_EQ(font.Atlas()->Version(), painted);
    EXPECT_GT(font.PictureOf(U'\u0416').box.width, 0.f);
    EXPECT_NE(font.Atlas()->Version(), painted);
}

TEST_F(RendererTest, ATrailIsAsLongAsItsDurationAndEndsWithItsObject) {
    Object& ship = Build("components: {TrailRenderer: {duration: 0.5, width: 0}}");
    for (int frame = 0; frame < 60; ++frame) {
        ship.Translate({0.2f, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(ship.Get<Renderer>()->WorldBounds().Size(), IsNear(6, 0, 0));
    ship.SetActive(false);
    ship.SetActive(true);
    EXPECT_THAT(ship.Get<Renderer>()->WorldBounds().Size(), IsNear(0, 0, 0));
}

TEST_F(RendererTest, TransparentThingsBlendByQueueThenDistanceThenListedOrder) {
    Build(R"(
children:
  Camera: {position: [0, 0, -10], components: {Camera: {size: 0.25}}}
  Last: {position: [0, 0, 3], components: {MeshRenderer: {mesh: Quad, material: {shader: Additive, queue: 3001, _Color: [0, 0, 1, 0.5]}}}}
  Near: {components: {MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: [1, 0, 0, 0.5]}}}
  AsNear: {components: {MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: [0, 0, 0, 0.5]}}}
  Far: {position: [0, 0, 1], components: {MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: [0, 1, 0]}}})");
    EXPECT_THAT(TakePicture().At(160, 90), IsColor(0.25f, 0.25f, 0.5f));
    EXPECT_EQ(m_Graphics.Statistics().drawCalls, 2);
}

TEST_F(RendererTest, ALaterCameraDrawsItsLayersOverAnEarlierOnesDepth) {
    Build(R"(
children:
  Top: {position: [0, 0, -10], components: {Camera: {depth: 1, clear: Depth, mask: [HUD]}}}
  Main: {position: [0, 0, -10], components: {Camera: {mask: [Default], background: [0, 0, 1]}}}
  Wall: {scale: 6, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, blend: Opaque, _Color: [1, 0, 0]}}}}
  Hidden: {position: [0, 0, 1], scale: 4, components: {MeshRenderer: {mesh: Quad, material: Materials/Unlit}}}
  Hud: {layer: HUD, position: [0, 0, 5], components: {MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: [0, 1, 0]}}})");
    for (int quality : {0, 5, 2}) {
        Screen::SetQualityLevel(quality);
        const Image picture = TakePicture({1280, 1000});
        ASSERT_EQ(picture.height, 720);
        EXPECT_THAT(picture.At(640, 360), IsColor(0, 1, 0));
        EXPECT_THAT(picture.At(740, 360), IsColor(1, 0, 0));
        EXPECT_THAT(picture.At(10, 10), IsColor(0, 0, 1));
    }
}

// The low, middle and high levels: fewer lines, then full lines, then more samples at a slanted edge.
TEST_F(RendererTest, TheLowMiddleAndHighQualityLevelsDrawAnEdgeEachTheirOwnWay) {
    Build(R"(
children:
  Camera: {position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}
  Quad: {rotation: [0, 0, 30], components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, blend: Opaque, _Color: [1, 1, 1]}}}})");
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int quality : {0, 2, 5}) {
        Screen::SetQualityLevel(quality);
        pictures.push_back(TakePicture({1280, 720}).bytes);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(RendererTest, PicturesStandUprightAndHullsShowOnlyTheirFront) {
    Build("{position: [0, 0, -10], components: {Camera: {size: 1}}}");
    Object& quad =
        Build("{scale: 2, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, twoSided: false}}}}");
    const Ref<Texture> redAtTopLeft =
        Texture::Create({2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0}});
    quad.Get<Renderer>()->OwnMaterial()->SetTexture("_MainTex", redAtTopLeft);
    EXPECT_THAT(TakePicture().At(80, 10), IsColor(1, 0, 0));
    EXPECT_THAT(redAtTopLeft->Sample({0.5f, 1}), IsColor(0.5f, 0.5f, 0));
    quad.SetLocalScale({-2, 2, 2});
    EXPECT_THAT(TakePicture().At(80, 10), IsColor(0, 1, 0)) << "mirrored";
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(TakePicture().At(80, 10), IsColor(0, 0, 0)) << "from behind";
}

TEST_F(RendererTest, EveryShaderCompilesAndTheGeneralOnesFadeWithTheirColor) {
    const std::string general = "Lit Unlit Additive Text Glow Ribbon Beam ForceField Meter RadialFill LightSweep";
    Build("{position: [0, 0, -10], components: {Camera: {size: 1}}}");
    Renderer& quad = *Build("{scale: 2, components: {MeshRenderer: {mesh: Quad}}}").Get<Renderer>();
    for (const std::string& path : Resources::List(".shader.yaml")) {
        for (const Ref<Texture>& texture : {Ref<Texture>(), Texture::Create({1, 1, {255, 255, 255, 255}})}) {
            const auto material = std::make_shared<Material>(Resources::Load<Shader>(path));
            material->SetTexture("_MainTex", texture);
            quad.SetSharedMaterial(material);
            const Color middle = TakePicture().At(160, 90);
            if (general.find(path.substr(path.find('/') + 1)) == std::string::npos) continue;
            EXPECT_GT(middle.g, 0.04f) << path;
            material->SetAlpha(0.003f);
            EXPECT_THAT(TakePicture().At(160, 90), IsColor(0, 0, 0)) << path;
        }
    }
}

// A sky shader tells its quads apart by their depth in the mesh, so a small mesh of it is never merged into the world.
TEST_F(RendererTest, ASkyLayerOnOneQuadCoversTheScreenWhereverItsObjectStands) {
    Build("{position: [0, 0, -10], components: {Camera: {size: 1}}}");
    Build(
        "{position: [0.3, 0.2, 3], components: {MeshRenderer: {mesh: Quad, material: {shader: SkyClouds, "
        "_StartColor: [1, 1, 1], _EndColor: [1, 1, 1]}}}}");
    const Image picture = TakePicture();
    for (const auto& [x, y] : {std::pair(2, 2), {160, 90}, {317, 177}})
        EXPECT_GT(picture.At(x, y).g, 0.1f) << x << ", " << y;
}

// The copy of a picture that a whole scene went without is freed; the picture is read again when it is next drawn.
TEST_F(RendererTest, APictureShowsAgainAfterScenesThatWentWithoutIt) {
    const std::filesystem::path folder = NewDataFolder("pictures", {"Scenes"});
    std::ofstream(folder / "Scenes/Dark.scene.yaml") << kCameraScene;
    ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / "Green.png")));
    // Held here as a template of the game would hold it.
    const Ref<Texture> green = Resources::Load<Texture>("Green");
    const auto greenInTheMiddle = [&] {
        Build("{scale: 2, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: Green}}}}");
        return TakePicture().At(160, 90);
    };
    for (int scene = 0; scene < 4; ++scene) {
        m_World.LoadSceneNow("Dark");
        if (scene == 0 || scene == 3)
            EXPECT_THAT(greenInTheMiddle(), IsColor(0, 1, 0)) << "scene " << scene;
        else
            EXPECT_THAT(TakePicture().At(160, 90), IsColor(0, 0, 0)) << "scene " << scene;
    }
    std::filesystem::remove_all(folder);
}

// A frame that is the first to draw several pictures decodes them side by side; each shows, and a broken one is marked.
TEST_F(RendererTest, PicturesFirstDrawnInOneFrameEachShow) {
    const std::filesystem::path folder = NewDataFolder("side-by-side");
    const std::pair<const char*, Image> pictures[] = {
        {"Red", {1, 1, {255, 0, 0, 255}}}, {"Green", {1, 1, {0, 255, 0, 255}}}, {"Blue", {1, 1, {0, 0, 255, 255}}}};
    for (const auto& [name, image] : pictures) ASSERT_TRUE(image.SavePng(folder / (std::string(name) + ".png")));
    // A sound header, and then nothing that decodes.
    std::ifstream red(folder / "Red.png", std::ios::binary);
    std::string header(33, '\0');
    red.read(header.data(), header.size());
    std::ofstream(folder / "Broken.png", std::ios::binary) << header << "and then nothing";
    Build("{position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}");
    const char* names[] = {"Red", "Green", "Blue", "Broken"};
    for (int i = 0; i < 4; ++i)
        Build(
            fmt::format("{{position: [{}, 0, 0], scale: 0.4, components: {{MeshRenderer: {{mesh: Quad, material: "
                        "{{shader: Unlit, _MainTex: {}}}}}}}}}",
                        -0.75f + 0.5f * i, names[i]));
    const Image frame = TakePicture({320, 180});
    EXPECT_THAT(frame.At(100, 90), IsColor(1, 0, 0));
    EXPECT_THAT(frame.At(145, 90), IsColor(0, 1, 0));
    EXPECT_THAT(frame.At(190, 90), IsColor(0, 0, 1));
    EXPECT_THAT(frame.At(235, 90), IsColor(1, 0, 1)) << "broken";
    EXPECT_EQ(Log::ErrorCount(), ++m_EarlierErrors);
    std::filesystem::remove_all(folder);
}

// Neither the scene's first frame nor a later one that first shows a template's picture decodes it: the pictures that
// the scene can show are read ahead in the frames after its first, and already there when the files are gone.
TEST_F(RendererTest, ASceneReadsAheadThePicturesOfItsTemplates) {
    const std::filesystem::path folder = NewDataFolder("ahead", {"Scenes", "Effects"});
    std::ofstream(folder / "Scenes/Stage.scene.yaml") << kCameraScene;
    for (const char* name : {"Burst", "Flash"})
        std::ofstream(folder / fmt::format("Effects/{}.yaml", name)) << fmt::format(
            "{{scale: 2, components: {{MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, _MainTex: "
            "{}Ahead}}}}}}}}",
            name);
    ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / "BurstAhead.png")));
    ASSERT_TRUE((Image{1, 1, {0, 0, 255, 255}}.SavePng(folder / "FlashAhead.png")));
    m_World.LoadSceneNow("Stage");
    const Object* burst = m_World.LoadTemplate("Effects/Burst");
    const Object* flash = m_World.LoadTemplate("Effects/Flash");
    ASSERT_TRUE(burst && flash);
    DrawWhileReadingAhead([](const Image& frame) { EXPECT_THAT(frame.At(160, 90), IsColor(0, 0, 0)); });

    std::filesystem::remove_all(folder);
    Object& shown = Instantiate(*burst);
    EXPECT_THAT(TakePicture().At(160, 90), IsColor(0, 1, 0));
    shown.SetActive(false);
    Instantiate(*flash);
    EXPECT_THAT(TakePicture().At(160, 90), IsColor(0, 0, 1));
}

// The GUI measures pictures and a button samples its own on the main thread, while another thread may be reading the
// same picture ahead.
TEST_F(RendererTest, APictureCanBeMeasuredAndSampledWhileItIsReadAhead) {
    const std::filesystem::path folder = NewDataFolder("measured", {"Scenes", "Signs"});
    std::ofstream(folder / "Scenes/Stage.scene.yaml") << kCameraScene;
    std::ofstream(folder / "Signs/Sign.yaml")
        << "{scale: 2, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: Sign}}}}";
    ASSERT_TRUE((Image{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}}.SavePng(folder / "Sign.png")));
    m_World.LoadSceneNow("Stage");
    const Object* sign = m_World.LoadTemplate("Signs/Sign");
    ASSERT_TRUE(sign);
    const Ref<Texture> picture = Resources::Load<Texture>("Sign");
    DrawWhileReadingAhead([&](const Image&) {
        EXPECT_EQ(picture->Size(), (PixelSize{2, 1}));
        EXPECT_THAT(picture->Sample({0.25f, 0.5f}), IsColor(1, 0, 0));
    });
    Instantiate(*sign);
    EXPECT_THAT(TakePicture().At(80, 90), IsColor(1, 0, 0));
    std::filesystem::remove_all(folder);
}

// What a scene brings out later is made ahead too: a template that it reads after its first frame, with its pictures,
// programs and the buffers of a mesh that is drawn whole, and an object that starts switched off. The frame that first
// shows them makes nothing, and the text's program is linked only as it is drawn, with its letters. What the first
// frame draws is its own to make, and the rest is told as made ahead.
TEST_F(RendererTest, WhatASceneReadsOrSwitchesOnLaterIsMadeBeforeItShows) {
    const std::filesystem::path folder = NewDataFolder("later", {"Scenes", "Effects"});
    std::ofstream(folder / "Scenes/Stage.scene.yaml")
        << "children:\n"
           "  Camera: {position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}\n"
           "  Label: {position: [0, 0.9, 0], components: {TextMesh: {text: A, size: 0.2}}}\n"
           "  Later: {active: false, position: [-1, 0, 0], components: {MeshRenderer: {mesh: Quad, material: "
           "{shader: Unlit, _MainTex: SwitchedOn}}}}\n";
    std::ofstream(folder / "Effects/Shot.yaml")
        << "position: [1, 0, 0]\n"
           "components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: ShotAhead}}}\n"
           "children: {Hull: {position: [0, -0.6, 0], scale: 0.2, components: {MeshRenderer: {mesh: Quad, material: "
           "{shader: Lit, _MainTex: ShotAhead}}}}}\n";
    ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / "ShotAhead.png")));
    ASSERT_TRUE((Image{1, 1, {0, 0, 255, 255}}.SavePng(folder / "SwitchedOn.png")));
    m_World.LoadSceneNow("Stage");
    std::vector<std::string> ahead, aheadLater;
    std::vector<std::string> made = DrawWhileReadingAhead({}, &ahead);
    EXPECT_THAT(ahead, Contains("picture SwitchedOn"));
    EXPECT_THAT(ahead, Not(Contains("program Text")));
    const Object* shot = m_World.LoadTemplate("Effects/Shot");
    ASSERT_TRUE(shot);
    const std::vector<std::string> madeLater = DrawWhileReadingAhead({}, &aheadLater);
    EXPECT_EQ(madeLater, aheadLater);
    made.insert(made.end(), madeLater.begin(), madeLater.end());
    EXPECT_THAT(made, Contains("program Text"));
    EXPECT_THAT(made, Not(Contains("program Text without texture")));

    std::filesystem::remove_all(folder);
    Instantiate(*shot);
    const auto later =
        std::ranges::find_if(m_World.Objects(), [](const auto& object) { return object->Name() == "Later"; });
    ASSERT_NE(later, m_World.Objects().end());
    (*later)->SetActive(true);
    const Image frame = TakePicture();
    EXPECT_THAT(frame.At(70, 90), IsColor(0, 0, 1));
    EXPECT_THAT(frame.At(250, 90), IsColor(0, 1, 0));
    EXPECT_THAT(m_Graphics.Statistics().made, IsEmpty());
}

// The game waits for what the running cameras can show, and not for a menu that is put away with its camera, which
// goes on being made beside the frames: a pause's menus do not hold up play.
TEST_F(RendererTest, TheGameDoesNotWaitForWhatIsPutAway) {
    const std::filesystem::path folder = NewDataFolder("put-away", {"Scenes", "Effects"});
    std::ofstream(folder / "Scenes/Stage.scene.yaml") << SceneWithAMenuPutAway();
    // Each takes far longer to decode than the read-ahead waits in a frame.
    constexpr int kSide = 2048;
    const Image large{kSide, kSide, std::vector<std::uint8_t>(std::size_t{kSide} * kSide * 4, 255)};
    ASSERT_TRUE(large.SavePng(folder / "OnDefault.png"));
    std::filesystem::copy_file(folder / "OnDefault.png", folder / "OnBackground.png");
    for (const char* layer : {"Default", "Background"})
        std::ofstream(folder / fmt::format("Effects/{}.yaml", layer)) << fmt::format(
            "{{layer: {0}, components: {{MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, _MainTex: "
            "On{0}}}}}}}}}",
            layer);
    const auto drawnFrame = [&] { m_World.RunFrame(1, {.draw = [&] { TakePicture(); }}); };
    m_World.LoadSceneNow("Stage");
    for (int frames = 0; frames < 3 || (m_Graphics.IsReadingAhead() && frames < 20000); ++frames) drawnFrame();

    for (const auto& [layer, waits] : {std::pair("Default", true), std::pair("Background", false)}) {
        ASSERT_TRUE(m_World.LoadTemplate(fmt::format("Effects/{}", layer)));
        drawnFrame();
        // Its picture is read on another thread now, and uploaded in a later frame.
        ASSERT_TRUE(m_Graphics.IsReadingAhead()) << layer;
        EXPECT_EQ(Graphics::IsMakingAhead(), waits) << layer;
        for (int frames = 0; m_Graphics.IsReadingAhead() && frames < 20000; ++frames) drawnFrame();
    }
    std::filesystem::remove_all(folder);
}

// The read-ahead waits for the pictures that it decodes as long as its few milliseconds a frame last, and starts the
// next as each is ready: a frame reads more small pictures than there are places to decode them side by side. Were
// they taken only as a frame begins, a machine that draws few frames a second would read ahead for longer in game time.
TEST_F(RendererTest, AFrameReadsMoreSmallPicturesThanItDecodesSideBySide) {
    constexpr int kPictures = 64;
    const std::filesystem::path folder = NewDataFolder("many", {"Scenes"});
    std::string shelf;
    for (int i = 0; i < kPictures; ++i) {
        ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / fmt::format("Small{}.png", i))));
        shelf += fmt::format(
            "      Item{0}: {{components: {{MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, _MainTex: "
            "Small{0}}}}}}}}}\n",
            i);
    }
    std::ofstream(folder / "Scenes/Stage.scene.yaml")
        << "children:\n"
           "  Camera: {position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}\n"
           "  Shelf:\n"
           "    active: false\n"
           "    children:\n"
        << shelf;
    m_World.LoadSceneNow("Stage");
    std::ptrdiff_t read = 0, mostInAFrame = 0;
    for (int frames = 0; frames < 20000 && (frames < 3 || m_Graphics.IsReadingAhead()); ++frames) {
        m_World.RunFrame(1, {.draw = [&] { TakePicture(); }});
        const std::ptrdiff_t inThisFrame =
            std::ranges::count_if(m_Graphics.Statistics().madeAhead,
                                  [](const std::string& made) { return made.starts_with("picture Small"); });
        read += inThisFrame;
        mostInAFrame = std::max(mostInAFrame, inThisFrame);
    }
    EXPECT_EQ(read, kPictures);
    // Two to four are decoded side by side, by the machine.
    EXPECT_GT(mostInAFrame, 4);
    std::filesystem::remove_all(folder);
}

// A screen that the scene opens later, put away with its camera, is made in the frames after the scene's first, with
// the pictures that code gives it as it opens: a material held for its renderer and its GUI's style. The frame that
// opens it makes nothing.
TEST_F(RendererTest, AScreenThatOpensLaterIsMadeBeforeItOpens) {
    const std::filesystem::path folder = NewDataFolder("screens", {"Scenes"});
    std::ofstream(folder / "Scenes/Title.scene.yaml") << SceneWithAMenuPutAway(
        "      Opener: {m_Panel: Panel, m_Opened: {shader: Unlit, _MainTex: Opened}, m_Button: {background: Button}}\n",
        "      Panel: {scale: 2, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: "
        "Closed}}}}\n");
    const std::pair<const char*, Image> pictures[] = {{"Closed", {1, 1, {255, 0, 0, 255}}},
                                                      {"Opened", {1, 1, {0, 255, 0, 255}}},
                                                      {"Button", {1, 1, {0, 0, 255, 255}}}};
    for (const auto& [name, image] : pictures) ASSERT_TRUE(image.SavePng(folder / (std::string(name) + ".png")));
    m_World.LoadSceneNow("Title");
    DrawWhileReadingAhead([](const Image& frame) { EXPECT_THAT(frame.At(160, 90), IsColor(0, 0, 0)); });

    std::filesystem::remove_all(folder);
    const auto menu =
        std::ranges::find_if(m_World.Objects(), [](const auto& object) { return object->Name() == "Menu"; });
    ASSERT_NE(menu, m_World.Objects().end());
    (*menu)->SetActive(true);
    RunFrames();
    const Image frame = TakePicture();
    EXPECT_THAT(frame.At(80, 90), IsColor(0, 0, 1));
    EXPECT_THAT(frame.At(240, 90), IsColor(0, 1, 0));
    EXPECT_THAT(m_Graphics.Statistics().made, IsEmpty());
}

// The letters are made ahead with a menu that shows them later, and a letter that is painted into their atlas after
// that, as a name in another script is, shows when the menu opens: what was made ahead does not pass for the atlas as
// it now stands.
TEST_F(RendererTest, ALetterPaintedAfterTheLettersWereMadeAheadShows) {
    const std::filesystem::path folder = NewDataFolder("letters", {"Scenes"});
    std::ofstream(folder / "Scenes/Names.scene.yaml")
        << SceneWithAMenuPutAway({}, "      Name: {components: {TextMesh: {text: A, size: 1.5}}}\n");
    m_World.LoadSceneNow("Names");
    std::filesystem::remove_all(folder);
    // Until the program that the atlas is made ahead with is linked, in the frame that goes on to the atlas.
    for (int frame = 0; frame < 20; ++frame) {
        TakePicture();
        if (std::ranges::count(m_Graphics.Statistics().madeAhead, "program Unlit") > 0) break;
    }

    const auto named = [&](std::string_view name) {
        return std::ranges::find_if(m_World.Objects(), [&](const auto& object) { return object->Name() == name; })
            ->get();
    };
    Font::Get(false).PictureOf(U'\u0416');
    named("Name")->Get<TextMesh>()->SetText("\u0416");
    named("Menu")->SetActive(true);
    DrawWhileReadingAhead();
    EXPECT_GT(TakePicture().At(160, 90).r, 0.5f);
}

// A picture that the next scene can show stays, though the scene before only made it ahead and never drew it: it is
// not read again with each scene, as the hub's pictures would be with each mission.
TEST_F(RendererTest, APictureThatTheNextSceneCanShowStaysThoughNoSceneDrewIt) {
    const std::filesystem::path folder = NewDataFolder("kept", {"Scenes"});
    std::ofstream(folder / "Scenes/Play.scene.yaml")
        << "children:\n"
           "  Camera: {position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}\n"
           "  Pause:\n"
           "    active: false\n"
           "    components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: Paused}}}\n";
    ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / "Paused.png")));
    for (int scene = 0; scene < 3; ++scene) {
        m_World.LoadSceneNow("Play");
        std::vector<std::string> ahead;
        DrawWhileReadingAhead({}, &ahead);
        EXPECT_EQ(std::ranges::count(ahead, "picture Paused"), scene == 0 ? 1 : 0) << "scene " << scene;
    }
    std::filesystem::remove_all(folder);
}

// The pictures that a scene could show and the next one cannot are freed before the next one's are uploaded, so that
// the two scenes' pictures are never held at once: shown again, such a picture is read anew.
TEST_F(RendererTest, TheNextSceneFreesThePicturesThatItCannotShow) {
    const std::filesystem::path folder = NewDataFolder("left-behind", {"Scenes"});
    const std::string camera =
        "Camera: {position: [0, 0, -10], components: {Camera: {size: 1, background: [0, 0, 0]}}}";
    const std::string quad =
        "{scale: 2, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: "
        "LeftBehind}}}}";
    std::ofstream(folder / "Scenes/Before.scene.yaml") << "children: {" << camera << ", Quad: " << quad << "}";
    std::ofstream(folder / "Scenes/After.scene.yaml") << "children: {" << camera << "}";
    ASSERT_TRUE((Image{1, 1, {255, 0, 0, 255}}.SavePng(folder / "LeftBehind.png")));
    const Ref<Texture> picture = Resources::Load<Texture>("LeftBehind");
    m_World.LoadSceneNow("Before");
    EXPECT_THAT(TakePicture().At(160, 90), IsColor(1, 0, 0));

    m_World.LoadSceneNow("After");
    EXPECT_THAT(TakePicture().At(160, 90), IsColor(0, 0, 0));
    ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / "LeftBehind.png")));
    Build(quad);
    EXPECT_THAT(TakePicture().At(160, 90), IsColor(0, 1, 0));
    std::filesystem::remove_all(folder);
}

// The game waits for what is made ahead only while frames are drawn one after another, as in a window: pictures taken
// now and then leave it as it is without a screen. A template read since the last frame drawn counts as still to make.
TEST_F(RendererTest, TheGameWaitsForWhatIsMadeAheadOnlyWhileFramesAreDrawnInARow) {
    const std::filesystem::path folder = NewDataFolder("waits", {"Scenes", "Effects"});
    std::ofstream(folder / "Scenes/Stage.scene.yaml") << kCameraScene;
    constexpr int kTemplates = 5;
    for (int i = 0; i < kTemplates; ++i) {
        std::ofstream(folder / fmt::format("Effects/Effect{}.yaml", i)) << fmt::format(
            "{{components: {{MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, _MainTex: Waited{}}}}}}}}}", i);
        ASSERT_TRUE((Image{1, 1, {0, 255, 0, 255}}.SavePng(folder / fmt::format("Waited{}.png", i))));
    }
    int read = 0;
    const auto readTemplate = [&] { ASSERT_TRUE(m_World.LoadTemplate(fmt::format("Effects/Effect{}", read++))); };
    const auto drawnFrame = [&] { m_World.RunFrame(1, {.draw = [&] { TakePicture(); }}); };
    m_World.LoadSceneNow("Stage");
    readTemplate();
    EXPECT_FALSE(Graphics::IsMakingAhead()) << "without a context";

    for (int picture = 0; picture < 2; ++picture) {
        drawnFrame();
        m_World.RunFrame(1, {});
        readTemplate();
        EXPECT_FALSE(Graphics::IsMakingAhead()) << "a picture now and then";
    }
    for (int frames = 0; frames < 3 || (m_Graphics.IsReadingAhead() && frames < 20000); ++frames) drawnFrame();
    EXPECT_FALSE(Graphics::IsMakingAhead());
    readTemplate();
    EXPECT_TRUE(Graphics::IsMakingAhead()) << "before a frame has seen the template";
    for (int frames = 0; Graphics::IsMakingAhead() && frames < 20000; ++frames) drawnFrame();
    EXPECT_FALSE(m_Graphics.IsReadingAhead());
    std::filesystem::remove_all(folder);
}
