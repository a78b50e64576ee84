/*
 * Adds up a texture offset over time and writes it to one material of the renderer in the late
 * frame.
 */
#include "ui/animators/ScrollingUVs.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingUVs);

void ScrollingUVs::Describe(Description<ScrollingUVs>& type) {
    type.Needs<Renderer>();
    type.Field("materialIndex", &ScrollingUVs::materialIndex);
    type.Field("uvAnimationRate", &ScrollingUVs::uvAnimationRate);
    type.Field("textureName", &ScrollingUVs::textureName);
}

void ScrollingUVs::OnCreate() {
    m_Renderer = Owner().Get<Renderer>();
}

void ScrollingUVs::OnLateFrame() {
    // A disabled renderer holds the offset, so the scroll resumes where it stopped.
    if (!m_Renderer || !m_Renderer->IsEnabled()) return;
    uvOffset += uvAnimationRate * Time::Delta();
    const auto& materials = m_Renderer->SharedMaterials();
    // An index outside the list writes nothing.
    if (materialIndex >= 0 && materialIndex < std::ssize(materials))
        materials[materialIndex]->SetTextureOffset(textureName, uvOffset);
}
