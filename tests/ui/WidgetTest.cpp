/*
 * Works the widgets of the scene "Widgets", and a few built on the spot, through simulated input
 * and checks what they show and report. Note files an event under a name in m_Events, so a test
 * can compare both the order and the number of reports. Tests of PointerTest run twice, with the
 * mouse and with a finger, and GetParam tells which. Input takes effect as frames run, so most
 * checks follow a RunFrames, a Tap or a RunUntil. Times and distances are chosen to lie just on
 * either side of the limit under test.
 */
#include "core/records/PlayerInfo.h"
#include "engine/render/MeshRenderer.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "support/GameTest.h"
#include "ui/animators/AnimateNumber.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/buttons/CheckBox.h"
#include "ui/buttons/Clickable3DCheckbox.h"
#include "ui/buttons/HoldableButton.h"
#include "ui/buttons/LightSweepAnimator.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/ScrollBar.h"
#include "ui/dialogs/AlertMessage.h"
#include "ui/dialogs/ConfirmationPrompt.h"
#include "ui/dialogs/ErrorMessageDialog.h"
#include "ui/dialogs/EventCaption.h"
#include "ui/fades/MeshFade.h"
#include "ui/fades/MeshFadeRecursive.h"
#include "ui/flat/Clickable2DObject.h"
#include "ui/flat/GameMenu.h"
#include "ui/flat/HealthMeter.h"
#include "ui/flat/TextInputBox.h"
#include "ui/meters/AttributeLine.h"
#include "ui/meters/AttributeLineBlock.h"
#include "ui/meters/AttributeLineBlockRow.h"
#include "ui/meters/AttributeLineBlock_Button.h"
#include "ui/meters/AttributeLineItem.h"
#include "ui/text/InputField.h"
#include "ui/text/ScrollingText.h"
#include "ui/text/TypingText.h"

using namespace engine;
using drive::Finger;
using drive::Pointer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WidgetTest : public GameTest {
protected:
    // Opened in the constructor, so a test body can look up the scene's widgets from its first
    // line.
    WidgetTest() { OpenScene("Widgets"); }

    template <class T>
    T& Widget(std::string_view name) {
        return *FindObject(name)->Get<T>();
    }
    Vec2 PointOf(std::string_view name) { return ScreenPoint(*FindObject(name)).value(); }

    // The handler drops the event's arguments. Tests that need them, such as the finger's number,
    // add a handler of their own.
    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event.Add(FindObject("Camera"), [this, name] { m_Events.push_back(name); });
    }
    // Empties the list as well, so the next check sees only what happened after this one.
    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }

    std::vector<std::string> m_Events;
};

