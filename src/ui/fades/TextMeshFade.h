/*
 * Passes the end of a SingleFade on as an event that also carries the fader, so one handler can
 * serve several texts.
 */
#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/Event.h"
#include "ui/fades/SingleFade.h"

/// Fades one text.
class TextMeshFade : public SingleFade {
public:
    static void Describe(engine::Description<TextMeshFade>& type);

    engine::Event<TextMeshFade&, FadeState> OnFadeComplete;

    engine::Handle<engine::TextMesh> m_TextMesh;

private:
    void OnCreate() override;
    void Complete(FadeState fade) override { OnFadeComplete.Raise(*this, fade); }
};
