/*
 * Asks a question and reports the answer once. Show stores the asker's values and activates the
 * object, and either button leads to Respond, which raises the event, hides the prompt and drops
 * the values.
 */
#include "ui/dialogs/Prompt.h"

#include "engine/scene/Description.h"

using namespace engine;

void Prompt::Describe(Description<Prompt>& type) {
    type.Required("m_ButtonYes", &Prompt::m_ButtonYes);
    type.Required("m_ButtonCancel", &Prompt::m_ButtonCancel);
    type.Required("m_Caption", &Prompt::m_Caption);
}

void Prompt::OnCreate() {
    m_ButtonYes->OnMouseUp.Add(this, [this] { Respond(false); });
    m_ButtonCancel->OnMouseUp.Add(this, [this] { Respond(true); });
}

// Under a screen that was hidden at once, the first start comes only with the first question.
void Prompt::OnStart() {
    if (!m_WasShown) Hide();
}

void Prompt::Show(std::string_view message, std::any args, Component* source) {
    m_Caption->SetText(message);
    m_Args = std::move(args);
    m_Source = source;
    // Set before the activation, because OnStart may follow from it and would hide the question.
    m_WasShown = true;
    Owner().SetActive(true);
}

void Prompt::Reset() {
    m_Args.reset();
    m_Source = nullptr;
}

void Prompt::Respond(bool cancelled) {
    // Hiding and resetting come after the handlers, so a follow-up question on this prompt cannot
    // be shown from inside one.
    OnResponse.Raise(*this, cancelled);
    Hide();
    Reset();
}