/// Each of these is worked by the mouse and by a finger.
class PointerTest : public WidgetTest, public testing::WithParamInterface<Pointer> {
protected:
    void Click(std::string_view name) { Tap(PointOf(name), GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Widgets, PointerTest, testing::Values(Pointer::Mouse, Finger(0)));

TEST_P(PointerTest, AButtonClicksOnReleaseUnlessItIsDisabled) {
    auto& button = Widget<Clickable3DObject>("Plain");
    Note(button.OnMousePressed, "pressed");
    Note(button.OnMouseDown, "down");
    Note(button.OnMouseUp, "up");
    Press(PointOf("Plain"), GetParam());
    RunFrames();
    // The two reports of a press come in opposite order for the mouse and for a finger.
    if (GetParam() == Pointer::Mouse) {
        EXPECT_THAT(TakeEvents(), ElementsAre("down", "pressed"));
    } else {
        EXPECT_THAT(TakeEvents(), ElementsAre("pressed", "down"));
    }
    Release(GetParam());
    RunFrames(3);
    // Only the releases are counted, so other events in these frames do not matter.
    EXPECT_EQ(std::ranges::count(TakeEvents(), "up"), 1);

    button.SetEnabled(false);
    Click("Plain");
    EXPECT_THAT(m_Events, IsEmpty());
}

// The same gesture ends in one click with a finger and in none with the mouse.
TEST_P(PointerTest, SlidingOffClicksWithAFingerAndCancelsWithTheMouse) {
    Note(Widget<Clickable3DObject>("Plain").OnMouseUp, "up");
    Press(PointOf("Plain"), GetParam());
    RunFrames();
    Drag(PointOf("Heading"), 0.1f, GetParam());
    Release(GetParam());
    RunFrames(3);
    EXPECT_EQ(m_Events.size(), GetParam() == Pointer::Mouse ? 0u : 1u);
}

TEST_P(PointerTest, TheClickAreaFollowsItsBoundsItsScaleOrThePicturesAlpha) {
    DestroyNow(*FindObject("Panel"));
    // Each button is 4 units (288 pixels) wide. The knob's picture is round.
    const std::tuple<std::string, Vec2, bool> taps[] = {
        {"", {130.f, 130.f}, true},
        {"m_OffsetScale: 0.5", {60.f, 0.f}, true},
        {"m_OffsetScale: 0.5", {80.f, 0.f}, false},
        {"m_OffsetScale: 2", {160.f, 0.f}, false},
        {"m_ClickBounds: {m_Enabled: true, m_Size: [6, 1]}", {200.f, 0.f}, true},
        {"m_ClickBounds: {m_Enabled: true, m_Size: [6, 1]}", {0.f, 60.f}, false},
        {"m_TestAlpha: true, m_AlphaTestThreshhold: 0.2", {0.f, 0.f}, true},
        {"m_TestAlpha: true, m_AlphaTestThreshhold: 0.2", {130.f, 130.f}, false},
    };
    // The button reaches 144 pixels from the middle. At a scale of 0.5 the limit is 72, so 60 hits
    // and 80 misses; a scale of 2 does not carry it past the button, so 160 misses. Bounds of 6 by
    // 1 units reach 216 pixels sideways and 36 up or down, so 200 hits and 60 misses. The corner
    // at 130, 130 is inside the square but outside the round picture, so it misses once alpha is
    // tested.
    for (const auto& [fields, offset, clicks] : taps) {
        Object& button = Build(R"(
scale: 4
components:
  MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: Textures/Gui/StickKnob}}
  BoxCollider:
  MenuButton:
  Clickable3DObject: {)" + fields +
                               "}");
        Note(button.Get<MenuButton>()->ButtonClicked, "click");
        Tap(Vec2(640.f, 360.f) + offset, GetParam());
        EXPECT_EQ(TakeEvents().size(), clicks ? 1u : 0u) << fields << " at " << offset.x << ", " << offset.y;
        // Removed at once, so that it cannot take the next round's tap at the same place.
        DestroyNow(button);
    }
}

TEST_P(PointerTest, AHeldButtonStaysDownButNotUnderADialog) {
    Click("TabA");
    EXPECT_TRUE(Widget<HoldableButton>("TabA").IsPressed());
    ConfirmationPrompt::mSelf->Show("Sure?", {});
    // With the prompt open, a click on the other tab must not reach it.
    Click("TabB");
    EXPECT_FALSE(Widget<HoldableButton>("TabB").IsPressed());
}

TEST_F(WidgetTest, AHeldButtonStartsUpWhateverWasChosenBeforeItsStart) {
    auto& tab =
        *Build("components: {MeshRenderer: {mesh: Quad}, Clickable3DObject: , HoldableButton: }").Get<HoldableButton>();
    // Set before the first frame, the state is lost when the button starts; set again after that
    // frame, it stays.
    tab.SetState(true);
    RunFrames();
    EXPECT_FALSE(tab.IsPressed());
    tab.SetState(true);
    RunFrames();
    EXPECT_TRUE(tab.IsPressed());
}

TEST_F(WidgetTest, ALightSweepFallsFromOneToZeroAndRestsAtOneUntilTheNext) {
    Object& tile = Build(R"(
components:
  MeshRenderer: {mesh: Quad, material: {shader: LightSweep, _MainTex: Textures/Gui/Star}}
  LightSweepAnimator: {m_Frequency: [2, 4], m_SweepDuration: 1, m_SweepAngle: 30})");
    // The tile's own material, so the values read here are those of this tile's sweep.
    const Material& material = *tile.Get<Renderer>()->OwnMaterial();
    const auto value = [&] { return material.GetFloat("_LightSweepValue"); };
    EXPECT_EQ(material.GetFloat("_LightSweepAngle"), 30.f);
    RunFrames(2);
    // A sweep takes one second, so the value passes 0.6 after about 0.4 seconds. The check against
    // 0.4 shows that it falls gradually and does not jump.
    EXPECT_TRUE(RunUntil([&] { return value() < 0.6f; }, 0.6f));
    EXPECT_GT(value(), 0.4f);
    EXPECT_TRUE(RunUntil([&] { return value() == 0.f; }, 0.7f));
    RunFrames();
    EXPECT_EQ(value(), 1.f);
    // The pause is drawn from 2 to 4 seconds: nothing may start within 1.9, and a sweep must have
    // begun by 1.9 + 2.2 = 4.1.
    EXPECT_FALSE(RunUntil([&] { return value() < 1.f; }, 1.9f));
    EXPECT_TRUE(RunUntil([&] { return value() < 1.f; }, 2.2f));

    // Switched off in the middle of a sweep, it leaves the light where it was; switched on, it sweeps again at once.
    RunSeconds(0.3f);
    const float halted = value();
    tile.Get<LightSweepAnimator>()->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(value(), halted);
    tile.Get<LightSweepAnimator>()->SetEnabled(true);
    RunFrames(3);
    EXPECT_LT(value(), 1.f);
    // Queued in the middle of a sweep, it puts the light back to one and starts the next sweep
    // after 10 seconds, here between 9.8 and 10.2.
    tile.Get<LightSweepAnimator>()->QueueLightSweep(10.f);
    RunFrames();
    EXPECT_FALSE(RunUntil([&] { return value() < 1.f; }, 9.8f));
    EXPECT_TRUE(RunUntil([&] { return value() < 1.f; }, 0.4f));
}

