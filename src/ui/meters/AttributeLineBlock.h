/*
 * Declares a block that shows one of four states through its material.
 */
#pragma once

#include <array>

#include "engine/render/Renderer.h"

/// One block of an AttributeLineBlockRow.
class AttributeLineBlock : public engine::Component {
public:
    enum class MaterialItem { Empty, Filled, Temp, Default };

    static void Describe(engine::Description<AttributeLineBlock>& type);

    void SetMaterial(MaterialItem item);
    MaterialItem State() const { return m_MaterialItem; }

    engine::Handle<engine::Renderer> m_ForeGroundMesh;

private:
    // Runs after creation and resets the block to Empty, so a state set before the start has to be
    // set again.
    void OnStart() override { SetMaterial(MaterialItem::Empty); }

    std::array<engine::Ref<engine::Material>, 4> m_Materials;  ///< By MaterialItem.
    MaterialItem m_MaterialItem = MaterialItem::Empty;
};
