/*
 * Starts and stops text entry along with the panel, and leads back to the list on cancel. The
 * typed letters end up in m_TextMesh, which Profiles::Type fills.
 */
#include "core/saves/screens/InputScreen.h"

#include "core/saves/Profiles.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(InputScreen);

void InputScreen::Describe(Description<InputScreen>& type) {
    type.Required("m_ButtonOk", &InputScreen::m_ButtonOk);
    type.Required("m_ButtonCancel", &InputScreen::m_ButtonCancel);
    type.Required("m_TextInput", &InputScreen::m_TextInput);
    type.Required("m_TextMesh", &InputScreen::m_TextMesh);
}

void InputScreen::OnCreate() {
    mSelf = this;
    m_TextInput->OnMousePressed.Add(this, [] { Input::StartTextEntry(); });
    m_ButtonCancel->OnMousePressed.Add(this, [] {
        if (Profiles::mSelf) Profiles::mSelf->ShowList();
    });
}

void InputScreen::OnEnable() {
    // An on-screen keyboard waits for a press on the field.
    if (!Device::IsMobile()) Input::StartTextEntry();
}

// Stopped here and not in a button's handler, because the profile screen also hides the panel from
// ShowInput and HideAll.
void InputScreen::OnDisable() {
    Input::StopTextEntry();
}