TEST_P(PointerTest, ALoneBoxTogglesAPairSwapsAndALargerGroupSelects) {
    // Joins the names of the checked boxes in a fixed order, so one string shows the state of all
    // three groups.
    const auto checked = [&] {
        std::string names;
        for (const char* name : {"Lone", "On", "Off", "A", "B", "C"})
            if (Widget<Clickable3DCheckbox>(name).m_Checked) names += name;
        return names;
    };
    // The clicks build on each other. Lone goes on and off again; a second click on On hands the
    // check to Off; A gives way to B, and B stays checked when it is clicked again.
    const std::pair<const char*, const char*> clicks[] = {{"Lone", "Lone"}, {"Lone", ""},  {"On", "On"}, {"On", "Off"},
                                                          {"A", "OffA"},    {"B", "OffB"}, {"B", "OffB"}};
    for (const auto& [box, expected] : clicks) {
        Click(box);
        EXPECT_EQ(checked(), expected) << box;
    }
}

TEST_P(PointerTest, ARadioBoxTakesTheCheckFromTheOthersAndKeepsIt) {
    for (const std::string x : {"-2", "2"})
        Build("position: [" + x + R"(, -4, -1]
components:
  MeshRenderer: {mesh: Quad}
  Clickable3DObject:
  CheckBox: {m_MaterialUnchecked: Widgets/Materials/CheckOff, m_MaterialChecked: Widgets/Materials/CheckOn})");
    // Lets the new boxes start before they are tapped.
    RunFrames();
    const auto boxes = FindAll<CheckBox>();
    // Chosen twice in a row, the second box must keep its check. With two boxes, 1 - chosen is the
    // index of the other one.
    for (int chosen : {0, 1, 1}) {
        Tap(boxes[chosen]->Owner(), GetParam());
        EXPECT_TRUE(boxes[chosen]->m_Checked);
        EXPECT_FALSE(boxes[1 - chosen]->m_Checked);
    }
}

TEST_P(PointerTest, ASliderCatchesAPressThatBeganElsewhereAndLetsGoOnRelease) {
    auto& slider = Widget<ScrollBar>("Slider");
    slider.Initialize();
    // The press lands 250 pixels beside the slider and changes nothing, until the drag brings the
    // pointer onto it.
    Press(PointOf("Slider") + Vec2(250.f, 0.f), GetParam());
    RunFrames();
    EXPECT_EQ(slider.CurrentPercentage(), 0.f);
    Drag(PointOf("Slider"), 0.1f, GetParam());
    Release(GetParam());
    RunFrames(2);
    // A click elsewhere after the release must not move the knob, or the middle position would be
    // lost.
    Click("Icon");
    EXPECT_NEAR(slider.CurrentPercentage(), 0.5f, 0.01f);
}

