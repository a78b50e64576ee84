#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/fades/FadeState.h"

namespace engine {
class Renderer;
}

/// What the panels before and after play share: every mesh and text under them fades as one, between alpha 0 and 1.
class MissionPanel : public engine::Component {
public:
    using FadeState = ::FadeState;

    engine::Event<FadeState> OnFadeComplete;

    /// Speeds are in alpha a second.
    void StartFadeIn(float speed);
    void StartFadeOut(float speed);
    void SetAlpha(float a);
    /// True as soon as one material has reached its end.
    bool IncrementAlpha(float alphaToAdd);

protected:
    void OnCreate() override;
    void OnFrame() override;

    bool IsFading() const { return m_FadeState != FadeState::None; }
    bool IsFadingOut() const { return m_FadeState == FadeState::FadeOut; }

private:
    virtual void OnFadedIn() = 0;
    virtual void OnFadedOut() = 0;
    /// Asked each frame once a fade has reached its end, which waits there until this allows it to finish.
    virtual bool MayFinishFade() const { return true; }

    std::vector<engine::Handle<engine::Renderer>> m_MeshRenderers;
    FadeState m_FadeState = FadeState::None;
    float m_FadeSpeed = 5.f;
    bool m_FadeAtEnd = false;  ///< The fade has reached its end and waits to finish.
};
