/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into input and state
 * changes of the engine. m_Video is the first member, so the library starts before the window is
 * made and ends after the context and the window are gone. PollEvents first matches text input to
 * the on-screen keyboard, then empties the event queue through Dispatch. Pointer positions pass
 * through ToScreen on their way to the input.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{480, 270};

// Scancodes name places on the keyboard, so W, A, S and D stay together on any layout. Android's
// back button counts as Escape. Keys not listed here are dropped by Dispatch.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
};

int MouseButtonNumber(Uint8 button) {
    // The middle button comes last here, while SDL numbers it before the right one. Other buttons
    // give -1.
    return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : -1;
}

FingerEvent::Action FingerAction(Uint32 type) {
    using enum FingerEvent::Action;
    // Dispatch passes on only the three finger types, so what is neither down nor up is a motion.
    return type == SDL_FINGERDOWN ? Down : type == SDL_FINGERUP ? Up : Move;
}

/// The library falls back on a driver that shows nothing, in which the game would run unseen for ever.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so it is no fallback even if it shows
    // nothing.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Video::Video() {
    // The input lets a finger work the mouse by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX, a machine without a working driver ends the process on an X error before any context is refused.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The order matters: after a failed start there is no driver, and its name would be null.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        // The destructor does not run when the constructor throws.
        SDL_Quit();
        throw StartError("There is no display to show the game on.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize size, bool fullscreen) {
    // SDL reads these when it creates the window and the context, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // If the desktop's mode cannot be read, the game opens in a window of the given size instead.
    if (SDL_DisplayMode desktop; fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // The size is given too, since the screen takes its shape before a window manager has answered.
        size = {desktop.w, desktop.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    m_Window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
        &SDL_DestroyWindow);
    // A failed window or a failed context both leave m_Context empty, so one check covers them.
    // Declared after m_Window, the context is also released before it.
    if (m_Window) m_Context.reset(SDL_GL_CreateContext(m_Window.get()), &SDL_GL_DeleteContext);
    if (!m_Context)
        throw StartError(fmt::format("The game needs OpenGL ES 3, which this display lacks ({}).", SDL_GetError()));
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon() {
    const Ref<Texture> icon = Resources::Load<Texture>("Icon");
    if (!icon) return;
    Image image = icon->Pixels();
    // The surface borrows the bytes of the image, which must therefore outlive it. A row is four
    // bytes a pixel: 64 pixels make 256 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.bytes.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window.get(), surface);
    SDL_FreeSurface(surface);
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    if (!(SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_MINIMIZED))
        SDL_GL_GetDrawableSize(m_Window.get(), &size.width, &size.height);
    return size;
}

void Window::PollEvents(Engine& engine) {
    SyncTextEntry(engine.GetInput());
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, engine);
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_Window.get());
}

void Window::Dispatch(const SDL_Event& event, Engine& engine) const {
    InputState& input = engine.GetInput();
    switch (event.type) {
        case SDL_QUIT: return engine.RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return engine.SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return engine.SetInBackground(false);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetInBackground(false);
            return;
        case SDL_MOUSEMOTION: return input.Post(MouseMoveEvent{ToScreen(Vec2(event.motion.x, event.motion.y))});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the button acts where the pointer is now, even if
            // no motion was reported.
            input.Post(MouseMoveEvent{ToScreen(Vec2(event.button.x, event.button.y))});
            return input.Post(MouseButtonEvent{MouseButtonNumber(event.button.button), event.button.state != 0});
        case SDL_MOUSEWHEEL: return input.Post(ScrollEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A laptop's touchpad reports fingers too.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            // SDL gives a finger's place as a fraction of the window, so it is scaled to window
            // units for ToScreen: 0.5 across a width of 800 is 400.
            return input.Post(FingerEvent{event.tfinger.fingerId, FingerAction(event.type),
                                          ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Size())});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key is posted once, except Backspace, whose repeats go on deleting.
            for (const auto& [code, key] : kKeys)
                if (code == event.key.keysym.scancode && (!event.key.repeat || key == Key::Backspace))
                    input.Post(KeyEvent{key, event.key.state != 0});
            return;
        case SDL_TEXTINPUT: return input.Post(TextEvent{event.text.text});
    }
}

// Without an on-screen keyboard, text input is simply always on.
void Window::SyncTextEntry(InputState& input) {
    if (!SDL_HasScreenKeyboardSupport()) return;
    const bool shown = SDL_IsScreenKeyboardShown(m_Window.get());
    // A keyboard that was up at the last call and is gone now has been closed, perhaps by the
    // player, so text entry ends with it.
    if (std::exchange(m_KeyboardWasShown, shown) && !shown) input.SetTextEntryOpen(false);
    const bool wanted = input.Now().textEntryOpen;
    // Starts or stops text input only when the state differs, not on every call.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

Vec2 Window::ToScreen(Vec2 point) const {
    const Vec2 size = Size();
    const Rect box = Screen::Letterbox({static_cast<int>(size.x), static_cast<int>(size.y)});
    // Takes the place within the letterboxed picture as a fraction and flips y, which the window
    // counts from the top. With a box at x 100 and 800 wide, a point at 300 is 0.25 across; at y
    // 150 of a box at 0 and 600 high, it is 0.75 up. Points on the bars fall below 0 or above 1
    // and are not clamped.
    return Vec2((point.x - box.x) / box.width, 1.f - (point.y - box.y) / box.height) * Screen::Size();
}

// In the units of mouse events, which on a dense display are larger than the pixels of
// DrawableSize.
Vec2 Window::Size() const {
    PixelSize size;
    SDL_GetWindowSize(m_Window.get(), &size.width, &size.height);
    return Vec2(size.width, size.height);
}

}  // namespace engine