TEST_P(PointerTest, AScrollBarFollowsADragPastItsEndsAndReportsItsArrows) {
    auto& bar = Widget<ScrollBar>("Scroller");
    bar.Initialize();
    Press(PointOf("Scroller"), GetParam());
    RunFrames();
    EXPECT_NEAR(bar.CurrentPercentage(), 0.5f, 0.01f);
    // Ends close to a corner of the screen, well past the bar, so the value has to stop at exactly
    // 1.
    Drag({20.f, 5.f}, 0.1f, GetParam());
    Release(GetParam());
    RunFrames(2);
    EXPECT_EQ(bar.CurrentPercentage(), 1.f);

    bar.OnNext.Add(&bar, [&](ScrollBar&, bool up) { m_Events.push_back(up ? "up" : "down"); });
    Click("Up");
    Click("Down");
    EXPECT_THAT(m_Events, ElementsAre("up", "down"));
    // The arrows only report; moving the knob is left to whoever listens.
    EXPECT_EQ(bar.CurrentPercentage(), 1.f);
}

TEST_P(PointerTest, AFieldFiltersLimitsAndMasksWhatIsTyped) {
    std::string completed;
    for (const char* name : {"Name", "Password"}) {
        auto& field = Widget<InputField>(name);
        // Opens the field for editing, with the text it shows at that moment, when it is clicked.
        field.m_TextInput->OnMouseUp.Add(&field, [&field] { field.Show(*field.m_TextInput->m_Text); });
        field.InputComplete.Add(&field, [&](InputField&, const std::string& text) { completed = text; });
    }
    Click("Name");
    // The dot is filtered out and the text ends after ten characters: a, b, blank, d, é, f, g, h,
    // i, j. The é counts as one, although it takes two bytes in UTF-8.
    Type("a.b d\u00e9fghijklm");
    TapKey(Key::Return);
    EXPECT_EQ(completed, "ab d\u00e9fghij");

    Click("Password");
    Type("secret\u00e9");
    // Must remove the whole é and not just its last byte, or the value would not be "secret".
    TapKey(Key::Backspace);
    EXPECT_FALSE(Shows("secret"));
    TapKey(Key::Return);
    // The listener is given the mask, one star for each of the six letters. The real text is in
    // m_Value alone.
    EXPECT_EQ(completed, "******");
    EXPECT_EQ(Widget<InputField>("Password").m_Value, "secret");
}

TEST_P(PointerTest, APromptHandsBackItsArgumentAndADialogClosesOnThePress) {
    ConfirmationPrompt& prompt = *ConfirmationPrompt::mSelf;
    EXPECT_FALSE(prompt.Owner().IsActive());
    prompt.OnResponse.Add(&prompt, [&](Prompt& sender, bool cancelled) {
        m_Events.push_back(std::any_cast<std::string>(sender.Args()) + (cancelled ? " no" : " yes"));
    });
    for (const char* answer : {"Yes", "Cancel"}) {
        // Passed as a std::string and not as a literal, because any_cast in the handler demands
        // exactly the stored type and throws otherwise.
        prompt.Show("Sure?", std::string("restore"));
        Click(answer);
    }
    EXPECT_THAT(m_Events, ElementsAre("restore yes", "restore no"));
    // The argument is still there while the handler runs, and is dropped by the time the answer
    // has been dealt with.
    EXPECT_FALSE(prompt.Args().has_value());

    Instantiate(*LoadTemplate("Widgets/ErrorMessageDialog")).Get<ErrorMessageDialog>()->Show("No such member");
    RunFrames();
    // The press alone must close the dialog, so there is no release here.
    Press(PointOf("Ok"), GetParam());
    RunFrames(2);
    EXPECT_FALSE(Shows("No such member"));
}

TEST_P(PointerTest, AMeterShowsFreeBoughtAndAffordableSegments) {
    using enum AttributeLineItem::MaterialItem;
    LevelManager::mPlayerInfo = std::make_unique<SharedCode::PlayerInfo>();
    LevelManager::mPlayerInfo->m_AttributePoints = 2;
    // Twelve segments: five free ones, then the four bought, then two that the two points can pay
    // for, and one out of reach.
    Widget<AttributeLine>("Line").SetMaterialsForFilledCount(4);
    std::vector<AttributeLineItem::MaterialItem> states;
    for (AttributeLineItem* item : FindAll<AttributeLineItem>()) {
        states.push_back(item->State());
        // The size after the push gives segments numbers from 1, so "10" and "11" are the two
        // affordable ones, and taps on the rest report nothing.
        Note(item->IncrementItem, std::to_string(states.size()));
        Tap(*item->Owner().FindChild("Frame"), GetParam());
    }
    EXPECT_THAT(states, ElementsAre(Default, Default, Default, Default, Default, Filled, Filled, Filled, Filled,
                                    Available, Available, Empty));
    EXPECT_THAT(m_Events, ElementsAre("10", "11"));
}

