#pragma once

#include "core/saves/screens/DeletePrompt.h"

/// The question before the slot screen deletes a save game.
class DeleteSaveGameConfirmationPrompt : public DeletePrompt {
public:
    static void Describe(engine::Description<DeleteSaveGameConfirmationPrompt>& type);

    void Initialize(std::string ID, std::string_view caption);

    static inline engine::Handle<DeleteSaveGameConfirmationPrompt> mSelf;

private:
    void OnCreate() override;
    void OnAnswer(bool confirmed) override;

    std::string m_SelectedSaveGameID;
};
