/*
 * Advances one texture offset for each material of the renderer in every late frame and writes it
 * to the material. The offsets live here and start from m_InitialOffsets.
 */
#include "effects/backdrop/ScrollingUVs_Multi.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingUVs_Multi);

void ScrollingUVs_Multi::Describe(Description<ScrollingUVs_Multi>& type) {
    type.Needs<Renderer>();
    type.Field("uvAnimationRate", &ScrollingUVs_Multi::uvAnimationRate);
    type.Field("textureName", &ScrollingUVs_Multi::textureName);
    type.Field("m_InitialOffsets", &ScrollingUVs_Multi::m_InitialOffsets);
}

void ScrollingUVs_Multi::OnLateFrame() {
    Renderer& renderer = *Owner().Get<Renderer>();
    // The offsets stand still while the renderer is disabled and go on from there afterwards.
    if (!renderer.IsEnabled()) return;
    // Asked for each time, since the overlays can replace the materials after this was created.
    const auto& materials = renderer.OwnMaterials();
    // Keeps the offsets already reached; a longer material list gets new ones, a shorter one drops
    // the surplus.
    uvOffsets.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        uvOffsets[i] += uvAnimationRate * Time::Delta();
        materials[i]->SetTextureOffset(textureName, uvOffsets[i]);
    }
}
