#pragma once

#include <array>

#include "frontend/credits/AnimatedText.h"

/// The end credits: a caption every five seconds once the scene has faded in, and then the offer of the next
/// difficulty.
class AnimatedTextManager : public engine::Component {
public:
    static void Describe(engine::Description<AnimatedTextManager>& type);

    void CreateCaptions();
    void LaunchNext();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Handle<AnimatedText> m_Prefab;

    std::array<engine::Handle<AnimatedText>, 10> m_AnimatedTexts;
    std::array<std::string, 8> m_Captions;
    std::size_t m_CaptionIndex = 0;
    float m_NextLaunch = 0.f;
    bool m_started = false;
};
