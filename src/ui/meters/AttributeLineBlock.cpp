/*
 * Shows a block's state by swapping the shared material of its mesh, with the state's enum value
 * as the index into m_Materials.
 */
#include "ui/meters/AttributeLineBlock.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AttributeLineBlock);

void AttributeLineBlock::Describe(Description<AttributeLineBlock>& type) {
    type.Required("m_Materials", &AttributeLineBlock::m_Materials);
    type.Required("m_ForeGroundMesh", &AttributeLineBlock::m_ForeGroundMesh);
}

void AttributeLineBlock::SetMaterial(MaterialItem item) {
    m_MaterialItem = item;
    m_ForeGroundMesh->SetSharedMaterial(m_Materials[Index(item)]);
}
