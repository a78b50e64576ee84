/*
 * Switches a check box between two materials and, on a click, brings its siblings into line before
 * itself. SetChecked reports each change through OnCheckChanged but does not touch the siblings;
 * the click handler does that.
 */
#include "ui/buttons/Clickable3DCheckbox.h"

#include <algorithm>

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(Clickable3DCheckbox);

void Clickable3DCheckbox::Describe(Description<Clickable3DCheckbox>& type) {
    type.Needs<Clickable3DObject>();
    type.Needs<Renderer>();
    type.Required("m_MaterialUnchecked", &Clickable3DCheckbox::m_MaterialUnchecked);
    type.Required("m_MaterialChecked", &Clickable3DCheckbox::m_MaterialChecked);
    type.Field("m_Checked", &Clickable3DCheckbox::m_Checked);
    type.Field("m_Siblings", &Clickable3DCheckbox::m_Siblings);
}

void Clickable3DCheckbox::OnCreate() {
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, &Clickable3DCheckbox::m_Clickable3DObject_OnMouseUp);
}

void Clickable3DCheckbox::SetChecked(bool bChecked) {
    m_Checked = bChecked;
    Owner().Get<Renderer>()->SetSharedMaterial(bChecked ? m_MaterialChecked : m_MaterialUnchecked);
    OnCheckChanged.Raise(*this, bChecked);
}

void Clickable3DCheckbox::m_Clickable3DObject_OnMouseUp() {
    // Copied first, because listeners run by a sibling's SetChecked could change m_Checked before
    // the last line reads it.
    const bool wasChecked = m_Checked;
    const auto isOther = [this](const Clickable3DCheckbox* box) { return box && box != this; };
    // With two or more others, a checked box stays checked. With one, clicking the checked box
    // checks the other and clears this one.
    if (wasChecked && std::ranges::count_if(m_Siblings, isOther) > 1) return;
    for (Clickable3DCheckbox* sibling : m_Siblings)
        if (isOther(sibling)) sibling->SetChecked(wasChecked);
    SetChecked(!wasChecked);
}
