/*
 * Plays clips on a small body and compares poses and sent events after a given number of frames,
 * 60 of them to a second. The body is built inactive, so each test decides when time begins for
 * it. Dancer notes the beats that events send it, and its Bow starts another clip from within an
 * event.
 */
#include "engine/animation/Animation.h"
#include "engine/render/DrawingTest.h"
#include "engine/scene/Description.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Dancer : Component {
    static void Describe(Description<Dancer>& type) {
        // Events name their method as text, so it has to be registered here to be found.
        type.Method("CountBeat", &Dancer::CountBeat);
        type.Method("Bow", &Dancer::Bow);
    }
    void CountBeat(int beat) { m_Beats.push_back(beat); }
    void Bow() { Owner().Get<Animation>()->Play("Rest"); }

    std::vector<int> m_Beats;
};

ENGINE_COMPONENT(Dancer);

class AnimationTest : public DrawingTest {
protected:
    Object& m_Body = Build(R"(
active: false
children: {Arm: {}}
components:
  Dancer: {}
  Animation:
    clips:
      - name: Walk
        tracks: {.: {position: {0: [0, 0, 0], 1: [6, 0, 0]}}, Arm: {rotation: {0: 0, 1: [0, 0, 540]}}}
        events: [{time: 0, message: CountBeat, argument: 1}, {time: 1, message: CountBeat, argument: 2}]
      - {name: Rest, length: 1, tracks: {.: {position: [0, 4, 0]}}}
      - {name: Finish, events: [{time: 0.1, message: Bow}, {time: 0.1, message: CountBeat, argument: 3}]})");
    // Initialised from m_Body, which must therefore be declared before it.
    Animation& m_Animation = *m_Body.Get<Animation>();
    const std::vector<int>& m_Beats = m_Body.Get<Dancer>()->m_Beats;
};

}  // namespace

TEST_F(AnimationTest, AClipWaitsForActivationFreezesAndHoldsItsLastPose) {
    m_Animation.SetWrapMode(WrapMode::ClampForever);
    m_Animation.Play("Walk");
    RunFrames(10);
    m_Body.SetActive(true);
    RunFrames(30);
    m_Animation.SetSpeed("Walk", 0);
    RunFrames(10);
    // Thirty active frames are half of Walk, and the ten at speed 0 add nothing. The arm has
    // turned by 270 of its 540 degrees, so its right points down.
    EXPECT_THAT(m_Body.Position(), IsNear(3, 0, 0));
    EXPECT_THAT(m_Body.FindChild("Arm")->Right(), IsNear(0, -1, 0));

    m_Animation.SetSpeed("Walk", 2);
    RunFrames(60);
    EXPECT_THAT(m_Body.Position(), IsNear(6, 0, 0));
    EXPECT_TRUE(m_Animation.IsPlaying("Walk"));
    EXPECT_THAT(m_Beats, ElementsAre(1, 2));
}

TEST_F(AnimationTest, ALoopSendsEachEventOnceARound) {
    m_Body.SetActive(true);
    m_Animation.SetWrapMode(WrapMode::Loop);
    m_Animation.Play();
    // A little over two rounds: each gives 1 at its start and 2 at its end, and the third has just
    // begun.
    RunFrames(130);
    EXPECT_THAT(m_Beats, ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(AnimationTest, ACrossFadeBlendsFromThePresentPose) {
    m_Body.SetActive(true);
    m_Body.SetPosition({2, 0, 0});
    m_Animation.CrossFade("Rest");
    RunFrames(9);
    // Nine frames are half of the fade, so the pose is midway between (2, 0, 0) and (0, 4, 0).
    EXPECT_THAT(m_Body.Position(), IsNear(1, 2, 0));
    RunFrames(60);
    EXPECT_FALSE(m_Animation.IsPlaying());
}

TEST_F(AnimationTest, AnEventAtTheEndMayStartAnotherClip) {
    m_Body.SetActive(true);
    m_Animation.Play("Finish");
    RunFrames(20);
    EXPECT_TRUE(m_Animation.IsPlaying("Rest"));
    // Bow comes first and replaces the clip, so the beat due at the same time is not sent.
    EXPECT_THAT(m_Beats, ElementsAre());
}