TEST_P(PointerTest, ARowsPlusSoundsOnlyWhileABlockCanBeBought) {
    LevelManager::mPlayerInfo = std::make_unique<SharedCode::PlayerInfo>();
    LevelManager::mPlayerInfo->m_AttributePoints = 1;
    // With 16 bought, 3 + 16 = 19 of the 20 blocks are taken and the one point can buy the last.
    // With 17 there is none left to buy.
    for (int bought : {16, 17}) {  // With the three free ones, 17 fill the row.
        Widget<AttributeLineBlockRow>("Row").SetMaterialsForFilledCount(bought);
        EXPECT_EQ(std::ranges::count(FindAll<AttributeLineBlock>(), AttributeLineBlock::MaterialItem::Filled,
                                     [](const AttributeLineBlock* block) { return block->State(); }),
                  bought);
        // Both buttons are tapped in each round. The count runs on over the rounds, so staying at
        // 1 means that the plus was silent in the second.
        for (AttributeLineBlock_Button* button : FindAll<AttributeLineBlock_Button>()) Tap(button->Owner(), GetParam());
        EXPECT_EQ(Speaker().Count("Audio/Sounds/Increase"), 1);
    }
    EXPECT_EQ(Speaker().Count("Audio/Sounds/Decrease"), 0);
}

TEST_F(WidgetTest, ARowStartsEmptyWithBothButtonsOnWhateverItShowedBeforeItsStart) {
    auto& row = *Instantiate(*LoadTemplate("Widgets/Meters/Row")).Get<AttributeLineBlockRow>();
    // Comes before the row's first frame, so its start wipes the five again.
    row.SetMaterialsForFilledCount(5);
    RunFrames();
    std::vector<AttributeLineBlock::MaterialItem> blocks;
    for (const AttributeLineBlock* block : row.Owner().GetAllInChildren<AttributeLineBlock>())
        blocks.push_back(block->State());
    EXPECT_EQ(std::ssize(blocks), 20);
    EXPECT_TRUE(
        std::ranges::all_of(blocks, [](auto state) { return state == AttributeLineBlock::MaterialItem::Empty; }));
    std::vector<AttributeLineBlock_Button::MaterialItem> buttons;
    for (const AttributeLineBlock_Button* button : row.Owner().GetAllInChildren<AttributeLineBlock_Button>())
        buttons.push_back(button->State());
    EXPECT_THAT(buttons, testing::UnorderedElementsAre(AttributeLineBlock_Button::MaterialItem::Subtract,
                                                       AttributeLineBlock_Button::MaterialItem::Add));
}

TEST_P(PointerTest, FlatWidgetsReportTheirButtons) {
    DestroyNow(*FindObject("Panel"));
    FindObject("Camera")->Add<GuiLayer>();
    Object& flat = Build(R"(
position: [0.1, 0.1, 0]
components:
  GuiElement: {m_PixelInset: [0, 0, 80, 50], m_Content: {text: Flat}}
  Clickable2DObject:
  GUIInputListener:
  MenuButton:
  GameMenu: {m_ButtonCaptions: [One, "", Two]}
  TextInputBox: {enabled: false, m_ButtonCaptions: [Keep], m_ButtonOffset: [0, 60, 100, 40]})");
    const auto noteCaption = [&](Component&, const std::string& caption) { m_Events.push_back(caption); };
    flat.Get<GameMenu>()->ButtonClicked.Add(&flat, noteCaption);
    flat.Get<TextInputBox>()->InputComplete.Add(&flat, noteCaption);
    Note(flat.Get<Clickable2DObject>()->OnMouseUp, "flat");
    RunFrames();
    TapText("Flat", GetParam());
    flat.Get<Clickable2DObject>()->SetEnabled(false);
    // Listened to only from here on, so the list does not tell what this button did on the first
    // tap. With the clickable object disabled, the second tap must reach it.
    Note(flat.Get<MenuButton>()->ButtonClicked, "forwarded");
    TapText("Flat", GetParam());
    // Hits the menu's last caption; the empty one between the two has no entry in the expected
    // list.
    Tap({640.f, 360.f - 70.f}, GetParam());
    // The menu is hidden before the text box comes up, so the remaining input is for the box.
    flat.Get<GameMenu>()->m_Visible = false;
    flat.Get<TextInputBox>()->Show();
    RunFrames(2);
    // Eighteen characters are typed and the first fifteen are kept.
    Type("0123456789abcdefgh");
    TapText("Keep", GetParam());
    EXPECT_THAT(m_Events, ElementsAre("flat", "forwarded", "Two", "Keep"));
    EXPECT_EQ(flat.Get<TextInputBox>()->Text(), "0123456789abcde");
}

