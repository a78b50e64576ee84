/*
 * Shows a plus or minus button as on or off and plays a sound when it is clicked. Toggle picks the
 * material from the button's type and the wanted state, and that material's index then serves as
 * the state itself: the click handler looks at it to choose the sound. The scale animation is
 * optional and runs only while the button is on.
 */
#include "ui/meters/AttributeLineBlock_Button.h"

#include "core/Sounds.h"
#include "engine/scene/Description.h"
#include "ui/animators/AnimateScale.h"

using namespace engine;

ENGINE_COMPONENT(AttributeLineBlock_Button);

void AttributeLineBlock_Button::Describe(Description<AttributeLineBlock_Button>& type) {
    type.Required("m_Materials", &AttributeLineBlock_Button::m_Materials);
    type.Required("m_ForeGroundMesh", &AttributeLineBlock_Button::m_ForeGroundMesh);
    type.Field("m_AudioClip_Increase", &AttributeLineBlock_Button::m_AudioClip_Increase);
    type.Field("m_AudioClip_Decrease", &AttributeLineBlock_Button::m_AudioClip_Decrease);
}

void AttributeLineBlock_Button::OnCreate() {
    m_AnimateScale = Owner().GetInChildren<AnimateScale>();
    if (Clickable3DObject* button = Owner().GetInChildren<Clickable3DObject>())
        button->OnMouseUp.Add(this, &AttributeLineBlock_Button::m_Clickable3DObject_OnMouseUp);
}

void AttributeLineBlock_Button::SetMaterial(MaterialItem item) {
    m_MaterialIndex = item;
    m_ForeGroundMesh->SetSharedMaterial(m_Materials[Index(item)]);
}

void AttributeLineBlock_Button::Toggle(bool enabled) {
    if (m_ButtonType == ButtonType::Add) {
        SetMaterial(enabled ? MaterialItem::Add : MaterialItem::AddDisabled);
    } else {
        SetMaterial(enabled ? MaterialItem::Subtract : MaterialItem::SubtractDisabled);
    }
    if (!m_AnimateScale) return;
    m_AnimateScale->SetEnabled(enabled);
    // Disabling the animation could leave the button at a size halfway through a pulse, so the
    // scale is put back as well.
    if (!enabled) m_AnimateScale->ScaleToDefault();
}

void AttributeLineBlock_Button::m_Clickable3DObject_OnMouseUp() {
    // The two disabled states match neither test, so a click on a button that is off stays silent.
    if (m_MaterialIndex == MaterialItem::Add) SharedCode::PlayClip(m_AudioClip_Increase);
    if (m_MaterialIndex == MaterialItem::Subtract) SharedCode::PlayClip(m_AudioClip_Decrease);
}
