/*
 * Checks how posted events become the input state that a frame sees. Events are queued with Post,
 * BeginFrame applies them, and the tests then read the result through the static functions of
 * Input. Events that would hide one another within a frame are held back for later frames, in
 * their order.
 */
#include <gmock/gmock.h>

#include "engine/input/InputState.h"

using namespace engine;
using enum FingerEvent::Action;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputTest : public testing::Test {
protected:
    // Without events it starts another frame, which lets through what was held back.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) m_State.Post(event);
        m_State.BeginFrame();
    }

    InputState m_State;
};

auto IsTouch(int id, TouchPhase phase) {
    return testing::AllOf(testing::Field(&Touch::fingerId, id), testing::Field(&Touch::phase, phase));
}

std::vector<Touch> Touches() {
    return {Input::Touches().begin(), Input::Touches().end()};
}

}  // namespace

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenAReleaseWhereItHappened) {
    // The release waits for the second frame, and the move behind it for the third. Otherwise the
    // release would be seen at (99, 99) instead of (10, 20).
    Frame({MouseMoveEvent{{10, 20}}, MouseButtonEvent{0, true}, MouseButtonEvent{0, false}, MouseMoveEvent{{99, 99}}});
    EXPECT_TRUE(Input::WasMousePressed() && Input::IsMouseHeld() && !Input::WasMouseReleased());
    EXPECT_THAT(Touches(), IsEmpty());
    Frame();
    EXPECT_TRUE(Input::WasMouseReleased() && !Input::IsMouseHeld());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    Frame();
    EXPECT_FALSE(Input::WasMouseReleased());
    EXPECT_EQ(Input::MousePosition(), Vec2(99, 99));
}

TEST_F(InputTest, ATapWithinOneFrameBeginsAndThenEnds) {
    Frame({FingerEvent{77, Down, {5, 5}}, FingerEvent{77, Up, {5, 5}}, FingerEvent{77, Down, {6, 5}}});
    EXPECT_THAT(Touches(), ElementsAre(IsTouch(0, TouchPhase::Began)));
    Frame();
    EXPECT_THAT(Touches(), ElementsAre(IsTouch(0, TouchPhase::Ended)));
    Frame();
    ASSERT_THAT(Touches(), ElementsAre(IsTouch(0, TouchPhase::Began)));
    // The second press is close to the first in time and place, so it counts as a double tap.
    EXPECT_EQ(Touches()[0].tapCount, 2);
}

TEST_F(InputTest, FingersGetTheLowestFreeIdAndOnlyTheFirstWorksTheMouse) {
    Frame({FingerEvent{500, Down, {1, 1}}, FingerEvent{600, Down, {200, 2}}});
    Frame({FingerEvent{600, Move, {203, 2}}, FingerEvent{600, Move, {207, 3}}});
    ASSERT_THAT(Touches(), ElementsAre(IsTouch(0, TouchPhase::Stationary), IsTouch(1, TouchPhase::Moved)));
    // The moves of one frame are added up: from (200, 2) to (207, 3).
    EXPECT_EQ(Touches()[1].deltaPosition, Vec2(7, 1));
    EXPECT_TRUE(Input::IsMouseHeld());

    Frame({FingerEvent{500, Up, {3, 3}}});
    EXPECT_TRUE(Input::WasMouseReleased());
    Frame({FingerEvent{700, Down, {400, 9}}});
    // Finger 700 gets id 0, which finger 500 gave up, but is listed after the older finger. It
    // does not take over the mouse, which stays where finger 500 was lifted.
    EXPECT_THAT(Touches(), ElementsAre(IsTouch(1, TouchPhase::Stationary), IsTouch(0, TouchPhase::Began)));
    EXPECT_FALSE(Input::IsMouseHeld());
    EXPECT_EQ(Input::MousePosition(), Vec2(3, 3));
}

TEST_F(InputTest, MultiTouchIsReportedOnlyWhileTheTouchScreenIsInUse) {
    EXPECT_FALSE(Input::IsMultiTouch());
    Frame({FingerEvent{1, Down, {}}});
    EXPECT_TRUE(Input::IsMultiTouch());
    Frame({FingerEvent{1, Up, {}}});
    Frame({MouseMoveEvent{{4, 4}}});
    // Lifting the finger or moving the mouse is not enough. It takes a mouse button to end touch
    // use.
    EXPECT_TRUE(Input::IsMultiTouch());
    Frame({MouseButtonEvent{0, true}});
    EXPECT_FALSE(Input::IsMultiTouch());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Frame({KeyEvent{Key::A, true}, KeyEvent{Key::Up, true}, FingerEvent{1, Down, {}}});
    EXPECT_EQ(Vec2(Input::GetAxis(Axis::Horizontal), Input::GetAxis(Axis::Vertical)), Vec2(-1, 1));
    // No key or finger was released, so the state has to be cleared by the loss of focus itself.
    // The touch ends as Canceled, not Ended.
    Frame({FocusLostEvent{}});
    EXPECT_EQ(Input::GetAxis(Axis::Horizontal), 0.f);
    EXPECT_FALSE(Input::IsMouseHeld());
    EXPECT_THAT(Touches(), ElementsAre(IsTouch(0, TouchPhase::Canceled)));
}

TEST_F(InputTest, AFieldOpenedByReturnSeesOnlyWhatIsTypedAfterIt) {
    Frame({TextEvent{"a\xC3\xA9"}, KeyEvent{Key::Backspace, true}, KeyEvent{Key::Backspace, true},
           KeyEvent{Key::Return, true}, TextEvent{"z"}});
    // The two bytes of the accented letter stay together as one character. Return closes the
    // batch, so the z behind it waits for the next frame.
    EXPECT_THAT(Input::TypedCharacters(), ElementsAre("a", "\xC3\xA9", "\b", "\b", "\r"));
    // Starting an entry drops what this frame has typed, so the Return that opened the field does
    // not also confirm it.
    Input::StartTextEntry();
    EXPECT_THAT(Input::TypedCharacters(), IsEmpty());
    Frame();
    EXPECT_THAT(Input::TypedCharacters(), ElementsAre("z"));
}
