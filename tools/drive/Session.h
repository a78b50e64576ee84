#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "drive/TemporaryFolder.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/FakeTransport.h"
#include "engine/render/Graphics.h"
#include "engine/resources/DataNode.h"
#include "engine/scene/Scene.h"

namespace engine {
class Engine;
}

namespace drive {

/// The game did not do what was expected of it, or a script is wrong.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    std::uint64_t seed = 1;
    engine::PixelSize size{1280, 720};
    std::filesystem::path saveFolder;        ///< A throw-away one when empty.
    std::vector<engine::DataNode> settings;  ///< Laid over data/settings.yaml.
    bool realNetwork = false;                ///< Else requests go to Session::Network.
    bool testData = false;                   ///< Finds resources in tests/data too.
    /// Each frame advances so many ticks, from 1 to 6, as on a machine that draws 60 / N frames a second.
    int frameTicks = 1;
};

/// "4:3" is that shape 720 pixels high, and "1920x1080" is itself.
engine::PixelSize ParseSize(const std::string& text);

/// The mouse, or a finger of any number from 0.
enum class Pointer { Mouse = -1 };
constexpr Pointer Finger(int number) {
    return static_cast<Pointer>(number);
}

/// One run of the real game without a window, on a virtual clock, and a player's hands and eyes on it. It starts
/// without a scene. Points are on the logical screen, from the bottom left.
class Session {
public:
    static constexpr float kPatience = 15.f;

    explicit Session(SessionOptions options = {});
    ~Session();

    /// Loads it at once and runs its first frame.
    void OpenScene(const std::string& name);
    /// Makes an active object from a text that is written like a template file, but without `extends`.
    engine::Object& Build(std::string_view yaml);
    /// A new engine on the same save folder. The game's statics stay as they are; a script's `restart` clears them.
    void RestartEngine();

    /// No more frames run once the game has quit.
    void RunFrames(int count = 1);
    /// Runs after each frame that RunFrames runs, inside its measured time, and is told when the frame began: it notes
    /// each frame, whichever command runs the frames. Empty for none.
    void AfterEachFrame(std::function<void(std::chrono::steady_clock::time_point)> work) {
        m_AfterEachFrame = std::move(work);
    }
    void RunSeconds(float seconds);
    /// False when the condition has not come true within that much game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// The same at no more than the real pace, for a condition that waits on another thread.
    bool RunUntilAnswered(const std::function<bool()>& condition, float seconds = kPatience);
    bool HasQuit() const;
    /// In real time, of all the frames that RunFrames ran.
    std::chrono::steady_clock::duration LongestFrame() const { return m_LongestFrame; }
    /// From now on, or no more, every frame is drawn off screen with the real renderer, in its place among the frame's
    /// steps, as a window draws it.
    void DrawEveryFrame(bool draw);
    /// The last frame that ran was the first of its scene, which is drawn behind the fader.
    bool RanFirstFrameOfScene() const { return m_FirstOfScene; }
    /// On the game clock, as the first frame of the scene that is open began: the scene's time starts there, whatever
    /// the ticks of a frame.
    float SceneStart() const { return m_SceneStart; }

    /// Press, MoveTo, Release and SetKey show in the next frame. The others run the frames that they need.
    void Press(engine::Vec2 point, Pointer pointer = Pointer::Mouse);
    void MoveTo(engine::Vec2 point, Pointer pointer = Pointer::Mouse);
    void Release(Pointer pointer = Pointer::Mouse);
    void SetKey(engine::Key key, bool down);
    /// Moves a pointer that is pressed, and leaves it pressed.
    void Drag(engine::Vec2 to, float seconds, Pointer pointer = Pointer::Mouse);
    void Tap(engine::Vec2 point, Pointer pointer = Pointer::Mouse);
    /// Both throw a Failure when it is not on the screen.
    void Tap(const engine::Object& object, Pointer pointer = Pointer::Mouse);
    void TapText(std::string_view text, Pointer pointer = Pointer::Mouse);
    void TapKey(engine::Key key);
    void Type(std::string text);

    std::vector<engine::VisibleText> VisibleTexts() const;
    /// The topmost text that reads so, or else the topmost that contains it. Any white space counts as one blank.
    std::optional<engine::VisibleText> FindText(std::string_view text) const;
    bool Shows(std::string_view text) const { return FindText(text).has_value(); }
    /// The scene and its texts, for a message.
    std::string DescribeScreen() const;
    /// The first active object of that name; "Hud/Pause" is a Pause somewhere under a Hud.
    static engine::Object* FindObject(std::string_view path);
    /// Its middle, through the topmost camera that shows it.
    static std::optional<engine::Vec2> ScreenPoint(const engine::Object& object);
    /// Writes a PNG file.
    void SavePicture(const std::filesystem::path& file);
    /// The last frame, off screen with the real renderer, as a window draws it; returns once it is drawn.
    void Draw();

    engine::Engine& GetEngine() { return *m_Engine; }
    engine::RecordingOutput& Speaker() { return *m_Speaker; }
    engine::FakeTransport& Network() { return *m_Network; }
    /// Those since the session began.
    int LoggedErrors() const;

private:
    void Post(const engine::InputEvent& event);
    void PostFinger(Pointer finger, engine::FingerEvent::Action action);

    SessionOptions m_Options;
    int m_EarlierErrors;
    std::optional<TemporaryFolder> m_TemporarySaves;
    std::shared_ptr<engine::FakeTransport> m_Network = std::make_shared<engine::FakeTransport>();
    engine::RecordingOutput* m_Speaker = nullptr;
    std::map<Pointer, engine::Vec2> m_Pointers;
    std::unique_ptr<engine::Engine> m_Engine;
    std::chrono::steady_clock::duration m_LongestFrame{};
    std::function<void(std::chrono::steady_clock::time_point)> m_AfterEachFrame;
    int m_SceneLoads = -1;                               ///< When the last frame began.
    std::chrono::steady_clock::duration m_LoadBefore{};  ///< At the end of the last frame.
    bool m_FirstOfScene = false;
    float m_SceneStart = 0.f;
};

}  // namespace drive
