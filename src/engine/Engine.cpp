#include "engine/Engine.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <future>
#include <random>
#include <utility>

#include "engine/audio/SdlAudioOutput.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Window.h"
#include "engine/render/text/Font.h"

namespace engine {
namespace {

constexpr int kCommitRetryTicks = 2 * Time::kTicksPerSecond;

/// The typeface is painted meanwhile, since each takes a good part of the time to the first frame.
std::unique_ptr<Window> OpenWindow(const EngineOptions& options) {
    std::future<void> typeface = std::async(std::launch::async, [] {
        for (const bool bold : {false, true}) Font::Get(bold).Atlas();
    });
    auto window = std::make_unique<Window>(options.title, options.size, options.fullscreen);
    typeface.get();
    window->SetIcon();
    return window;
}

}  // namespace

Preferences& Prefs() {
    return Engine::Current().GetPreferences();
}

Engine::Engine(EngineOptions options)
    : m_SaveFolder(options.saveFolder),
      m_PictureSize(options.size),
      m_Hooks{&Physics::DeliverContacts, [this] { Draw(); }, [this] { Commit(); }},
      m_Settings(options.settings),
      m_Preferences(m_SaveFolder, [this](const std::string& notice) { m_Notices.Add(notice); }),
      m_Window(options.headless ? nullptr : OpenWindow(options)),
      m_Clock(options.headless ? Clock::Kind::Virtual : Clock::Kind::Real, options.frameTicks),
      m_Mixer(options.audio ? std::move(options.audio) : SdlAudioOutput::Open()) {
    // A scene's pictures are large and live as long as the scene: they are taken from the system and given back
    // whole, or the holes that they leave in the heap would grow with each scene that a long game passes through.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    Random() = RandomStream(options.seed ? *options.seed : std::random_device()());
    Screen::SetShape(m_Window ? m_Window->DrawableSize() : options.size);
    if (m_Window) m_Graphics.AttachContext();
    if (!options.network) options.network = std::make_shared<CurlTransport>(Settings::Get("trustedRoot").AsString());
    Http::SetTransport(options.network);
}

Engine::~Engine() {
    Device::OnQuit.Raise();
    m_World.Clear();
    // A frame that an exception cut short may have stored only half of what belongs together.
    if (std::uncaught_exceptions() == 0 && !m_Preferences.Commit())
        Log::Warning("The latest progress could not be saved");
    Http::SetTransport(nullptr);
}

void Engine::RunFrame() {
    const int ticks = m_Clock.WaitForTicks();
    if (m_Window) m_Window->PollEvents(*this);
    m_Input.BeginFrame();
    m_Mixer.Update();
    m_Notices.Update(static_cast<float>(ticks) * Time::kTick);
    m_World.RunFrame(ticks, m_Hooks);
}

void Engine::Draw() {
    const PixelSize surface = m_Window ? m_Window->DrawableSize() : m_DrawsEveryFrame ? m_PictureSize : PixelSize();
    m_Graphics.DrawFrame(surface);
    // A picture drawn off screen is done with before the frame goes on, as a window's is once it is shown.
    if (!m_Window && m_DrawsEveryFrame) m_Graphics.Finish();
    if (!m_Window || surface == PixelSize()) return;
    m_Graphics.Present();
    m_Window->Swap();
}

void Engine::Commit() {
    if (Time::Ticks() >= m_NextCommitTick && !m_Preferences.Commit())
        m_NextCommitTick = Time::Ticks() + kCommitRetryTicks;
}

void Engine::SetInBackground(bool inBackground) {
    if (std::exchange(m_InBackground, inBackground) == inBackground) return;
    if (inBackground) m_Input.Post(FocusLostEvent{});
    Device::OnPause.Raise(inBackground);
}

Image Engine::TakePicture() {
    AttachOffscreen();
    m_Graphics.Redraw(m_PictureSize);
    return m_Graphics.ReadFrame();
}

void Engine::DrawEveryFrame(bool draw) {
    if (m_Window) return;
    if (draw) AttachOffscreen();
    m_DrawsEveryFrame = draw;
}

void Engine::AttachOffscreen() {
    if (m_Graphics.HasContext()) return;
    m_Offscreen = std::make_unique<OffscreenContext>();
    m_Graphics.AttachContext();
}

void Engine::OpenUrl(const std::string& url) {
    m_OpenedUrls.push_back(url);
    if (m_Window && SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace engine
