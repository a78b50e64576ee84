/*
 * Latches a button down on a press. The press comes from the Clickable3DObject beside it, SetState
 * shows it in material and caption color, and then the button's own event tells the owner, who
 * calls SetState(false) to release it.
 */
#include "ui/buttons/HoldableButton.h"

#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"

using namespace engine;

ENGINE_COMPONENT(HoldableButton);

void HoldableButton::Describe(Description<HoldableButton>& type) {
    type.Needs<Clickable3DObject>();
    type.Field("m_Pressed", &HoldableButton::m_Pressed);
    type.Field("m_UpColor", &HoldableButton::m_UpColor);
    type.Field("m_PressedColor", &HoldableButton::m_PressedColor);
}

void HoldableButton::OnCreate() {
    m_Clickable3DObject = Owner().Get<Clickable3DObject>();
    m_Clickable3DObject->OnMousePressed.Add(this, &HoldableButton::m_Clickable3DObject_OnMousePressed);
    m_TextMesh = Owner().GetInChildren<TextMesh>();
    m_MeshRenderer = Owner().Get<Renderer>();
    // Stored just when there are both a pressed material and a renderer, so SetState need check
    // m_Up alone.
    if (m_Pressed && m_MeshRenderer) m_Up = m_MeshRenderer->SharedMaterial();
}

void HoldableButton::OnStart() {
    // Starts the button up; a state set before this is overwritten.
    SetState(false);
}

void HoldableButton::SetState(bool pressed) {
    m_IsPressed = pressed;
    if (m_Up) m_MeshRenderer->SetSharedMaterial(pressed ? m_Pressed : m_Up);
    if (m_TextMesh) m_TextMesh->SetColor(pressed ? m_PressedColor : m_UpColor);
}

void HoldableButton::m_Clickable3DObject_OnMousePressed() {
    if (InventoryHUD_BG::IsDialogShowing()) return;
    SetState(true);
    OnMousePressed.Raise(*this);
}