TEST_F(WidgetTest, TwoFingersWorkTwoButtonsAtOnce) {
    for (const std::string name : {"Plain", "Main"})
        Widget<Clickable3DObject>(name).OnMouseUp.Add(FindObject(name), [=, this](Clickable3DObject&, int finger) {
            m_Events.push_back(name + std::to_string(finger));
        });
    Press(PointOf("Plain"), Finger(0));
    RunFrames();
    Tap(PointOf("Main"), Finger(1));
    // The button is still held by finger 0, so a tap by finger 1 must not release it. Its report
    // comes later and carries finger 0's number.
    Tap(PointOf("Plain"), Finger(1));
    EXPECT_THAT(m_Events, ElementsAre("Main1"));
    Release(Finger(0));
    RunFrames(3);
    EXPECT_THAT(m_Events, ElementsAre("Main1", "Plain0"));
}

TEST_F(WidgetTest, AScrollBarNudgesItsKnobAndReportsZeroWithoutTravel) {
    auto& bar = Widget<ScrollBar>("Slider");
    float reported = -1.f;
    bar.OnScroll.Add(&bar, [&](ScrollBar&, ScrollBarButton&, float percentage) { reported = percentage; });
    bar.Initialize();
    bar.SetXBounds(-1.7f, 1.7f);
    bar.SetPositionForPercentage(0.5f);
    // The knob stands slightly off the exact middle: 0.001 units over a travel of 3.4 are 0.0003.
    EXPECT_NEAR(reported, 0.5003f, 0.00005f);
    bar.SetPositionForCount(3.f, 0.f);
    EXPECT_EQ(reported, 0.f);
    // Of three positions the last has index 2, which is the full 1.
    bar.SetPositionForCount(3.f, 2.f);
    EXPECT_EQ(reported, 1.f);
    // Equal bounds leave no travel to divide by, and the report must be 0 instead of an undefined
    // number. The call to InitNotches has no check after it and merely has to get through under
    // the same bounds.
    bar.SetXBounds(1.f, 1.f);
    bar.SetPositionForPercentage(0.5f);
    EXPECT_EQ(reported, 0.f);
    bar.InitNotches(5);
}

TEST_F(WidgetTest, APanelFadesEachMeshToItsOwnCeilingAndReportsOnce) {
    Object& panel = Build(R"(
components: {MeshRenderer: {color: [1, 1, 1, 0.5]}, MeshFadeRecursive: }
children: {Text: {components: {TextMesh: }}})");
    auto& fade = *panel.Get<MeshFadeRecursive>();
    Note(fade.OnFadeComplete, "done");
    fade.StartFadeOut(4.f);
    // The panel starts from 0.5 and is out before its opaque text. No report may come yet, and
    // when the text is done there must be one report for both.
    RunFrames(12);
    EXPECT_EQ(panel.Get<Renderer>()->DrawnColor().a, 0.f);
    EXPECT_THAT(m_Events, IsEmpty());
    RunFrames(30);
    EXPECT_THAT(m_Events, ElementsAre("done"));
    EXPECT_EQ(fade.LastState(), FadeState::FadeOut);
    fade.StartFadeIn(4.f);
    RunFrames(30);
    // Fading in ends at the 0.5 that the mesh was built with, not at full opacity.
    EXPECT_EQ(panel.Get<Renderer>()->DrawnColor().a, 0.5f);
}

TEST_F(WidgetTest, ASingleFadeEndsAFrameAfterItsLastStep) {
    Object& mesh = Build("components: {MeshRenderer: {}, MeshFade: {m_DisableOnComplete: true}}");
    mesh.Get<MeshFade>()->StartFadeIn(40.f);
    // At this speed the fade itself takes hardly any time, yet the object must stay active through
    // the second frame and go with the third. Disabling on completion applies to fading in as
    // well.
    RunFrames(2);
    EXPECT_TRUE(mesh.IsActive());
    RunFrames();
    EXPECT_FALSE(mesh.IsActive());
}

