#pragma once

#include <memory>
#include <string>

#include "engine/render/Screen.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Engine;
class InputState;

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lasts.
class Window {
public:
    /// Throws a StartError when there is no display or no such context.
    Window(const std::string& title, PixelSize size, bool fullscreen);

    /// In the display's own pixels; empty while the window is minimised.
    PixelSize DrawableSize() const;
    /// Passes on all that has happened since the last call.
    void PollEvents(Engine& engine);
    void SetIcon();
    void Swap();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Dispatch(const SDL_Event& event, Engine& engine) const;
    void SyncTextEntry(InputState& input);
    /// From the window's own units, counted from its top left.
    Vec2 ToScreen(Vec2 point) const;
    Vec2 Size() const;

    Video m_Video;
    std::shared_ptr<SDL_Window> m_Window;
    std::shared_ptr<void> m_Context;
    bool m_KeyboardWasShown = false;
};

}  // namespace engine
