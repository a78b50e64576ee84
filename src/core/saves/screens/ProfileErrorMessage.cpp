/*
 * Shows a message in place of the profile screen's contents until Ok is pressed, then hides itself
 * and reopens the name entry.
 */
#include "core/saves/screens/ProfileErrorMessage.h"

#include "core/saves/Profiles.h"
#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DObject.h"

ENGINE_COMPONENT(ProfileErrorMessage);

void ProfileErrorMessage::Describe(engine::Description<ProfileErrorMessage>& type) {
    type.Required("m_ButtonOk", &ProfileErrorMessage::m_ButtonOk);
    type.Required("m_Caption", &ProfileErrorMessage::m_Caption);
}

void ProfileErrorMessage::OnCreate() {
    mSelf = this;
    m_ButtonOk->OnMousePressed.Add(this, [this] {
        Owner().SetActive(false);
        // ShowInput also clears the entry, so the name has to be typed anew.
        if (Profiles::mSelf) Profiles::mSelf->ShowInput(true);
    });
}

void ProfileErrorMessage::Initialize(std::string_view errorMessage) {
    Owner().SetActive(true);
    m_Caption->SetText(errorMessage);
}