TEST_F(WidgetTest, TypingRestartsWithEachTextAndAnImmediateOneIsSilent) {
    auto& typing = Widget<TypingText>("Typed");
    Note(typing.OnTypingComplete, "done");
    // Far longer than a short text needs, to show that the one from the scene is not typed by
    // itself.
    RunFrames(60);
    EXPECT_EQ(typing.m_TextMesh->Text(), "") << "the text of the scene waits to be set";
    typing.SetText("H\u00e9");
    RunFrames(5);
    EXPECT_EQ(typing.m_TextMesh->Text(), "H");
    RunFrames();
    // The é arrives whole in a single step, although it is two bytes long.
    EXPECT_EQ(typing.m_TextMesh->Text(), "H\u00e9");
    typing.SetText("At once", true);
    RunFrames(60);
    // The one report is from the typed text; the immediate one adds none, even after 60 frames.
    EXPECT_THAT(m_Events, ElementsAre("done"));
}

TEST_F(WidgetTest, AHiddenCaptionLeavesNoCallForItsNextUseAndThePoolEndsWithTheScene) {
    // Hidden before its time is up, so its caption object goes back to the pool while a timed call
    // might still be pending.
    ScrollingTextManager::GetAvailableScrollingText()->ShowFlashingTimed("Old", {}, 4, 1.f);
    ScrollingTextManager::HideActiveScrollingTextForCaption("Old");
    for (int i = 0; i < 15; ++i) ScrollingTextManager::GetAvailableScrollingText()->ShowScrolling("New", {}, {}, 2.f);
    // The 15 captions have used up the pool, the hidden one included, so there is none left to
    // hand out.
    EXPECT_EQ(ScrollingTextManager::GetAvailableScrollingText(), nullptr);
    // Past the old caption's 1 second and short of the new ones' 2. A call left over from the old
    // one would have hidden one of the 15 by now.
    RunSeconds(1.5f);
    EXPECT_EQ(ScrollingTextManager::CountActiveScrollingTextForCaption("New"), 15);
    RunSeconds(0.6f);
    EXPECT_NE(ScrollingTextManager::GetAvailableScrollingText(), nullptr);
    OpenScene("Drawing");
    EXPECT_EQ(ScrollingTextManager::GetAvailableScrollingText(), nullptr);
}

TEST_F(WidgetTest, CaptionsAndAlertsFadeAwayByThemselves) {
    Note(EventCaption::mSelf->OnFadeComplete, "faded");
    EventCaption::mSelf->Show("Reset", kWhite);
    AlertMessage::mSelf->Show("Warning", "Hull breach", kWhite, 3.f);
    RunSeconds(1.6f);
    EXPECT_THAT(m_Events, IsEmpty());
    EXPECT_TRUE(Shows("Hull breach"));
    // The caption is gone between 1.6 and 1.7 seconds after it was shown.
    RunSeconds(0.1f);
    EXPECT_THAT(m_Events, ElementsAre("faded"));
    // Now 4.5 seconds in all, which covers the alert's 3 seconds and its fading.
    RunSeconds(2.8f);
    EXPECT_FALSE(AlertMessage::mSelf->Owner().IsActive());
}

TEST_F(WidgetTest, ACaptionShownAgainWaitsItsFullTimeBeforeFadingWhetherOrNotItWasHidden) {
    EventCaption& caption = *EventCaption::mSelf;
    Note(caption.OnFadeComplete, "faded");
    const auto alpha = [&] { return caption.Owner().Get<Renderer>()->DrawnMaterials().front()->GetColor().a; };
    // Once the caption is hidden before it is shown again, and once it is replaced while still up.
    for (const bool hidden : {true, false}) {
        caption.Show("Reset", kWhite);
        RunSeconds(0.4f);
        if (hidden) caption.Hide();
        caption.Show("No Points To Deallocate", Color{1.f, 0.f, 0.f});
        // The first showing is now 1 second old and the second 0.6. The caption must still be
        // opaque, then be fading at 1.15 seconds after the second showing, and be done at 1.75.
        RunSeconds(0.6f);
        EXPECT_EQ(alpha(), 1.f) << hidden;
        RunSeconds(0.55f);
        EXPECT_LT(alpha(), 1.f) << hidden;
        EXPECT_GT(alpha(), 0.f) << hidden;
        RunSeconds(0.6f);
        // A single report, so the first showing must not add one of its own. Taking the events
        // also clears them for the next round.
        EXPECT_THAT(TakeEvents(), ElementsAre("faded")) << hidden;
    }
}

