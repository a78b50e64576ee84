/*
 * Makes a Prompt reachable from anywhere through mSelf, which holds the instance created last.
 */
#include "ui/dialogs/ConfirmationPrompt.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ConfirmationPrompt);

void ConfirmationPrompt::Describe(Description<ConfirmationPrompt>& type) {
    type.Base<Prompt>();
}

void ConfirmationPrompt::OnCreate() {
    mSelf = this;
    // This override replaces the base's, so without this call the buttons would have no handlers.
    Prompt::OnCreate();
}
