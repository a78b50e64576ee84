#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/Event.h"
#include "ui/fades/FadeState.h"

/// The scene's one caption that shows at full strength and then fades away. It stays active when faded.
class EventCaption : public engine::Component {
public:
    using FadeState = ::FadeState;

    static void Describe(engine::Description<EventCaption>& type);

    static inline engine::Handle<EventCaption> mSelf;

    engine::Event<FadeState> OnFadeComplete;

    void Show(std::string_view caption, engine::Color color, float fadeDelay = 0.65f);
    /// With the fade that the last showing left waiting.
    void Hide() {
        CancelInvoke("FadeAway");
        Owner().SetActive(false);
    }
    void StartFadeIn(float speed);
    void StartFadeOut(float speed);
    void SetColor(engine::Color color);
    void SetAlpha(float a);

private:
    void OnCreate() override;
    void OnFrame() override;
    void FadeAway() { StartFadeOut(1.f); }

    std::vector<engine::Handle<engine::Renderer>> m_MeshRenderers;
    engine::Handle<engine::TextMesh> m_TextMesh;
    FadeState m_FadeState = FadeState::None;
    float m_FadeSpeed = 5.f;
};
