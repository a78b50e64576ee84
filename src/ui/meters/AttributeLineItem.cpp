/*
 * Shows a segment's state by enabling one of its meshes and turns clicks into events. Only Temp
 * and Available segments react to a click; the segment does not change its own state then, but
 * leaves that to whoever handles the event.
 */
#include "ui/meters/AttributeLineItem.h"

#include "core/Sounds.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AttributeLineItem);

void AttributeLineItem::Describe(Description<AttributeLineItem>& type) {
    type.Required("m_ForeGroundMeshes", &AttributeLineItem::m_ForeGroundMeshes);
    type.Required("m_Background", &AttributeLineItem::m_Background);
    type.Field("m_AudioClip_Increase", &AttributeLineItem::m_AudioClip_Increase);
    type.Field("m_AudioClip_Decrease", &AttributeLineItem::m_AudioClip_Decrease);
}

void AttributeLineItem::OnCreate() {
    if (Clickable3DObject* button = Owner().GetInChildren<Clickable3DObject>())
        button->OnMouseUp.Add(this, &AttributeLineItem::m_Clickable3DObject_OnMouseUp);
    // Applies the starting state, so that the meshes agree with m_MaterialItem from the beginning.
    SetMaterial(m_MaterialItem);
}

void AttributeLineItem::SetMaterial(MaterialItem item) {
    m_MaterialItem = item;
    // Every mesh but the chosen one goes off; a state without a mesh shows no foreground.
    for (std::size_t i = 0; i < m_ForeGroundMeshes.size(); ++i)
        if (m_ForeGroundMeshes[i]) m_ForeGroundMeshes[i]->SetEnabled(i == Index(item));
}

void AttributeLineItem::m_Clickable3DObject_OnMouseUp() {
    if (m_MaterialItem == MaterialItem::Temp) {
        // The else below keeps a click to one event, even if the handler makes this segment
        // Available.
        DecrementItem.Raise(*this);
        SharedCode::PlayClip(m_AudioClip_Decrease);
    } else if (m_MaterialItem == MaterialItem::Available) {
        IncrementItem.Raise(*this);
        SharedCode::PlayClip(m_AudioClip_Increase);
    }
}
