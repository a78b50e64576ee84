/*
 * Steps the engine headless, frame by frame, and acts as the player: it posts input events, lets
 * frames pass, and looks up texts and objects. The helpers that let time pass end in RunFrames,
 * which holds the stop after a quit, the pacing against a real network, the detection of new
 * scenes and the timing of frames. Points come from the caller or from FindText and ScreenPoint.
 * The last place of each pointer stays in m_Pointers, where Drag and the finger events read it, so
 * Press or MoveTo has to come before them.
 */
#include "drive/Session.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <sstream>
#include <thread>

#include "core/shared/Encryption.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace drive {
namespace {

/// How long a tap or a key stays down, and how long the game then has to react.
constexpr int kTapFrames = 3;
constexpr std::chrono::duration<float> kRealTick(Time::kTick);

// Rounds up twice, first to whole ticks and then to whole frames, so the frames never cover less
// than the time asked for, but for the tolerance. That is taken off first, lest float noise add a
// tick. At 60 ticks a second, 0.5 s is 30 ticks, and with 4 ticks a frame (30 + 3) / 4 gives 8
// frames. Zero seconds give no frame.
int FramesIn(float seconds, int frameTicks) {
    const int ticks = static_cast<int>(std::ceil(seconds * Time::kTicksPerSecond - Time::kTickTolerance));
    return (ticks + frameTicks - 1) / frameTicks;
}

// Reading word by word also drops blanks at both ends, and a text of nothing but white space
// becomes empty.
std::string WithSingleBlanks(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string result;
    for (std::string word; words >> word;) result += (result.empty() ? "" : " ") + word;
    return result;
}

// The last name must be the object's own, and the rest may match any ancestor, so levels can be
// left out: "Hud/Pause" finds a Pause in a Panel in a Hud. The search goes on past an ancestor
// that fails, since a higher one of the same name may still fit the rest.
bool MatchesPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (MatchesPath(*above, path.substr(0, slash))) return true;
    return false;
}

// The position is only the last resort, because an object's origin need not lie in the middle of
// what can be hit or seen.
Vec3 Middle(const Object& object) {
    if (const auto* collider = object.Get<Collider>()) return collider->WorldBounds().center;
    if (const auto* renderer = object.Get<Renderer>()) return renderer->WorldBounds().center;
    return object.Position();
}

}  // namespace

PixelSize ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    std::istringstream in(text);
    PixelSize size;
    char separator = 0;
    in >> size.width >> separator >> size.height;
    // Reading must have reached the end of the text, so anything after the second number is
    // refused, even a blank.
    if (in.fail() || !in.eof() || (separator != ':' && separator != 'x') || std::min(size.width, size.height) < 1 ||
        std::max(size.width, size.height) > kLargest)
        throw Failure(fmt::format("'{}' is no shape such as 4:3 and no size such as 1920x1080", text));
    // A shape keeps the fixed height and gets its width by whole-number division: "4:3" becomes
    // 720 * 4 / 3 = 960 by 720.
    return separator == 'x' ? size : PixelSize{Screen::kHeight * size.width / size.height, Screen::kHeight};
}

Session::Session(SessionOptions options) : m_Options(std::move(options)), m_EarlierErrors(Log::ErrorCount()) {
    // The folder belongs to the session, not to an engine, so saves survive RestartEngine. Its
    // member is declared before m_Engine and is therefore removed only after the engine has gone.
    if (m_Options.saveFolder.empty()) m_Options.saveFolder = m_TemporarySaves.emplace().Path();
    if (m_Options.testData) Resources::AddRoot(Resources::ProgramFolder() + "/test-data");
    RestartEngine();
}

// Defined here, where Engine is a complete type; the header only declares it, and the unique_ptr
// could not delete it there.
Session::~Session() = default;

// The old engine is destroyed before the new one is made, so the two never share the save folder.
// References from GetEngine and Speaker end here, while the pointers' places, the frame hook and
// the longest frame carry over.
void Session::RestartEngine() {
    m_Engine.reset();
    // No count of loads equals -1, so the new engine's first frame counts as the first of a scene.
    m_SceneLoads = -1;
    auto speaker = std::make_unique<RecordingOutput>();
    // The engine takes ownership of the output below, so the plain pointer is fetched before the
    // move and holds only until the next restart.
    m_Speaker = speaker.get();
    m_Engine = std::make_unique<Engine>(EngineOptions{.saveFolder = m_Options.saveFolder,
                                                      .settings = m_Options.settings,
                                                      .size = m_Options.size,
                                                      .headless = true,
                                                      .frameTicks = m_Options.frameTicks,
                                                      .seed = m_Options.seed,
                                                      .audio = std::move(speaker),
                                                      .network = m_Options.realNetwork ? nullptr : m_Network});
    Encryption::CheckKey();
}

