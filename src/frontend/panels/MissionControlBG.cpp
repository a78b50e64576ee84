#include "frontend/panels/MissionControlBG.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/panels/ShipSelectionHosts.h"
#include "mission/LevelManager.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(MissionControlBG);

void MissionControlBG::Describe(Description<MissionControlBG>& type) {
    type.Required("m_PlayButton", &MissionControlBG::m_PlayButton);
    type.Required("m_ConfigButton", &MissionControlBG::m_ConfigButton);
}

void MissionControlBG::OnCreate() {
    mSelf = this;
    MissionPanel::OnCreate();
    m_PlayButton->OnMouseUp.Add(this, &MissionControlBG::m_PlayButton_OnMouseUp);
    m_ConfigButton->OnMouseUp.Add(this, &MissionControlBG::m_ConfigButton_OnMouseUp);
    Hide();
}

// The viewer still switches the ship while the panel fades out, and play creates the one chosen last: it is read as
// soon as it is chosen, so that it is made ahead before play like the one that Play read.
void MissionControlBG::OnFrame() {
    if (IsFadingOut()) LevelManager::ReadShipTemplate();
    MissionPanel::OnFrame();
}

void MissionControlBG::Show() {
    Owner().SetActive(true);
    ToggleButtons(false);
    m_PlayButton->SetMaterial(false);
    m_ConfigButton->SetMaterial(false);
    StartFadeIn(2.5f);
}

void MissionControlBG::ToggleButtons(bool show) {
    m_PlayButton->Owner().SetActive(show);
    m_ConfigButton->Owner().SetActive(show);
}

void MissionControlBG::OnFadedIn() {
    ToggleButtons(true);
    ShipSelectionMissionControl::Show();
}

void MissionControlBG::OnFadedOut() {
    if (LevelManager* level = LevelManager::mSelf) {
        level->m_GameState = LevelManager::GameState::Playing;
        level->CreateLevelObjects();
    }
    Hide();
    ToggleButtons(false);
    ShipSelectionMissionControl::Hide();
}

// The ship and special weapons that Play reads are among what is made ahead.
bool MissionControlBG::MayFinishFade() const {
    return !Graphics::IsMakingAhead();
}

void MissionControlBG::m_PlayButton_OnMouseUp() {
    if (IsFading()) return;
    StartFadeOut(2.f);
    LevelManager::ReadShipTemplate();
    ShipSelectionMissionControl::DestroyShips();
    ShipSelectionDialog::DestroyShips();
}

// The hub activates the panel again when it closes.
void MissionControlBG::m_ConfigButton_OnMouseUp() {
    if (IsFading() || !InventoryHUD_BG::mSelf) return;
    InventoryHUD_BG::mSelf->Show(InventoryHUD_BG::MenuSource::Pregame);
    Hide();
}
