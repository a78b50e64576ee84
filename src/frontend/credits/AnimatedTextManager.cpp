/*
 * Runs the credits from a pool of caption objects that are made in advance and kept inactive. The
 * end of the fade-in sets m_started, after which OnFrame calls LaunchNext whenever m_NextLaunch
 * has passed. When the captions run out, the difficulty message is shown and the launching stops.
 */
#include "frontend/credits/AnimatedTextManager.h"

#include <algorithm>

#include "core/ScreenFade.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "frontend/title/AdvanceDifficultyMessage.h"

using namespace engine;

ENGINE_COMPONENT(AnimatedTextManager);

void AnimatedTextManager::Describe(Description<AnimatedTextManager>& type) {
    type.Required("m_Prefab", &AnimatedTextManager::m_Prefab);
}

void AnimatedTextManager::OnCreate() {
    for (Handle<AnimatedText>& text : m_AnimatedTexts) {
        text = &Instantiate(*m_Prefab);
        // An inactive object counts as free in LaunchNext, so each copy has to begin switched off.
        text->Kill();
    }
    CreateCaptions();
}

void AnimatedTextManager::CreateCaptions() {
    const auto setting = [](std::string_view name) { return Settings::Get(name).AsString(); };
    m_Captions = {
        setting("creditsTitle"),
        "Created and Developed\nBy\n" + setting("creditsDeveloper"),
        "Music Composed\nBy\n" + setting("creditsComposer"),
        "3D Content\nLicensed Through\n" + setting("creditsLicensorSite1"),
        "Sound Effects\nLicensed Through\n" + setting("creditsLicensorSite2"),
        "Thanks to my\nfriends and family\nfor their support\nand encouragement",
        "Special thanks to\n" + setting("creditsSpecialThanks") + "\nfor putting up\nme through yet\nanother game",
        "And thanks to\nyou for playing\nVantorra!",
    };
    // Puts each word of the title on a line of its own: "One Two" becomes "One\nTwo".
    std::ranges::replace(m_Captions.front(), ' ', '\n');
}

void AnimatedTextManager::OnStart() {
    if (!ScreenFade::mSelf) return;
    ScreenFade::mSelf->OnFadeComplete.Add(this, [this](ScreenFade::FadeState fade) {
        if (fade == ScreenFade::FadeState::FadeIn) m_started = true;
    });
}

void AnimatedTextManager::OnFrame() {
    if (m_started && Time::Passed(Time::Now(), m_NextLaunch)) LaunchNext();
}

void AnimatedTextManager::LaunchNext() {
    if (m_CaptionIndex < m_Captions.size()) {
        const auto free =
            std::ranges::find_if(m_AnimatedTexts, [](const auto& text) { return !text->Owner().IsActive(); });
        // The index has not moved yet, so the same caption is tried again in the next frame.
        if (free == m_AnimatedTexts.end()) return;
        (*free)->Launch(m_Captions[m_CaptionIndex++]);
        // With a free copy each time, the eighth caption comes about 35 seconds after the first,
        // and the message 5 seconds later.
        m_NextLaunch = Time::Now() + 5.f;
    } else if (AdvanceDifficultyMessage* message = AdvanceDifficultyMessage::mSelf;
               message && !message->Owner().IsActive()) {
        m_started = false;
        message->Show();
    }
}
