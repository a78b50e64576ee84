#pragma once

#include "core/saves/screens/DeletePrompt.h"

/// The question before the profile screen deletes a profile. The device keeps its one profile whatever the answer.
class DeleteProfilePrompt : public DeletePrompt {
public:
    static void Describe(engine::Description<DeleteProfilePrompt>& type);

    void Initialize(std::string_view profileToDelete) { Ask(profileToDelete); }

    static inline engine::Handle<DeleteProfilePrompt> mSelf;

private:
    void OnCreate() override;
    void OnAnswer(bool confirmed) override;
};
