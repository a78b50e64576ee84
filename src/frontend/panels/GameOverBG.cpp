/*
 * Runs a panel that offers a restart, the last checkpoint or the exit. Show starts its fade-in
 * with the buttons hidden, and OnFadedIn brings them up. Each button handler ignores clicks during
 * a fade, starts its own transition and then hides the panel, which also lifts a pause that is
 * still on.
 */
#include "frontend/panels/GameOverBG.h"

#include "core/ScreenFade.h"
#include "core/Sounds.h"
#include "core/records/CheckPoint.h"
#include "engine/scene/Description.h"
#include "frontend/hub/mission/MissionMenu.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/text/ScrollingText.h"

using namespace engine;

ENGINE_COMPONENT(GameOverBG);

namespace {

/// An empty scene name only covers the screen.
void FadeOutWithCaption(const char* scene, std::string_view caption) {
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut(scene, 0.4f, 2.f);
    // The caption gets the same delay that the checkpoint button waits before it loads.
    if (ScrollingText* text = ScrollingTextManager::GetAvailableScrollingText())
        text->ShowScrolling(caption, {}, {}, MissionMenu::mCheckpointLoadDelay, ScrollingText::MaterialColor::Red);
}

}  // namespace

void GameOverBG::Describe(Description<GameOverBG>& type) {
    type.Required("m_RestartButton", &GameOverBG::m_RestartButton);
    type.Required("m_CheckpointButton", &GameOverBG::m_CheckpointButton);
    type.Required("m_ExitButton", &GameOverBG::m_ExitButton);
    type.Field("m_ShowClip", &GameOverBG::m_ShowClip);
    type.Method("LoadCheckpoint", &GameOverBG::LoadCheckpoint);
}

void GameOverBG::OnStart() {
    mSelf = this;
    m_RestartButton->OnMouseUp.Add(this, &GameOverBG::m_RestartButton_OnMouseUp);
    m_CheckpointButton->OnMouseUp.Add(this, &GameOverBG::m_CheckpointButton_OnMouseUp);
    m_ExitButton->OnMouseUp.Add(this, &GameOverBG::m_ExitButton_OnMouseUp);
}

void GameOverBG::OnFrame() {
    // Hides the panel on its first frame, unless Show came earlier and set the flag; without that,
    // a panel just shown would vanish at once.
    if (!std::exchange(m_Initialized, true)) Hide();
    MissionPanel::OnFrame();
}

void GameOverBG::Show() {
    m_Initialized = true;
    Owner().SetActive(true);
    ToggleButtons(false);
    for (Clickable3DObject* button : {m_RestartButton, m_CheckpointButton, m_ExitButton}) button->SetMaterial(false);
    UpdateCheckpointButton();
    StartFadeIn(1.f);
    SharedCode::PlayClip(m_ShowClip);
}

void GameOverBG::Hide() {
    Owner().SetActive(false);
    if (PauseButton::mGamePaused && PauseButton::mSelf) PauseButton::mSelf->Toggle(false);
}

void GameOverBG::ToggleButtons(bool show) {
    for (Clickable3DObject* button : {m_RestartButton, m_CheckpointButton, m_ExitButton})
        button->Owner().SetActive(show);
}

void GameOverBG::OnFadedIn() {
    ToggleButtons(true);
    // Checked again, so that a checkpoint added or removed during the fade is taken into account.
    UpdateCheckpointButton();
}

void GameOverBG::UpdateCheckpointButton() {
    // A missing LevelManager counts as having no checkpoint, and the button stays visible but
    // disabled.
    const bool hasCheckpoint = LevelManager::mSelf && !LevelManager::mSelf->m_CheckPoints.empty();
    m_CheckpointButton->SetEnabled(hasCheckpoint);
    m_CheckpointButton->ToggleDisabledMaterial(!hasCheckpoint);
}

void GameOverBG::m_RestartButton_OnMouseUp() {
    if (IsFading()) return;
    FadeOutWithCaption("GlobalMission", "RESTARTING MISSION");
    Hide();
}

void GameOverBG::m_CheckpointButton_OnMouseUp() {
    if (IsFading()) return;
    FadeOutWithCaption("", "LOADING CHECKPOINT");
    // The method is named by a string, which must match the one registered in Describe. The wait
    // lets the screen be covered first, and the call has to arrive although Hide deactivates this
    // object right away.
    Invoke("LoadCheckpoint", MissionMenu::mCheckpointLoadDelay);
    Hide();
}

void GameOverBG::LoadCheckpoint() {
    MissionMenu::FadeInAtCheckpoint();
}

void GameOverBG::m_ExitButton_OnMouseUp() {
    if (IsFading()) return;
    LevelManager::ExitMission();
    Hide();
}
