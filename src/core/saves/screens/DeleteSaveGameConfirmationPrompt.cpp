/*
 * Remembers the id of the save in question from Initialize until OnAnswer, while the question
 * itself shows only the caption.
 */
#include "core/saves/screens/DeleteSaveGameConfirmationPrompt.h"

#include <utility>

#include "core/saves/SaveSlots.h"
#include "engine/scene/Description.h"

ENGINE_COMPONENT(DeleteSaveGameConfirmationPrompt);

void DeleteSaveGameConfirmationPrompt::Describe(engine::Description<DeleteSaveGameConfirmationPrompt>& type) {
    type.Base<DeletePrompt>();
}

void DeleteSaveGameConfirmationPrompt::OnCreate() {
    mSelf = this;
    DeletePrompt::OnCreate();
}

void DeleteSaveGameConfirmationPrompt::Initialize(std::string ID, std::string_view caption) {
    m_SelectedSaveGameID = std::move(ID);
    Ask(caption);
}

void DeleteSaveGameConfirmationPrompt::OnAnswer(bool confirmed) {
    const std::string id = std::exchange(m_SelectedSaveGameID, {});
    // The slot screen hid its slots before asking; both calls end in LoadSaveSlots, which shows
    // them again.
    if (SaveSlots* screen = SaveSlots::mSelf) confirmed ? screen->DeleteSaveSlot(id) : screen->LoadSaveSlots();
}
