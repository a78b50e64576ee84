/*
 * Makes up to three boxes act as a radio group. A box enters itself in a shared static array when
 * it starts, and a click on one clears the entered boxes before it checks the clicked one.
 */
#include "ui/buttons/CheckBox.h"

#include <algorithm>

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CheckBox);

void CheckBox::Describe(Description<CheckBox>& type) {
    type.Needs<Clickable3DObject>();
    type.Needs<Renderer>();
    type.Required("m_MaterialUnchecked", &CheckBox::m_MaterialUnchecked);
    type.Required("m_MaterialChecked", &CheckBox::m_MaterialChecked);
    type.Field("m_Checked", &CheckBox::m_Checked);
}

void CheckBox::OnStart() {
    m_Clickable3DObject = Owner().Get<Clickable3DObject>();
    m_Clickable3DObject->OnMouseUp.Add(this, &CheckBox::m_Clickable3DObject_OnMouseUp);
    const auto free = std::ranges::find(mCheckBoxs, nullptr, &Handle<CheckBox>::Get);
    if (free != mCheckBoxs.end()) *free = this;
}

void CheckBox::SetChecked(bool bChecked) {
    m_Checked = bChecked;
    Owner().Get<Renderer>()->SetSharedMaterial(bChecked ? m_MaterialChecked : m_MaterialUnchecked);
}

void CheckBox::m_Clickable3DObject_OnMouseUp() {
    // A click on the checked box changes nothing, so a click cannot leave the group empty.
    if (m_Checked) return;
    for (CheckBox* box : mCheckBoxs)
        if (box) box->SetChecked(false);
    // Must follow the loop, which clears this box too if it is in the array.
    SetChecked(true);
}
