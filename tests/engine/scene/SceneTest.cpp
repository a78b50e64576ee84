/*
 * Runs a world of objects and components through small scenes and templates written to a temporary
 * folder, and compares the order of their callbacks with what is expected. Probe and Stepper
 * append a line to the shared list `calls` when they are called back, and tests empty that list
 * before the stretch they want to judge. The fixture owns the folder and the world; free functions
 * such as CreateObject and LoadTemplate reach that world without being handed it. Time moves in
 * whole ticks, sixty to the second, so a delay of 0.1 s comes due on the sixth frame of one tick.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Description.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Hands over what has been noted so far and leaves the list empty, so that the next expectation
// sees later calls alone.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Writes down its callbacks.
struct Probe : Component {
    enum class Mood { Calm, Cross };
    // `m_To` is required, so a link without it fails to load: `m_Links: [{}]` gives "m_Links:
    // 'm_To' is missing".
    struct Link {
        Handle<Object> m_To;
        static void Describe(Description<Link>& type) { type.Required("m_To", &Link::m_To); }
    };

    // Ties the names used in data, delayed calls and messages to members. A field that is not
    // listed here is an error when a file sets it.
    static void Describe(Description<Probe>& type) {
        type.Field("m_Number", &Probe::m_Number);
        type.Field("m_Mood", &Probe::m_Mood);
        type.Field("m_Friend", &Probe::m_Friend);
        type.Field("m_Links", &Probe::m_Links);
        type.Field("m_Message", &Probe::m_Message);
        type.Field("m_HideOnEnable", &Probe::m_HideOnEnable);
        type.Method("Ping", &Probe::Ping);
        type.Method("PingAgain", &Probe::PingAgain);
        type.Method("SetNumber", &Probe::SetNumber);
    }

    void Note(const std::string& what) const { calls.push_back(Owner().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        // Switches the owner off while the world is still in the middle of enabling it and has yet
        // to reach its children.
        if (m_HideOnEnable) Owner().SetActive(false);
    }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Ping() { Note("ping"); }
    // Even with no delay Ping does not run here but waits for a later frame, which lets a test
    // look at a call that was queued while due calls were being run.
    void PingAgain() { Invoke("Ping", 0.f); }
    void SetNumber(int number) { m_Number = number; }

    int m_Number = 0;
    Mood m_Mood = Mood::Calm;
    Handle<Probe> m_Friend;
    std::vector<Link> m_Links;
    MessageName m_Message;
    bool m_HideOnEnable = false;
};

// Notes the delta of a step in ticks, rounded because it is a float: a frame of two ticks writes
// "frame 2", and each fixed step within it "fixed 1".
struct Stepper : Component {
    void OnFixedStep() override { calls.push_back("fixed " + std::to_string(RoundToInt(Time::Delta() * 60))); }
    void OnFrame() override { calls.push_back("frame " + std::to_string(RoundToInt(Time::Delta() * 60))); }
    void OnLateFrame() override { calls.push_back("late"); }

    Routine Inner() {
        co_await WaitSeconds{0.1f};
        calls.push_back("inner");
    }
    // Goes on once Inner has run to its end: "inner" comes six ticks after "begun", and "done" one
    // frame after that.
    Routine Outer() {
        calls.push_back("begun");
        co_await Inner();
        co_await WaitFrames{};
        calls.push_back("done");
    }
};

ENGINE_COMPONENT(Probe);
ENGINE_COMPONENT(Stepper);

// The constructor's body runs after the members exist, so the path is ready for it. The
// destructor's body removes the folder while the world is still alive, as members go after it.
// `calls` outlives a test, so the constructor clears it.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        std::filesystem::create_directories(m_Folder / "Scenes");
        Resources::AddRoot(m_Folder);
        calls.clear();
    }
    ~SceneTest() override { std::filesystem::remove_all(m_Folder); }

    void Write(const std::string& file, const std::string& text) { std::ofstream(m_Folder / file) << text; }
    Object& Build(const std::string& text) { return m_World.Build(DataNode::Parse(text, "made.yaml")); }
    Probe& MakeProbe(const std::string& name) { return CreateObject(name).Add<Probe>(); }
    void Run(int frames) {
        while (frames-- > 0) m_World.RunFrame(1);
    }

    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process share the path, one after the other.
    std::filesystem::path m_Folder = testing::TempDir() + "scene-test-" + std::to_string(getpid());
    World m_World;
};

TEST_F(SceneTest, ASceneCreatesAllBeforeItStartsAnyAndLeavesInactiveObjectsAlone) {
    Write("Scenes/One.scene.yaml", R"(
children:
  A: {components: {Probe: {m_Friend: C}}, children: {B: {components: {Probe: {enabled: false}}}}}
  Off: {active: false, components: {Probe: }}
  C: {components: {Probe: }})");
    m_World.LoadSceneNow("One");
    Run(1);
    // B is disabled, so it is created but neither enabled nor started, and the inactive Off gets
    // no callback. A's friend is found although C comes later in the file.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "B create", "C create", "C enable", "A start",
                                         "C start", "A frame", "C frame"));
    EXPECT_EQ(FindByName("A")->Get<Probe>()->m_Friend, FindByName("C")->Get<Probe>());
    EXPECT_EQ(FindByName("A")->Parent(), nullptr);
    EXPECT_EQ(FindByName("Off"), nullptr);
}

TEST_F(SceneTest, ALoadDisablesAllThenDestroysAllThatIsNotKept) {
    Write("Scenes/Next.scene.yaml", "children: {N: {components: {Probe: }}}");
    const Handle<Probe> a = &MakeProbe("A");
    MakeProbe("B");
    const Handle<Probe> kept = &MakeProbe("K");
    KeepAcrossScenes(kept->Owner());
    Run(1);
    // The load waits until the next frame has run its steps: A, B and K still get theirs. N is
    // then created and enabled, but its start has to wait for another frame.
    LoadScene("Next");
    calls.clear();
    Run(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A frame", "B frame", "K frame", "A disable", "B disable", "A destroy",
                                         "B destroy", "N create", "N enable"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(kept);
    // One tick before the load and one in the frame that carried it out: a new scene does not set
    // the clock back.
    EXPECT_EQ(Time::Ticks(), 2);
}

TEST_F(SceneTest, AFrameRunsItsTicksBeforeItsSteps) {
    CreateObject("S").Add<Stepper>();
    // Two ticks make two fixed steps, with contacts delivered after each, and then a single frame
    // step whose delta covers both.
    m_World.RunFrame(2,
                     {.deliverContacts = [] { calls.push_back("contacts"); }, .draw = [] { calls.push_back("draw"); }});
    EXPECT_THAT(calls, ElementsAre("fixed 1", "contacts", "fixed 1", "contacts", "frame 2", "late", "draw"));
}

TEST_F(SceneTest, StepsKeepTheOrderOfCreationThroughReactivation) {
    Probe& a = MakeProbe("A");
    MakeProbe("B");
    Run(1);
    a.Owner().SetActive(false);
    Run(1);
    // Coming back must not put A behind B, as it would if activation simply appended to the list
    // of steps.
    a.Owner().SetActive(true);
    calls.clear();
    Run(1);
    EXPECT_THAT(calls, ElementsAre("A frame", "B frame"));
}

TEST_F(SceneTest, AnObjectMayHideItselfWhileItIsEnabled) {
    Build("{name: A, components: {Probe: {m_HideOnEnable: true}}, children: {B: {components: {Probe: }}}}");
    Run(1);
    // A is already inactive when its child's turn comes, so B is created but not enabled, and
    // neither of them starts.
    EXPECT_THAT(calls, ElementsAre("A create", "A enable", "A disable", "B create"));
}

TEST_F(SceneTest, ACopyRefersIntoItselfAndKeepsOutsideReferences) {
    Write("Shot.yaml", "components: {Probe: }");
    // Here `.` is the object itself, `..` its parent and `Wing` its child, while `!template`
    // refers to the object of another file.
    Write("Ship.yaml", R"(
components: {Probe: {m_Friend: Wing, m_Links: [{m_To: .}, {m_To: !template Shot}]}}
children: {Wing: {components: {Probe: {m_Friend: ..}}}})");
    Probe& original = *LoadTemplate("Ship")->Get<Probe>();
    // A template is there to be copied: loading one calls back none of its components.
    EXPECT_THAT(calls, IsEmpty());
    Probe& copy = Instantiate(original);
    // The first three references lead into the copy and not back into the template. The last
    // points outside the copied tree, so it still means the one loaded Shot.
    EXPECT_EQ(copy.m_Friend, copy.Owner().FindChild("Wing")->Get<Probe>());
    EXPECT_EQ(copy.m_Friend->m_Friend, &copy);
    EXPECT_EQ(copy.m_Links[0].m_To, &copy.Owner());
    EXPECT_EQ(copy.m_Links[1].m_To, LoadTemplate("Shot"));
}

TEST_F(SceneTest, ALoadFreesTheTemplatesThatTheNewSceneDoesNotNameEvenThroughAnother) {
    Write("Shot.yaml", "components: {Probe: }");
    Write("Ship.yaml", "components: {Probe: {m_Links: [{m_To: !template Shot}]}}");
    Write("Loose.yaml", "components: {Probe: }");
    Write("Scenes/Fleet.scene.yaml", "children: {Carrier: {components: {Probe: {m_Links: [{m_To: !template Ship}]}}}}");
    const Handle<Object> ship = LoadTemplate("Ship"), shot = LoadTemplate("Shot"), loose = LoadTemplate("Loose");
    // Fleet names Ship, and Ship names Shot, so both stay loaded; Loose is named by neither and is
    // freed.
    m_World.LoadSceneNow("Fleet");
    EXPECT_EQ(LoadTemplate("Ship"), ship.Get());
    EXPECT_TRUE(shot);
    EXPECT_FALSE(loose);
    EXPECT_NE(LoadTemplate("Loose"), nullptr) << "read again";
    Write("Scenes/Empty.scene.yaml", "children: {}");
    m_World.LoadSceneNow("Empty");
    EXPECT_FALSE(ship);
    EXPECT_FALSE(shot);
}

TEST_F(SceneTest, AFileExtendsNestsAndFillsParameters) {
    Write("Base.yaml", R"(
params: {number: 1}
layer: Enemy
components: {Probe: {m_Number: $number, m_Mood: Cross}, Stepper: }
children: {Old: {tag: Old}})");
    Write("Kind.yaml", R"(
extends: Base
with: {number: 7}
components: {Probe: {m_Friend: Old}, Stepper: !remove }
children: {Old: {extends: Base}})");
    // The 7 reaches Kind's own Probe but not the Base nested in Old, which keeps the default of 1.
    // Old's own `extends` takes the place of what the outer Base says of that child, hence the
    // empty tag. Old/Old sets no layer and gets Enemy from its parent.
    Object& kind = *LoadTemplate("Kind");
    const Probe& probe = *kind.Get<Probe>();
    EXPECT_EQ(probe.m_Number, 7);
    EXPECT_EQ(probe.m_Mood, Probe::Mood::Cross);
    EXPECT_EQ(kind.Get<Stepper>(), nullptr);
    EXPECT_EQ(probe.m_Friend->m_Number, 1);
    EXPECT_EQ(probe.m_Friend->Owner().Tag(), "");
    EXPECT_EQ(kind.FindChild("Old/Old")->LayerName(), "Enemy");
}

TEST_F(SceneTest, WrongDataNamesFileLineAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Prob: }", "Prob: unknown component"},
        {"components: {Probe: {m_Numbr: 1}}", "m_Numbr: Probe has no such field"},
        {"components: {Probe: {m_Number: 1.5}}", "m_Number: '1.5' is not a whole number"},
        {"components: {Probe: {m_Mood: Glad}}", "m_Mood: 'Glad' is none of Calm, Cross"},
        {"components: {Probe: {m_Friend: Nobody}}", "m_Friend: there is no object 'Nobody'"},
        {"components: {Probe: {m_Friend: !template Nothing}}", "m_Friend: there is no template"},
        {"components: {Probe: {m_Links: [{}]}}", "m_Links: 'm_To' is missing"},
        {"components: {Probe: {m_Message: Pong}}", "m_Message: no component takes"},
        {"components: {MeshRenderer: {mesh: Nothing}}", "mesh: there is no Mesh 'Nothing'"},
        {"layer: Nowhere", "layer: unknown layer"},
        {"colour: red", "colour: unknown field"},
        {"with: {number: 1}", "number: no file that this object extends"},
        {"extends: Bad", "extends: the files extend each other"},
    };
    int count = 0;
    for (const auto& [text, problem] : cases) {
        const std::string name = text == "extends: Bad" ? "Bad" : "Bad" + std::to_string(++count);
        Write(name + ".yaml", "tag: Any\n" + text);
        EXPECT_THAT([&] { LoadTemplate(name); },
                    testing::ThrowsMessage<DataError>(HasSubstr(fmt::format("{}.yaml:2: {}", name, problem))));
    }
}

TEST_F(SceneTest, DelayedCallsGoByDueTimeAndSurviveDeactivation) {
    Probe& a = MakeProbe("A");
    Probe& b = MakeProbe("B");
    Probe& gone = MakeProbe("Gone");
    a.Invoke("Ping", 0.1f);
    // 0.09 s is 5.4 ticks, so this call runs on the sixth frame like those of 0.1 s, but ahead of
    // them as it is due earlier. Calls due at the same time keep the order in which they were
    // made, A before B.
    b.Invoke("Ping", 0.09f);
    b.Invoke("Ping", 0.1f);
    gone.Invoke("Ping", 0.1f);
    DestroyNow(gone.Owner());
    a.Owner().SetActive(false);
    b.SetEnabled(false);
    calls.clear();
    Run(5);
    EXPECT_THAT(calls, IsEmpty());
    Run(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("B ping", "A ping", "B ping"));

    a.Invoke("PingAgain", 0.f);
    Run(1);
    // PingAgain has run and queued Ping, which still waits although it has no delay: a call made
    // while due calls are run is left for the next frame.
    EXPECT_TRUE(a.IsInvoking("Ping"));
    a.CancelInvoke("Ping");
    b.InvokeRepeating("Ping", 0.f, 0.5f);
    // Repeats count from the time the call was due, not from the frame that ran it: due after 0,
    // 30 and 60 ticks makes three within 60 frames. Counted from a first run on frame 1, the third
    // would come on frame 61.
    Run(60);
    EXPECT_THAT(calls, ElementsAre("B ping", "B ping", "B ping"));
}

TEST_F(SceneTest, MessagesConvertTheirArgumentAndSkipAMismatch) {
    Object& root = Build("{name: A, components: {Probe: }, children: {B: {active: false, components: {Probe: }}}}");
    Probe& child = *root.FindChild("B")->Get<Probe>();
    // The list converts to an int by its first element, 4, and reaches B although B is inactive.
    // "many" is no number, so B keeps its 4, and the 9 goes to the root alone.
    root.BroadcastMessage("SetNumber", std::vector<std::string>{"4", "5"});
    root.BroadcastMessage("SetNumber", std::string("many"));
    root.SendMessage("SetNumber", 9);
    root.SendMessage("Nobody");
    EXPECT_EQ(child.m_Number, 4);
    calls.clear();
    child.Owner().SendMessageUpwards("Ping", true);
    EXPECT_THAT(calls, ElementsAre("B ping", "A ping"));
}

TEST_F(SceneTest, HandlersMayChangeAnEventWhileItIsRaised) {
    Probe& a = MakeProbe("A");
    Probe& b = MakeProbe("B");
    Probe& c = MakeProbe("C");
    Event<int> event;
    // Changes the list of handlers from within a handler. B's Ping must not run once B is
    // destroyed, and C's Ping, added during the raise, waits for the next one. The lambda still
    // uses its captures after Remove, so it has to outlive its own removal.
    event.Add(&a, [&] {
        DestroyNow(b.Owner());
        event.Remove(&a);
        event.Add(&c, &Probe::Ping);
    });
    event.Add(&b, &Probe::Ping);
    event.Add(&c, &Probe::SetNumber);
    calls.clear();
    event.Raise(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("B disable", "B destroy"));
    EXPECT_EQ(c.m_Number, 3);
    event.Raise(4);
    EXPECT_THAT(calls, ElementsAre("C ping"));
}

TEST_F(SceneTest, AHandleStaysAbsentWhenItsSlotIsUsedAgain) {
    const Handle<Object> old = &CreateObject("Old");
    Destroy(*old);
    // Destroy takes effect in the frame that follows, so the handle still finds the object here.
    EXPECT_TRUE(old);
    Run(1);
    CreateObject("New");
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, RoutinesWaitNestAndStopWithTheirObject) {
    Stepper& stepper = CreateObject("S").Add<Stepper>();
    // Disabled so that its frame steps write nothing between the lines of the routine, which runs
    // all the same.
    stepper.SetEnabled(false);
    stepper.StartRoutine(stepper.Outer());
    Run(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("begun"));
    Run(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("inner", "done"));

    stepper.StartRoutine(stepper.Outer());
    // The routine ran up to its first wait within StartRoutine, hence "begun". Deactivating the
    // object ends it, and activating the object again does not bring it back.
    stepper.Owner().SetActive(false);
    stepper.Owner().SetActive(true);
    Run(10);
    EXPECT_THAT(calls, ElementsAre("begun"));
}

TEST_F(SceneTest, SceneSearchesFindActiveObjectsInOrderOfCreation) {
    Object& early = Build("{name: Early, tag: Pilot, active: false, components: {Probe: }}");
    Build("{name: Late, tag: Pilot, components: {Probe: }}");
    EXPECT_EQ(FindByTag("Pilot")->Name(), "Late");
    EXPECT_EQ(FindFirst<Probe>()->Owner().Name(), "Late");
    // Early comes first from here on although it was activated last, since the searches go by
    // creation.
    early.SetActive(true);
    EXPECT_EQ(FindByTag("Pilot"), &early);
    EXPECT_EQ(FindAll<Probe>().front()->Owner().Name(), "Early");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Build("{position: [1, 2, 3], rotation: [0, 0, 90], scale: 2}");
    Object& child = Build("{position: [1, 4, 3]}");
    // The child lies (0, 2, 0) from the parent. Turned back by 90 degrees that is (2, 0, 0), and
    // divided by the scale of 2 it is (1, 0, 0).
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(Distance(child.WorldScale(), Vec3(1)), 1e-5f);
    // The move is along the world's axes. Along the parent's own, which are turned by 90 degrees,
    // the child would end at (1, 5, 3).
    parent.Translate({1, 0, 0});
    EXPECT_LT(Distance(child.Position(), Vec3(2, 4, 3)), 1e-5f);
    EXPECT_LT(Angle(child.Rotation(), Quat()), 0.1f);
}

}  // namespace
