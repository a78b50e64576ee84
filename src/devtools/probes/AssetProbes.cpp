/*
 * Small independent probes that release, replace or count loaded assets. Two act once, at creation
 * or at start, while the third asks for fresh counts each time its GUI is drawn.
 */
#include "devtools/probes/AssetProbes.h"

#include "core/shared/DebugAids.h"
#include "core/shared/Text.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(UnloadAssetTest);
ENGINE_COMPONENT(AssetTest);
ENGINE_COMPONENT(AssetDebugger);

void UnloadAssetTest::Describe(Description<UnloadAssetTest>& type) {
    type.Required("m_target", &UnloadAssetTest::m_target);
}

void UnloadAssetTest::OnCreate() {
    // The texture comes from the shared material, so other users of that material are affected
    // too. A material without a texture is left alone.
    if (const Ref<Texture> texture = m_target->SharedMaterial()->GetTexture()) texture->ReleasePixels();
}

void AssetTest::Describe(Description<AssetTest>& type) {
    type.Needs<Renderer>();
}

void AssetTest::OnStart() {
    Owner().Get<Renderer>()->SetSharedMaterial(Resources::Load<Material>("Test"));
}

void AssetDebugger::OnCreate() {
    Resources::ReleaseUnused();
    m_Style.alignment = TextAnchor::MiddleLeft;
}

void AssetDebugger::OnGui() {
    const std::string counts = SharedCode::CountLoadedResources();
    Rect place{8.f, 4.f, 300.f, 22.f};
    for (std::string_view line : SharedCode::Split(counts, '\n')) {
        Gui::Label(place, line, m_Style);
        // Moves down one row: the lines start at y = 4, 26, 48 and so on.
        place.y += place.height;
    }
}
