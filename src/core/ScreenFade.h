#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class MeshRenderer;
}

/// Covers and uncovers the screen, with "Loading..." and a tip. Every scene starts by fading in, and every change of
/// scene is a fade-out. Screens ignore input meanwhile.
class ScreenFade : public engine::Component {
public:
    enum class FadeState { None, FadeIn, FadeOut };
    using Callback = std::function<void()>;

    static void Describe(engine::Description<ScreenFade>& type);

    /// There is a fader, and it is fading.
    static bool IsFading() { return mSelf && mSelf->m_FadeState != FadeState::None; }

    /// Covers the screen, with a random tip, and loads the scene; an empty name only covers it. Ignored during another
    /// fade-out. There are no adverts, so `adBannerDuration` is never waited for.
    void StartFadeOut(std::string levelToLoad, float duration, float adBannerDuration = 0.f);
    /// With this tip, or with none if it is empty.
    void StartFadeOut(std::string levelToLoad, float duration, float adBannerDuration, std::string forceTip,
                      Callback callback = {});
    /// Interrupts any fade, which then raises nothing and loads nothing.
    void StartFadeIn(float duration, Callback callback = {});

    FadeState CurrentState() const { return m_FadeState; }
    float FadePercentage() const { return m_FadeDuration > 0.f ? m_ElapsedFadeTime / m_FadeDuration : 1.f; }
    const std::string& GetTip() const;
    void SetAlpha(float a);

    static inline engine::Handle<ScreenFade> mSelf;
    /// Outlives the scene, so that the tip stays while the next one fades in.
    static inline std::string mCurrentTip;
    static inline bool mRequestAdOnFadeIn = false;

    /// Raised before the callback runs and the next scene is loaded.
    engine::Event<FadeState> OnFadeComplete;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    void BeginFade(FadeState state, float duration, Callback callback);
    void CompleteFade();

    engine::GuiStyle m_GUITextStyle;
    engine::GuiStyle m_GUITextTipsStyle;
    bool m_ShowText_OnFadeIn = true;
    bool m_ShowText_OnFadeOut = true;
    bool m_ShowTips = false;

    FadeState m_FadeState = FadeState::None;
    float m_FadeDuration = 5.f;
    float m_ElapsedFadeTime = 0.f;
    std::string m_SceneToLoad;
    engine::Handle<engine::MeshRenderer> m_Cover;
    std::vector<std::string> m_Tips;
    bool m_ShowText = false;
    Callback m_Callback;
};
