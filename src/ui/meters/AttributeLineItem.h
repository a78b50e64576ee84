/*
 * Declares a segment that has a mesh for each state and raises an event when a click would add or
 * take back a point.
 */
#pragma once

#include <array>

#include "ui/buttons/Clickable3DObject.h"

/// One segment of an AttributeLine.
class AttributeLineItem : public engine::Component {
public:
    // The values index m_ForeGroundMeshes, so a new state needs a mesh at the same place.
    enum class MaterialItem { Empty, Available, Filled, Temp, Default };

    static void Describe(engine::Description<AttributeLineItem>& type);

    engine::Event<AttributeLineItem&> IncrementItem;  ///< An Available segment was clicked.
    engine::Event<AttributeLineItem&> DecrementItem;  ///< A Temp segment was clicked.

    void SetMaterial(MaterialItem item);
    MaterialItem State() const { return m_MaterialItem; }

    // Public because AttributeLine measures it on the prefab to space the segments.
    engine::Handle<engine::Renderer> m_Background;

private:
    void OnCreate() override;
    void m_Clickable3DObject_OnMouseUp();

    std::array<engine::Handle<engine::Renderer>, 5> m_ForeGroundMeshes;  ///< By MaterialItem.
    engine::Ref<engine::AudioClip> m_AudioClip_Increase;
    engine::Ref<engine::AudioClip> m_AudioClip_Decrease;

    MaterialItem m_MaterialItem = MaterialItem::Empty;
};
