/*
 * Shows one caption at a given place and lets TextMeshFade take it away. ShowMessage activates the
 * object, wraps the text and starts the fade. The end of the fade deactivates the object, and that
 * inactive state is what the message manager looks for in a free caption.
 */
#include "minigame/IsoMiniGame_FadingMessage.h"

#include "core/shared/Text.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_FadingMessage);

void IsoMiniGame_FadingMessage::Describe(Description<IsoMiniGame_FadingMessage>& type) {
    type.Needs<TextMeshFade>();
}

void IsoMiniGame_FadingMessage::OnCreate() {
    m_TextMeshFade = Owner().Get<TextMeshFade>();
    m_TextMeshFade->OnFadeComplete.Add(this, [this] { Owner().SetActive(false); });
}

std::string IsoMiniGame_FadingMessage::FormatCaption(std::string_view caption) {
    return SharedCode::FormatCaption(caption, limit);
}

void IsoMiniGame_FadingMessage::ShowMessage(Vec3 position, std::string_view caption) {
    Owner().SetActive(true);
    Owner().SetPosition(position);
    m_TextMeshFade->m_TextMesh->SetText(FormatCaption(caption));
    m_TextMeshFade->StartFadeOut(0.3f);
}
