#include <benchmark/benchmark.h>

#include "drive/subcommands/AllocationCounter.h"
#include "engine/math/Random.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Three full-screen layers, 60 ships of 15 kinds with trails, 300 shots, 12 explosions and 20 captions.
void SetUpBattle(World& world) {
    RandomStream random(1);
    const auto place = [&random](std::string_view path, float z) -> Object& {
        return Instantiate(*LoadTemplate(path), {random.Range(-10.f, 10.f), random.Range(-6.f, 6.f), z}, Quat());
    };
    Instantiate(*LoadTemplate("Drawing/Backdrop"));
    std::vector<std::string> hulls = Resources::List(".glb");
    std::erase_if(hulls, [](const std::string& path) { return !path.starts_with("Meshes/Hulls/"); });
    for (std::size_t i = 0; i < 60; ++i)
        place("Drawing/Ship", 0.f).Get<MeshRenderer>()->SetMesh(Resources::Load<Mesh>(hulls.at(i % 15)));
    for (int i = 0; i < 300; ++i) place("Drawing/Shot", 0.f);
    for (int i = 0; i < 12; ++i) {
        place("Drawing/Explosion", -5.f);
        for (int frame = 0; frame < 5; ++frame) world.RunFrame(1);
    }
    for (int i = 0; i < 20; ++i) {
        Object& caption = CreateObject("Caption");
        caption.SetPosition({random.Range(-10.f, 10.f), random.Range(-6.f, 6.f), -1.f});
        caption.Add<TextMesh>().SetText("+1,250 XP");
    }
}

void DrawBusyBattle(benchmark::State& state) {
    Resources::AddRoot(Resources::ProgramFolder() + "/test-data");
    Screen::SetQualityLevel(static_cast<int>(state.range(0)));
    OffscreenContext context;
    Graphics graphics;
    World world;
    graphics.AttachContext();
    SetUpBattle(world);
    const World::FrameHooks hooks{.draw = [&graphics] {
        graphics.DrawFrame({1280, 720});
        graphics.Finish();
    }};
    for (int frame = 0; frame < 120; ++frame) world.RunFrame(1, hooks);

    const std::size_t before = AllocationCount();
    for (auto _ : state) world.RunFrame(1, hooks);
    const std::size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = graphics.Statistics().drawCalls;
    state.counters["triangles"] = graphics.Statistics().triangles;
}

BENCHMARK(DrawBusyBattle)->ArgName("quality")->Arg(0)->Arg(2)->Arg(5)->Iterations(120)->Unit(benchmark::kMillisecond);

/// What the first frame with text waits for: the letters of both weights, from their font files to their atlases.
void PaintLetterAtlases(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* weight : {"Fonts/Play-Regular", "Fonts/Play-Bold"}) {
            Font font(weight);
            benchmark::DoNotOptimize(font.Atlas()->Size());
        }
    }
}
BENCHMARK(PaintLetterAtlases)->Unit(benchmark::kMillisecond);

}  // namespace
