/*
 * Makes the prompt reachable through mSelf and leaves the rest to Prompt, whose OnCreate has to be
 * called here because this one overrides it.
 */
#include "frontend/title/DifficultyConfirmationPrompt.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(DifficultyConfirmationPrompt);

void DifficultyConfirmationPrompt::Describe(Description<DifficultyConfirmationPrompt>& type) {
    type.Base<Prompt>();
}

void DifficultyConfirmationPrompt::OnCreate() {
    mSelf = this;
    Prompt::OnCreate();
}
