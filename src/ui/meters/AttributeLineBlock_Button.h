/*
 * Declares a button whose look depends on two things, its type and whether it is on. The row that
 * creates it sets the type and the parent, then drives it through Toggle.
 */
#pragma once

#include <array>

#include "ui/buttons/Clickable3DObject.h"

class AnimateScale;
class AttributeLineBlockRow;
class AttributeLineItem;

/// The plus or the minus beside an AttributeLineBlockRow. It pulses while it is on.
class AttributeLineBlock_Button : public engine::Component {
public:
    enum class ButtonType { Add, Subtract };
    // The values index m_Materials, so the order here must match the order of the materials
    // assigned there.
    enum class MaterialItem { Add, Subtract, AddDisabled, SubtractDisabled };

    static void Describe(engine::Description<AttributeLineBlock_Button>& type);

    /// Never raised: a click only sounds.
    engine::Event<AttributeLineItem&> IncrementItem, DecrementItem;

    void SetMaterial(MaterialItem item);
    MaterialItem State() const { return m_MaterialIndex; }
    void Toggle(bool enabled);

    engine::Handle<engine::Renderer> m_ForeGroundMesh;
    ButtonType m_ButtonType = ButtonType::Add;
    engine::Handle<AttributeLineBlockRow> m_ParentRow;

private:
    void OnCreate() override;
    // Toggle reads m_ButtonType, so the type has to be set before the start. This also turns the
    // button on, whatever an earlier Toggle chose.
    void OnStart() override { Toggle(true); }
    void m_Clickable3DObject_OnMouseUp();

    std::array<engine::Ref<engine::Material>, 4> m_Materials;  ///< By MaterialItem.
    engine::Ref<engine::AudioClip> m_AudioClip_Increase;
    engine::Ref<engine::AudioClip> m_AudioClip_Decrease;

    engine::Handle<AnimateScale> m_AnimateScale;
    MaterialItem m_MaterialIndex = MaterialItem::Add;
};
