/*
 * Shows a question with a name in it and reports the pressed button to the derived prompt through
 * OnAnswer. Ask makes it visible, and either button hides it again.
 */
#include "core/saves/screens/DeletePrompt.h"

#include <fmt/core.h>

#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

void DeletePrompt::Describe(Description<DeletePrompt>& type) {
    type.Required("m_ButtonYes", &DeletePrompt::m_ButtonYes);
    type.Required("m_ButtonCancel", &DeletePrompt::m_ButtonCancel);
    type.Required("m_Caption", &DeletePrompt::m_Caption);
}

void DeletePrompt::OnCreate() {
    const auto answer = [this](Clickable3DObject& button, int) {
        // OnAnswer may bring the screen behind it back, so the prompt goes first.
        Owner().SetActive(false);
        OnAnswer(&button == m_ButtonYes);
    };
    m_ButtonYes->OnMousePressed.Add(this, answer);
    m_ButtonCancel->OnMousePressed.Add(this, answer);
}

void DeletePrompt::Ask(std::string_view name) {
    m_Caption->SetText(fmt::format("Are you sure you want to delete \"{}\"?\nThis process cannot be undone!", name));
    Owner().SetActive(true);
}
