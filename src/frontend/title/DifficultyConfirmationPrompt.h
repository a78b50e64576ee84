#pragma once

#include "ui/dialogs/Prompt.h"

/// Asks before the difficulty of a save game is changed.
class DifficultyConfirmationPrompt : public Prompt {
public:
    static void Describe(engine::Description<DifficultyConfirmationPrompt>& type);

    static inline engine::Handle<DifficultyConfirmationPrompt> mSelf;

private:
    void OnCreate() override;
};