// After a quit the scene is still loaded, but its first frame does not run.
void Session::OpenScene(const std::string& name) {
    m_Engine->GetWorld().LoadSceneNow(name);
    RunFrames();
}

Object& Session::Build(std::string_view yaml) {
    return m_Engine->GetWorld().Build(DataNode::Parse(yaml, "text"));
}

void Session::RunFrames(int count) {
    // Quitting is checked before a frame, so the frame in which the game quits is still timed and
    // passed to the hook.
    for (int frame = 0; frame < count && !HasQuit(); ++frame) {
        // A real peer answers in real time, which the virtual clock would outrun.
        if (m_Options.realNetwork && Http::PendingCount() > 0) std::this_thread::sleep_for(kRealTick);
        // Nor may it outrun a request whose thread has not got as far as sending.
        if (m_Options.realNetwork && !Settings::Get("serviceHost").AsString().empty())
            std::this_thread::sleep_for(kRealTick / 16);
        // A scene that a frame asks for is loaded at its end, so its first frame is the next.
        const int loads = m_Engine->GetWorld().SceneLoads();
        // If a frame begins at 1 load and loads a scene at its end, the next begins at 2 against
        // the stored 1 and is marked as the first.
        m_FirstOfScene = std::exchange(m_SceneLoads, loads) != loads;
        if (m_FirstOfScene) m_SceneStart = Time::Now();
        const auto began = std::chrono::steady_clock::now();
        m_Engine->RunFrame();
        // The load of a scene that the frame asked for follows the frame's picture, as a window shows it, and is waited
        // out behind the fader by the scene's first frame, so it counts with that frame.
        const World& world = m_Engine->GetWorld();
        const auto load = world.SceneLoads() != loads ? world.LastLoadTook() : std::chrono::steady_clock::duration();
        // Moves a load's time from the frame that ended with it to the next one. If a frame takes
        // 50 ms, 40 of them loading, its start shifts 40 ms later and it counts 10 ms; a following
        // frame of 12 ms starts 40 ms earlier and counts 52.
        const auto start = began - std::exchange(m_LoadBefore, load) + load;
        if (m_AfterEachFrame) m_AfterEachFrame(start);
        m_LongestFrame = std::max(m_LongestFrame, std::chrono::steady_clock::now() - start);
    }
}

void Session::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds, m_Options.frameTicks));
}

// The condition is checked before the first frame and again after the last. With two frames
// allowed it is checked three times, and with zero seconds once, without running a frame. It also
// gets one more check after the frame that quits.
bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = FramesIn(seconds, m_Options.frameTicks); !condition(); --left) {
        if (left <= 0 || HasQuit()) return false;
        RunFrames();
    }
    return true;
}

bool Session::RunUntilAnswered(const std::function<bool()>& condition, float seconds) {
    // The comma expression sleeps and then yields false, so real time passes only while the
    // condition does not hold.
    return RunUntil([&] { return condition() || (std::this_thread::sleep_for(kRealTick), false); }, seconds);
}

bool Session::HasQuit() const {
    return m_Engine->IsQuitting();
}

void Session::Post(const InputEvent& event) {
    m_Engine->GetInput().Post(event);
}

void Session::PostFinger(Pointer finger, FingerEvent::Action action) {
    // Finger events carry a place, so callers store a new point in m_Pointers before they come
    // here. Lifting a finger uses its last place.
    Post(FingerEvent{static_cast<int>(finger), action, m_Pointers[finger]});
}

void Session::Press(Vec2 point, Pointer pointer) {
    m_Pointers[pointer] = point;
    if (pointer != Pointer::Mouse) return PostFinger(pointer, FingerEvent::Action::Down);
    // A mouse button event has no place of its own, so the move must go first for the press to
    // land on the point.
    Post(MouseMoveEvent{point});
    Post(MouseButtonEvent{0, true});
}

void Session::MoveTo(Vec2 point, Pointer pointer) {
    m_Pointers[pointer] = point;
    pointer == Pointer::Mouse ? Post(MouseMoveEvent{point}) : PostFinger(pointer, FingerEvent::Action::Move);
}

void Session::Release(Pointer pointer) {
    pointer == Pointer::Mouse ? Post(MouseButtonEvent{0, false}) : PostFinger(pointer, FingerEvent::Action::Up);
}

void Session::SetKey(Key key, bool down) {
    Post(KeyEvent{key, down});
}

