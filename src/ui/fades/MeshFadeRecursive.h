#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Event.h"
#include "ui/fades/FadeState.h"

/// The fader of panels and dialogs. It fades every mesh and text under its object, each between alpha 0 and the alpha
/// that it had when the fader took it over.
class MeshFadeRecursive : public engine::Component {
public:
    using FadeState = ::FadeState;
    using Renderers = std::vector<engine::Handle<engine::Renderer>>;

    static void Describe(engine::Description<MeshFadeRecursive>& type);

    /// Raised with the fade that has finished, once the state is None again.
    engine::Event<FadeState> OnFadeComplete;

    /// Speeds are in alpha a second.
    void StartFadeIn(float speed);
    void StartFadeOut(float speed);
    /// Jumps to the end of that fade; a running one goes on.
    void ForceState(FadeState state);
    void SetAlpha(float a);
    /// One step of a fade. True when every material has reached its end.
    bool IncrementAlpha(float alphaToAdd);
    void ResetCompleteFlags();

    /// Replaces the faded set, and takes the present alphas as the ceilings.
    void InitializeFromRenderers(const Renderers& renderers);
    Renderers FadeRenderers() const;

    FadeState CurrentState() const { return m_FadeState; }
    FadeState LastState() const { return m_LastFadeState; }
    bool FadeComplete() const;

    float m_FadeSpeed = 5.f;

private:
    struct Faded {
        engine::Handle<engine::Renderer> renderer;
        float maxAlpha;
        bool complete = false;
    };

    void OnCreate() override;
    void OnFrame() override;
    void Start(FadeState fade, float speed);

    bool m_ToggleButtonsExternally = false;  ///< Leaves out the meshes of buttons, for the screen to handle.

    std::vector<Faded> m_Faded;
    FadeState m_FadeState = FadeState::None;
    FadeState m_LastFadeState = FadeState::None;
};
