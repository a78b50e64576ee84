/*
 * Registers the text version of SingleFade and looks up its TextMesh once, at creation.
 */
#include "ui/fades/TextMeshFade.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(TextMeshFade);

void TextMeshFade::Describe(Description<TextMeshFade>& type) {
    type.Base<SingleFade>();
    type.Needs<TextMesh>();
}

void TextMeshFade::OnCreate() {
    m_TextMesh = Owner().Get<TextMesh>();
}
