#include "frontend/hub/InventoryHUD_BG.h"

#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "player/PlayerShip.h"
#include "ui/dialogs/ConfirmationPrompt.h"

namespace {

template <class... Dialog>
bool IsAnyShowing() {
    return ((Dialog::mSelf && Dialog::mSelf->Owner().IsActive()) || ...);
}

}  // namespace

bool InventoryHUD_BG::IsDialogShowing() {
    return IsAnyShowing<ConfirmationPrompt>();
}

void InventoryHUD_BG::Show(MenuSource source) {
    Owner().SetActive(false);
    m_MenuSource = source;
    Toggle(true);
    AudioClip_OpenMenu();
}

void InventoryHUD_BG::Toggle(bool show) {
    CameraHelper::ToggleCameraForTag("MainCamera", !show);
    if (!show) OnUnpause();
    Owner().SetActive(show);
    PauseButton::mGamePaused = show;
}

void InventoryHUD_BG::OnUnpause() {
    if (m_MenuSource != MenuSource::Gameplay || !LevelManager::IsPlaying()) return;
    LevelManager::UpdateWeaponMods();
    if (PlayerShip::mSelf) PlayerShip::mSelf->ResumeGame();
}

void InventoryHUD_BG::AudioClip_OpenMenu() const {
    SharedCode::PlayClip(m_AudioClip_OpenMenu);
}

void InventoryHUD_BG::AudioClip_CloseMenu() const {
    SharedCode::PlayClip(m_AudioClip_CloseMenu);
}
