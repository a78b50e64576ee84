/*
 * Leads back to the profile list on either answer: OnAnswer ignores which button was pressed and
 * has the profile screen show its list.
 */
#include "core/saves/screens/DeleteProfilePrompt.h"

#include "core/saves/Profiles.h"
#include "engine/scene/Description.h"

ENGINE_COMPONENT(DeleteProfilePrompt);

void DeleteProfilePrompt::Describe(engine::Description<DeleteProfilePrompt>& type) {
    type.Base<DeletePrompt>();
}

void DeleteProfilePrompt::OnCreate() {
    mSelf = this;
    DeletePrompt::OnCreate();
}

void DeleteProfilePrompt::OnAnswer(bool /*confirmed*/) {
    if (Profiles::mSelf) Profiles::mSelf->ShowList();
}
