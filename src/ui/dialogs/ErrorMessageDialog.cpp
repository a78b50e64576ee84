/*
 * Shows an error text until OK is pressed: Show activates the object and sets the caption, and the
 * button's handler deactivates it. A second message replaces the first.
 */
#include "ui/dialogs/ErrorMessageDialog.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ErrorMessageDialog);

void ErrorMessageDialog::Describe(Description<ErrorMessageDialog>& type) {
    type.Required("m_ButtonOk", &ErrorMessageDialog::m_ButtonOk);
    type.Required("m_Caption", &ErrorMessageDialog::m_Caption);
}

void ErrorMessageDialog::OnCreate() {
    m_ButtonOk->OnMousePressed.Add(this, [this] { Owner().SetActive(false); });
}

void ErrorMessageDialog::Show(std::string_view errorMessage) {
    Owner().SetActive(true);
    m_Caption->SetText(errorMessage);
}