TEST_F(WidgetTest, AnAlertThatIsShownBeforeItsStartStaysUp) {
    // Shown before its first frame, with a time of 0. Neither its start nor the passing of 5
    // seconds may take it down.
    Instantiate(*LoadTemplate("Widgets/AlertMessage")).Get<AlertMessage>()->Show("Warning", "Hull breach", kWhite, 0.f);
    RunSeconds(5.f);
    EXPECT_TRUE(Shows("Hull breach"));
}

TEST_F(WidgetTest, AHealthBarHangsUnderItsSpriteAndIsAsLongAsItsHealth) {
    Object& ship = Build(R"(
position: [0, 3, 0]
components: {MeshRenderer: {mesh: Quad}, SpriteBase: {enabled: false, m_MaxHealth: 20}, HealthMeter: })");
    // Set by hand, since the sprite's component is disabled. Half of the 20 is left, and the bar
    // is expected to be 25 pixels long.
    ship.Get<SpriteBase>()->m_Health = 10;
    RunFrames();
    const Rect bar = ship.Get<HealthMeter>()->MeterRect();
    // A unit is 72 pixels, and the GUI's y runs down.
    EXPECT_NEAR(bar.x, 640.f - 0.5f * 72.f, 0.01f);
    // The lower edge of the ship is at 3 - 0.5 = 2.5 units above the middle, so the bar begins at
    // 360 - 180 = 180. Its left end lines up with the ship's, at 640 - 36 = 604.
    EXPECT_NEAR(bar.y, 360.f - 2.5f * 72.f, 0.01f);
    EXPECT_EQ(bar.width, 25.f);
}

TEST_F(WidgetTest, ANumberCountsUpInSteps) {
    auto& number = *Build("components: {TextMesh: {}, AnimateNumber: }").Get<AnimateNumber>();
    number.Initialize(0, 3, 0.1f);
    number.StartAnimation(10);
    // Steps of 3 from 0, with the last one cut short at the target: 10 and not 12. Each may take
    // up to 0.2 seconds, twice the time set for a step.
    for (const char* shown : {"3", "6", "9", "10"})
        EXPECT_TRUE(RunUntil([&] { return number.m_TextMesh->Text() == shown; }, 0.2f));
}

TEST_F(WidgetTest, AnIconChangesBeforeItsActivationAndKeepsItsMeshOnAnUnknownName) {
    Object& icon = Build(R"(
active: false
components: {MeshRenderer: {material: Atlases/HUDIcons/HUDIcons}, AtlasSprite: })");
    // The object is inactive and has never started, yet the icon must already find its mesh.
    icon.Get<AtlasSprite>()->ApplyMesh("Ship Icon Curve");
    const Ref<Mesh> shown = icon.Get<MeshRenderer>()->GetMesh();
    ASSERT_TRUE(shown);
    ExpectLoggedErrors(1);
    // The quotes must be taken as part of the name. It then matches no sprite, one error is logged
    // and the former mesh stays.
    icon.Get<AtlasSprite>()->ApplyMesh("' or '1'='1");
    EXPECT_EQ(icon.Get<MeshRenderer>()->GetMesh(), shown);
}

TEST_F(WidgetTest, AnIconNamesItsAtlasAfterItsMaterialUntilItIsCreatedAndThenAfterItsPicture) {
    Object& icon = Build(R"(
active: false
components: {MeshRenderer: {material: Materials/Legacy}, AtlasSprite: })");
    icon.Get<AtlasSprite>()->ApplyMesh("Ring");
    EXPECT_EQ(icon.Get<MeshRenderer>()->GetMesh(), Resources::Load<Mesh>("Meshes/Basic/Ring"));
    // Activation creates the component, and from then on the picture decides the atlas. The same
    // icon that took Ring from the material's atlas now takes its mesh from HUDIcons.
    icon.SetActive(true);
    icon.Get<AtlasSprite>()->ApplyMesh("Ship Icon Curve");
    EXPECT_EQ(icon.Get<MeshRenderer>()->GetMesh(), Resources::Load<Mesh>("Atlases/HUDIcons/Meshes/Ship Icon Curve"));
}

TEST_F(WidgetTest, AMalformedAtlasFileCountsAsMissing) {
    // Makes sure that the file is there, so that the empty result below comes from its contents
    // and not from a missing file.
    ASSERT_TRUE(Resources::ReadText("Atlases/Torn/Torn_Data", ".xml"));
    ExpectLoggedErrors(1);
    EXPECT_FALSE(AtlasSprite::GetAtlasDataFileForName("Torn"));
}

}  // namespace
