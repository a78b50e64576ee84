/*
 * Runs play scripts through the real script runner and checks what they do to a scene and what
 * they report. Two small components give the scripts something to act on: one counts presses and
 * shows the input of the moment as text, the other adds a picture after a second. The fixture
 * writes a script into a temporary folder, plays it and hands back the message printed on failure.
 * Line numbers in the expected messages depend on how those scripts are put together.
 */
#include "drive/script/Script.h"

#include <gmock/gmock.h>

#include <fstream>

#include "drive/Processes.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// Counts the presses on its text twice, in the saves and in a static, and shows both with the input of the moment.
class TapCounter : public Component {
    void OnFrame() override {
        // The origin of the ray, cut down to x and y, serves as the point under the pointer. That
        // holds for an orthographic camera, whose rays start side by side and not at one point.
        const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
        if (Input::WasMousePressed() && Distance(Vec2(ray.origin), Vec2(Owner().Position())) < 0.5f) {
            Prefs().SetInt("taps", Prefs().GetInt("taps") + 1);
            ++mTaps;
        }
        for (const std::string& character : Input::TypedCharacters()) m_Typed += character;
        // A logged error is enough to fail a script, which the line "key Escape" in the last test
        // relies on.
        if (Input::WasKeyPressed(Key::Escape)) Log::Error("a fault of the game");
    }
    void OnGui() override {
        Gui::Label({0, 0, 900, 50},
                   fmt::format("saved {} static {} fingers {} typed {}", Prefs().GetInt("taps"), mTaps,
                               Input::Touches().size(), m_Typed),
                   GuiStyle());
    }

    // Outlives a change of scene but not the script's restart, while the count in the saves
    // outlives both. The difference between the two is what the test of the restart looks at.
    static inline int mTaps = 0;
    std::string m_Typed;
};

ENGINE_COMPONENT(TapCounter);

/// Gives a renderer a picture that no scene names, a second after its first frame.
class OpensLater : public Component {
    void OnFrame() override {
        // The flag keeps the picture from being built again in each later frame.
        if (m_Opened || Time::Now() < m_Start + 1.f) return;
        m_Opened = true;
        World::Current().Build(DataNode::Parse(
            "components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: Textures/Hub/SkillPoint}}}",
            "the test"));
    }

    float m_Start = Time::Now();
    bool m_Opened = false;
};

ENGINE_COMPONENT(OpensLater);

class ScriptTest : public testing::Test {
protected:
    /// Gives what went wrong, or nothing.
    std::optional<std::string> Play(const std::string& lines) {
        std::ofstream(m_Folder.Path() / "start.play") << "test-data\nscene Counter\n";
        std::ofstream(m_Folder.Path() / "main.play") << "include start.play\n" << lines;
        testing::internal::CaptureStderr();
        const bool succeeded = drive::RunAndReport([this] {
            // The script is read inside the callback, so a line that cannot be understood is
            // reported in the same way as one that fails while playing.
            const drive::Script script(m_Folder.Path() / "main.play");
            drive::PlayOptions options = script.Options();
            options.pictureFolder = m_Folder.Path();
            return script.Play(options);
        });
        const std::string message = testing::internal::GetCapturedStderr();
        return succeeded ? std::nullopt : std::optional(message);
    }

    drive::TemporaryFolder m_Folder;
};

}  // namespace

// The first two taps hit the counter and the third misses, hence 2 and 2. Dragging a finger onto
// the text is no press, so the saved count is still 2 after the restart.
TEST_F(ScriptTest, PlaysThroughTheRealInputAndRestartsWithOnlyTheSaves) {
    EXPECT_EQ(Play(R"(
        size 4:3
        tap "Count"
        tap finger 3 object Panel/Label
        tap at 0.1 0.9  # misses
        type "a \"b\""
        expect text "saved 2 static 2 fingers 0 typed a \"b\""
        press finger 0 at 0.2 0.5
        press finger 1 at 0.8 0.5
        drag finger 0 "Count"
        expect text "fingers 2"
        release finger 1
        wait no text "fingers 2" within 0.1
        picture shot
        restart
        scene Counter
        expect text "saved 2 static 0")"),
              std::nullopt);
    // A shape of 4:3 gives a picture 960 wide, for a height of 720.
    EXPECT_EQ(Image::Load(m_Folder.Path() / "shot.png").width, 960);
}

/// Every frame is drawn, those that a wait or a tap runs too, and what a frame makes is told with the line that ran
/// it; a scene's first frame makes what the scene shows at once, and is left out.
TEST_F(ScriptTest, WhenDrawnTellsWhatAFrameMadeAfterTheScenesFirstAndOnWhichLine) {
    std::ofstream(m_Folder.Path() / "main.play") << "test-data\nscene OpensLater\ntap at 0.5 0.5\nwait 2\n";
    testing::internal::CaptureStdout();
    const bool succeeded = drive::RunAndReport([this] {
        const drive::Script script(m_Folder.Path() / "main.play");
        drive::PlayOptions options = script.Options();
        options.draw = true;
        return script.Play(options);
    });
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(succeeded);
    EXPECT_THAT(printed,
                HasSubstr(R"("made": ["decoding SkillPoint at 1.0 s, line 4", "picture SkillPoint at 1.0 s, line 4"])"))
        << printed;
    // Which line takes longest depends on the machine, so only the start of the entry is compared.
    EXPECT_THAT(printed, HasSubstr(R"("longest_line": "line )")) << printed;
}

TEST_F(ScriptTest, FailsAtTheLineThatGoesWrong) {
    // The lines cover checks that do not hold, things that do not exist, and faults of form such
    // as a spare argument, an open quote or a file that includes itself. A script that succeeds
    // gives no message, and the Optional matcher then fails.
    for (const char* line : {"expect text Missing", "expect no text Count", "wait scene Other", "tap Missing",
                             "tap object Camera/Label", "key Escape", "scene Nowhere", "key Nokey", "dance", "wait 1 2",
                             "type \"open", "include main.play", "size 0:0"})
        EXPECT_THAT(Play(line), testing::Optional(HasSubstr("main.play:2"))) << line;
}
