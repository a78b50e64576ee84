/*
 * Runs one timed fade at a time over a full-screen cover. The StartFade methods record the wanted
 * fade through BeginFade, OnFrame advances it and sets the cover's alpha, and CompleteFade reports
 * the end and loads the next scene if a fade-out named one. OnGui draws the caption that OnFrame
 * switched on. Only the tip is handed from one scene's fader to the next, as a static string.
 */
#include "core/ScreenFade.h"

#include <utility>

#include "core/AppGlobal.h"
#include "core/SavingMessage.h"
#include "engine/gui/Gui.h"
#include "engine/math/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionMapMessage.h"
#include "online/service/WebInterface.h"

using namespace engine;

ENGINE_COMPONENT(ScreenFade);

namespace {

// Seconds for the fade-in that OnStart begins in each scene with a fader.
constexpr float kSceneFadeInDuration = 0.5f;
constexpr int kOverAllOtherGui = -1000;

// One tip contains the webSite setting, so the text depends on what Settings holds when OnCreate
// builds the list.
std::vector<std::string> Tips() {
    return {
        "Using Force Nova to destroy objects yields better rewards",
        "Gravity will help you catch and recover Energy Shards more easily",
        "Fortune will increase the chance that a pickup is spawned when you kill an enemy",
        "Aptitude decreases the total shards required to meet the next shard goal",
        "If a mission is too hard try replaying easier missions to improve your skills",
        "Score is increased by destroying enemies and objects",
        "Use Force Nova to reflect enemies, projectiles and objects",
        "The Force Nova and Time Warp skills are indespensible in asteroid field sequence missions",
        "The Health Regeneration skill is indespensable at higher level missions",
        "Force Nova reflects or shields the player from all weapon types, even laser beams",
        "The Score Multiplier increases each time you kill an enemy but resets each time your ship takes damage",
        "The Time Warp skill slows everything around you for a few moments",
        "The Laser Beam skill destroys everything in its path, even enemy projectiles",
        "The Force Nova skill disables enemy laser beams for a short moment",
        "The Fortune skill is best improved early on",
        "The higher the mission and difficulty level, the more energy shards you will earn per kill",
        "Keep an eye out for the zig zagging bonus ship, it will drop your entire shard goal worth of shards if "
        "destroyed",
        "You can switch the difficulty level on a campaign anytime \nonce you complete mission 50",
        "Completing mission 80 will reveal a special stage",
        "Have questions, complaints, suggestions or want to report a bug?\nVisit the Forums at " +
            Settings::Get("webSite").AsString() + " and join the conversation.",
        "Green Shards can be used to increase the max skill limit of some skill types",
        "Skill limits increased with Green Shards are added to the default difficulty level limits",
        "Green Shards are dropped the first time you destroy a boss on each difficulty play through",
    };
}

}  // namespace

void ScreenFade::Describe(Description<ScreenFade>& type) {
    type.Field("m_GUITextStyle", &ScreenFade::m_GUITextStyle);
    type.Field("m_GUITextTipsStyle", &ScreenFade::m_GUITextTipsStyle);
    type.Field("m_ShowText_OnFadeIn", &ScreenFade::m_ShowText_OnFadeIn);
    type.Field("m_ShowText_OnFadeOut", &ScreenFade::m_ShowText_OnFadeOut);
    type.Field("m_ShowTips", &ScreenFade::m_ShowTips);
}

// The cover is made opaque here, ahead of OnStart, so that the scene does not show before its
// fade-in begins.
void ScreenFade::OnCreate() {
    mSelf = this;
    m_Cover = Owner().GetInChildren<MeshRenderer>();
    SetAlpha(1.f);
    m_Tips = Tips();
}

void ScreenFade::OnStart() {
    StartFadeIn(kSceneFadeInDuration);
}

const std::string& ScreenFade::GetTip() const {
    // The index relies on Range leaving out its upper bound; the list's size itself would be past
    // the end.
    return m_Tips[Random().Range(0, static_cast<int>(m_Tips.size()))];
}

// Without a cover this does nothing, but a fade still runs on its timer, calls its handlers and
// loads its scene.
void ScreenFade::SetAlpha(float a) {
    if (!m_Cover) return;
    m_Cover->OwnMaterial()->SetAlpha(Clamp01(a));
    // Blending a whole screen of nothing is costly.
    m_Cover->SetEnabled(a > 0.f);
}

// Unlike a fade-out, this is accepted during any fade. It starts from a full cover, even if an
// interrupted fade-out had only covered half.
void ScreenFade::StartFadeIn(float duration, Callback callback) {
    BeginFade(FadeState::FadeIn, duration, std::move(callback));
    mRequestAdOnFadeIn = false;
}

