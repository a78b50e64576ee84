/*
 * Connects the two answers of the exit question: confirming leaves the mission, aborting switches
 * the pause off through the pause button. The object deactivates itself once it is set up and
 * reachable through mSelf.
 */
#include "frontend/title/ExitPrompt.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(ExitPrompt);

void ExitPrompt::Describe(Description<ExitPrompt>& type) {
    type.Required("m_Confirm", &ExitPrompt::m_Confirm);
    type.Required("m_Abort", &ExitPrompt::m_Abort);
}

void ExitPrompt::OnStart() {
    mSelf = this;
    m_Confirm->OnMousePressed.Add(this, &LevelManager::ExitMission);
    m_Abort->OnMousePressed.Add(this, [] {
        if (PauseButton::mSelf) PauseButton::mSelf->Toggle(false);
    });
    Owner().SetActive(false);
}
