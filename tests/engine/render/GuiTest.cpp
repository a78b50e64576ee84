/*
 * Drives the GUI with posted input and whole frames, then checks clicks, scroll offsets, text and
 * pixels. A component draws whatever function the test last handed it, so widgets can be swapped
 * between frames. Names of clicked buttons gather in one string, so a stray click anywhere in a
 * test shows up.
 */
#include "engine/gui/Gui.h"
#include "engine/render/DrawingTest.h"
#include "engine/scene/Description.h"

using namespace engine;

namespace {

struct Form : Component {
    void OnGui() override { m_Draw(); }
    // Set this before a frame runs: calling an empty std::function throws.
    std::function<void()> m_Draw;
};

ENGINE_COMPONENT(Form);

class GuiTest : public DrawingTest {
protected:
    void Show(std::function<void()> draw) {
        m_Form.m_Draw = std::move(draw);
        RunFrames();
    }
    /// From the top left, like the GUI.
    void Mouse(Vec2 point, std::optional<bool> down = {}) {
        // Input counts y from the bottom of the 720 lines, so 90 is posted as 630. The move goes
        // first, so that a press lands on the new point.
        m_Input.Post(MouseMoveEvent{{point.x, 720 - point.y}});
        if (down) m_Input.Post(MouseButtonEvent{0, *down});
        RunFrames(2);
    }
    void Drag(Vec2 from, Vec2 to) {
        Mouse(from, true);
        Mouse(to);
        Mouse(to, false);
    }
    void Button(Rect rect, const char* name) {
        if (Gui::Button(rect, name, m_Style)) m_Clicked += name;
    }

    Form& m_Form = *Build("components: {Form: {}}").Get<Form>();
    GuiStyle m_Style;
    std::string m_Clicked;
};

}  // namespace

TEST_F(GuiTest, AClickBeginsAndEndsOnTheFirstButtonUnderTheMatrix) {
    Show([&] {
        // Doubled, A spans x 0 to 200 and B 100 to 300: (150, 90) lies on both, and A, drawn
        // first, takes it.
        Gui::ScaleAroundPivot({2, 2}, {});
        Button({0, 0, 100, 50}, "A");
        Button({50, 0, 100, 50}, "B");
    });
    struct Case {
        Vec2 from, to;
        const char* clicked;
    };
    for (const Case& c : {Case{{150, 90}, {150, 90}, "A"}, Case{{250, 90}, {290, 10}, "B"},
                          Case{{50, 50}, {250, 50}, ""}, Case{{50, 150}, {50, 50}, ""}}) {
        Drag(c.from, c.to);
        EXPECT_EQ(std::exchange(m_Clicked, ""), c.clicked);
    }
    EXPECT_THAT(Vec3(m_Graphics.VisibleTexts().at(0).rect.Center(), 0), IsNear(100, 670, 0));
}

TEST_F(GuiTest, OneComponentsMatrixDoesNotReachTheNext) {
    Build("components: {Form: {}}").Get<Form>()->m_Draw = [&] { Button({0, 0, 100, 50}, "A"); };
    Show([] { Gui::ScaleAroundPivot({3, 3}, {}); });
    // A leaked scale of 3 would put the centre at (150, 645).
    EXPECT_THAT(Vec3(m_Graphics.VisibleTexts().at(0).rect.Center(), 0), IsNear(50, 695, 0));
}

TEST_F(GuiTest, AButtonThatAppearsUnderAPressIsNotClicked) {
    Show([] {});
    Mouse({10, 10}, true);
    Show([&] { Button({0, 0, 100, 50}, "A"); });
    Mouse({10, 10}, false);
    EXPECT_EQ(m_Clicked, "");
}

TEST_F(GuiTest, AScrollViewDragsWithinItsContentAndClipsIt) {
    Vec2 scroll;
    Show([&] {
        scroll = Gui::BeginScrollView({100, 100, 200, 100}, scroll, {0, 0, 200, 300});
        Gui::Fill({0, 0, 200, 300}, {1, 0, 0});
        Button({0, 0, 200, 100}, "A");
        Button({0, 200, 200, 100}, "B");
        Gui::EndScrollView();
    });
    Drag({150, 350}, {150, 350});
    Drag({150, 190}, {150, 160});
    EXPECT_EQ(scroll, Vec2(0, 30));
    // 30 + 190 is 220, but 300 lines in a view of 100 leave only 200 to scroll.
    Drag({150, 190}, {0, 0});
    EXPECT_EQ(scroll, Vec2(0, 200));
    Drag({150, 150}, {150, 150});
    EXPECT_EQ(m_Clicked, "B");
    EXPECT_EQ(m_Graphics.VisibleTexts().size(), 1u);

    const Image picture = TakePicture({1280, 720});
    EXPECT_THAT(picture.At(110, 101), IsColor(1, 0, 0));
    EXPECT_THAT(picture.At(110, 98), IsColor(0, 0, 0));
}

TEST_F(GuiTest, ATextFieldCountsCharactersAndClosesWhenNoLongerDrawn) {
    std::string text;
    Show([&] { Gui::TextField({0, 0, 100, 30}, text, 3, m_Style); });
    // The backspace removes the whole two-byte é; ö and ñ then reach the limit of 3, so x and y
    // are dropped.
    m_Input.Post(TextEvent{"aé\böñxy"});
    RunFrames();
    EXPECT_EQ(text, "aöñ");
    Show([] {});
    EXPECT_FALSE(Input::IsTextEntryOpen());
}
