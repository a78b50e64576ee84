#pragma once

#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/input/InputState.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/NoticeBoard.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace engine {

class OffscreenContext;
class Window;

struct EngineOptions {
    std::string title;
    std::filesystem::path saveFolder;
    std::vector<DataNode> settings;  ///< Laid over data/settings.yaml.
    PixelSize size{1280, 720};       ///< Of the window, or of pictures.
    bool fullscreen = false;
    bool headless = false;                   ///< No window, no browser, and a virtual clock.
    int frameTicks = 1;                      ///< Of each frame of the virtual clock, from 1 to 6.
    std::optional<std::uint64_t> seed;       ///< Another in every run when there is none.
    std::unique_ptr<AudioOutput> audio;      ///< The machine's device when null.
    std::shared_ptr<HttpTransport> network;  ///< The real one when null.
};

/// Owns the world and every service, and runs the frames. The programs make one; components never see it.
class Engine : public Service<Engine> {
public:
    /// Throws a StartError or a DataError. No scene is loaded yet.
    explicit Engine(EngineOptions options);
    /// Tells the game, destroys its objects, and saves.
    ~Engine();

    /// Waits until a frame is due, and runs it.
    void RunFrame();
    void RequestQuit() { m_Quitting = true; }
    bool IsQuitting() const { return m_Quitting; }
    void SetInBackground(bool inBackground);

    /// Draws the present state between two frames. Without a window, the first call sets up the drawing.
    Image TakePicture();
    /// Without a window: from now on, or no more, each frame is drawn off screen at the size of pictures, in its
    /// place among the frame's steps, as a window draws it.
    void DrawEveryFrame(bool draw);
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

    const std::filesystem::path& SaveFolder() const { return m_SaveFolder; }
    World& GetWorld() { return m_World; }
    InputState& GetInput() { return m_Input; }
    Graphics& GetGraphics() { return m_Graphics; }
    Preferences& GetPreferences() { return m_Preferences; }
    NoticeBoard& Notices() { return m_Notices; }

private:
    void Draw();
    void Commit();
    /// Without a window, sets up the drawing off screen.
    void AttachOffscreen();

    std::filesystem::path m_SaveFolder;
    PixelSize m_PictureSize;
    std::vector<std::string> m_OpenedUrls;
    World::FrameHooks m_Hooks;
    std::int64_t m_NextCommitTick = 0;
    bool m_Quitting = false;
    bool m_InBackground = false;
    bool m_DrawsEveryFrame = false;

    // Each may use those above it until it is destroyed.
    Settings m_Settings;
    NoticeBoard m_Notices;
    Preferences m_Preferences;
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<OffscreenContext> m_Offscreen;
    Clock m_Clock;
    InputState m_Input;
    Mixer m_Mixer;
    Graphics m_Graphics;
    World m_World;
};

}  // namespace engine