void Session::Drag(Vec2 to, float seconds, Pointer pointer) {
    // Read before the loop, because MoveTo overwrites this entry with each step.
    const Vec2 from = m_Pointers[pointer];
    // At least one frame runs, so even a drag of zero seconds arrives. In 30 frames each step
    // covers 1/30 of the way, and the last lands on the target.
    const int frames = std::max(1, FramesIn(seconds, m_Options.frameTicks));
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), pointer);
        RunFrames();
    }
}

// Counts frames, not time: three with the pointer down and three after its release, which at 4
// ticks a frame make 24 ticks.
void Session::Tap(Vec2 point, Pointer pointer) {
    Press(point, pointer);
    RunFrames(kTapFrames);
    Release(pointer);
    RunFrames(kTapFrames);
}

void Session::Tap(const Object& object, Pointer pointer) {
    // The point is looked up once, before anything is posted, so a failure leaves no pointer
    // pressed and an object that moves during the tap is not followed.
    const std::optional<Vec2> point = ScreenPoint(object);
    if (!point) throw Failure(fmt::format("no camera shows {}", object.Name()));
    Tap(*point, pointer);
}

void Session::TapText(std::string_view text, Pointer pointer) {
    const std::optional<VisibleText> found = FindText(text);
    if (!found) throw Failure(fmt::format("nothing reads \"{}\"; {}", text, DescribeScreen()));
    Tap(found->rect.Center(), pointer);
}

void Session::TapKey(Key key) {
    for (const bool down : {true, false}) {
        SetKey(key, down);
        RunFrames(kTapFrames);
    }
}

void Session::Type(std::string text) {
    Post(TextEvent{std::move(text)});
    RunFrames(kTapFrames);
}

std::vector<VisibleText> Session::VisibleTexts() const {
    return m_Engine->GetGraphics().VisibleTexts();
}

std::optional<VisibleText> Session::FindText(std::string_view text) const {
    const std::string wanted = WithSingleBlanks(text);
    std::optional<VisibleText> equal;
    std::optional<VisibleText> containing;
    for (const VisibleText& visible : VisibleTexts()) {
        const std::string shown = WithSingleBlanks(visible.text);
        // The loop does not stop at a match, so later texts, which lie on top, replace earlier
        // ones of the same sort. An equal text still wins over a containing one: "Play" is chosen
        // even when "Play again" lies above it.
        if (shown.find(wanted) != std::string::npos) (shown == wanted ? equal : containing) = visible;
    }
    return equal ? equal : containing;
}

std::string Session::DescribeScreen() const {
    std::string description = fmt::format("the scene is {} and shows", SceneName());
    const std::vector<VisibleText> texts = VisibleTexts();
    for (const VisibleText& visible : texts) description += fmt::format(" \"{}\"", WithSingleBlanks(visible.text));
    return texts.empty() ? description + " no text" : description;
}

Object* Session::FindObject(std::string_view path) {
    for (const auto& object : AllObjects())
        if (object->IsActive() && MatchesPath(*object, path)) return object.get();
    return nullptr;
}

// Goes through the cameras from the last, which is the topmost. The object's layer must be in the
// camera's mask, and its middle between the clip planes and inside the camera's rectangle. Whether
// something else covers the object is not tested.
std::optional<Vec2> Session::ScreenPoint(const Object& object) {
    for (const Camera* camera : Camera::All() | std::views::reverse) {
        const Vec3 point = camera->WorldToScreenPoint(Middle(object));
        if (camera->Mask().Contains(object.Layer()) && point.z >= camera->NearClip() && point.z <= camera->FarClip() &&
            camera->PixelRect().Contains(Vec2(point)))
            return Vec2(point);
    }
    return std::nullopt;
}

void Session::SavePicture(const std::filesystem::path& file) {
    // A bare file name has no parent path, and creating an empty one would fail, so the path is
    // made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!m_Engine->TakePicture().SavePng(file)) throw Failure(fmt::format("{} cannot be written", file.native()));
}

void Session::DrawEveryFrame(bool draw) {
    m_Engine->DrawEveryFrame(draw);
}

void Session::Draw() {
    Graphics& graphics = m_Engine->GetGraphics();
    // The picture is dropped; the call is made for the context that drawing needs.
    if (!graphics.HasContext()) m_Engine->TakePicture();
    graphics.Redraw(m_Options.size);
    graphics.Finish();
}

int Session::LoggedErrors() const {
    // The log's count does not start with the session, so the count noted in the constructor is
    // taken off.
    return Log::ErrorCount() - m_EarlierErrors;
}

}  // namespace drive