void ScreenFade::StartFadeOut(std::string levelToLoad, float duration, float adBannerDuration) {
    StartFadeOut(std::move(levelToLoad), duration, adBannerDuration, m_ShowTips ? GetTip() : "");
}

void ScreenFade::StartFadeOut(std::string levelToLoad, float duration, float /*adBannerDuration*/, std::string forceTip,
                              Callback callback) {
    // A second request would otherwise replace the scene and callback of the fade-out under way. A
    // fade-in gives no such protection: it is cut short and its callback dropped.
    if (m_FadeState == FadeState::FadeOut) return;
    // This lasts as long as the fader, so a later call without a tip of its own picks a random
    // one.
    if (!forceTip.empty()) m_ShowTips = true;
    // An empty tip also clears the one left from the previous scene, so OnGui draws none here or
    // during the next fade-in.
    mCurrentTip = std::move(forceTip);
    if (MissionMapMessage::mSelf) MissionMapMessage::mSelf->Hide();
    // Hiding also makes a save that is still pending, before the scene can be replaced.
    if (SavingMessage::mSelf) SavingMessage::mSelf->Hide();
    m_SceneToLoad = std::move(levelToLoad);
    BeginFade(FadeState::FadeOut, duration, std::move(callback));
}

void ScreenFade::BeginFade(FadeState state, float duration, Callback callback) {
    m_FadeState = state;
    m_FadeDuration = duration;
    m_ElapsedFadeTime = 0.f;
    m_Callback = std::move(callback);
    SetAlpha(state == FadeState::FadeIn ? 1.f : 0.f);
}

void ScreenFade::OnFrame() {
    if (m_FadeState == FadeState::None) return;
    m_ElapsedFadeTime = Time::Advanced(m_ElapsedFadeTime, Time::Delta());
    // A fade of whole ticks ends on its last tick, and so do the parts of it that show the caption.
    const bool ended = Time::Reached(m_ElapsedFadeTime, m_FadeDuration);
    // The last step uses exactly 1, so the cover ends fully opaque or fully off even when the
    // elapsed time does not divide evenly into the duration.
    const float done = ended ? 1.f : FadePercentage();
    const bool fadingOut = m_FadeState == FadeState::FadeOut;
    SetAlpha(fadingOut ? done : 1.f - done);
    // The caption takes the last quarter of a fade-out and the first half of a fade-in. With a
    // duration of 2 seconds it appears after 1.5 seconds going out and goes at 1 second coming in.
    // After a fade-out it stays on, since OnFrame then returns early and leaves the flag alone.
    m_ShowText = fadingOut ? m_ShowText_OnFadeOut && Time::Passed(m_ElapsedFadeTime, 0.75f * m_FadeDuration)
                           : m_ShowText_OnFadeIn && !Time::Reached(m_ElapsedFadeTime, 0.5f * m_FadeDuration);
    if (ended) CompleteFade();
}

void ScreenFade::CompleteFade() {
    // A handler may start the next fade, so all that belongs to this one is taken first.
    const FadeState ended = std::exchange(m_FadeState, FadeState::None);
    const Callback callback = std::exchange(m_Callback, {});
    // Taken after a fade-in too, which discards the name left behind by a fade-out that the
    // fade-in interrupted.
    std::string scene = std::exchange(m_SceneToLoad, {});
    if (ended == FadeState::FadeIn) m_ElapsedFadeTime = 0.f;

    // The state is already None here, so a handler that calls StartFadeOut is not refused. The
    // scene taken above is loaded afterwards all the same, even if a handler began another fade.
    OnFadeComplete.Raise(ended);
    if (callback) callback();
    if (ended == FadeState::FadeOut && !scene.empty()) {
        WebInterface::StartUploadFPSReading();
        LoadScene(std::move(scene));
    }
}

void ScreenFade::OnGui() {
    if (!m_ShowText) return;
    const AppGlobal::ScaledGui scaled;
    const Vec2 size = AppGlobal::mDevelopmentScreenSize;
    Gui::SetDepth(kOverAllOtherGui);
    Gui::Box({0.f, 0.f, size.x, size.y}, "Loading...", m_GUITextStyle);
    // The tip's box begins at half the height and is half as high, while the caption's box spans
    // the whole screen.
    if (!mCurrentTip.empty()) Gui::Box({0.f, size.y / 2.f, size.x, size.y / 2.f}, mCurrentTip, m_GUITextTipsStyle);
}
