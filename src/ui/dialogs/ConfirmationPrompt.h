/*
 * Adds a static handle to Prompt, so that callers can ask a question without a reference to it.
 */
#pragma once

#include "ui/dialogs/Prompt.h"

/// The scene's one general question.
class ConfirmationPrompt : public Prompt {
public:
    static void Describe(engine::Description<ConfirmationPrompt>& type);

    static inline engine::Handle<ConfirmationPrompt> mSelf;

private:
    void OnCreate() override;
};
