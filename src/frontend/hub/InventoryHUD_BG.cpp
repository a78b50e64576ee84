/*
 * Pauses the game behind a row of tabs and hands control back to wherever the hub was opened from.
 * Show stores the source, then Toggle switches the camera, the pause flag and the first tab;
 * OpenFirstTab and OnUnpause read that source, so it has to be set first. Tab changes go through
 * ToggleMenuForType, which clears the old screens, records the name in mLastSelectedScreen and
 * opens the new one. Done saves the profile on the way to the map or mission control, but not on
 * the way back into play.
 */
#include "frontend/hub/InventoryHUD_BG.h"

#include "core/SavingMessage.h"
#include "core/Sounds.h"
#include "core/camera/AutoRotate.h"
#include "core/camera/CameraHelper.h"
#include "core/shared/Formats.h"
#include "engine/scene/Description.h"
#include "frontend/hub/HelpDialog.h"
#include "frontend/hub/Screens.h"
#include "frontend/hub/SpecialWeaponOrderOverlay.h"
#include "frontend/hub/mission/MissionMenu.h"
#include "frontend/hub/settings/ControlsMenu.h"
#include "frontend/hub/settings/GraphicsType.h"
#include "frontend/hub/settings/OptionsMenu.h"
#include "frontend/map/MissionTreeHUD.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/panels/MissionControlBG.h"
#include "frontend/panels/TutorialMessages.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "frontend/title/SplashGUIMenus.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "online/addins/AddInPurchaseDialog.h"
#include "online/addins/AddIns.h"
#include "online/addins/AddInsManager.h"
#include "online/addins/AddInsOverlay.h"
#include "online/addins/AddInsSupportDialog.h"
#include "online/leaderboard/ScreenLeaderboard.h"
#include "online/members/LeaderBoardSignIn.h"
#include "player/PlayerShip.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "ui/buttons/HoldableButton.h"
#include "ui/dialogs/ConfirmationPrompt.h"
#include "ui/dialogs/EventCaption.h"

using namespace engine;
using ButtonType = InventoryButton::ButtonType;
using SharedCode::FormatWhole;

ENGINE_COMPONENT(InventoryHUD_BG);

namespace {

/// So that the touch that closed the hub does not steer the ship.
constexpr float kSecondsWithoutSteering = 1.f;

/// The scene's own may be listed later, and so not have been created yet.
template <class T>
void CreateIfMissing(const Object* prefab) {
    if (prefab && !T::mSelf && !FindFirst<T>()) Instantiate(*prefab);
}

// Switches on one tab and hides nothing. ToggleMenuForType clears the others first, and without
// that two tabs would lie over each other.
void OpenTab(ButtonType tab) {
    switch (tab) {
        case ButtonType::Mission: return SetScreensActive<MissionMenu>(true);
        case ButtonType::Graphics: return SetScreensActive<GraphicsType>(true);
        case ButtonType::Options: return SetScreensActive<OptionsMenu>(true);
        case ButtonType::Controls: return SetScreensActive<ControlsMenu>(true);
        case ButtonType::Skills:
            if (SkillTreeOverlay::mSelf) SkillTreeOverlay::mSelf->ShowShipSelection();
            return;
        case ButtonType::Addins:
            SetScreensActive<AddInsOverlay>(true);
            if (AddInsManager::mSelf) AddInsManager::mSelf->Initialize();
            return;
        case ButtonType::Leaderboard:
            if (ScreenLeaderboard::mSelf) ScreenLeaderboard::mSelf->Show();
            return;
    }
}

void SaveProfile() {
    SharedCode::AddIns::Save_ProfileUsed();
    if (SavingMessage::mSelf) SavingMessage::mSelf->Show(false);
}

void RecountHealthBlocks() {
    if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->UpdateBlocks();
}

void Unpause() {
    if (PauseButton::mSelf) PauseButton::mSelf->Toggle(false);
}

}  // namespace

void InventoryHUD_BG::Describe(Description<InventoryHUD_BG>& type) {
    type.Required("m_Done", &InventoryHUD_BG::m_Done);
    type.Required("m_AttributePoints", &InventoryHUD_BG::m_AttributePoints);
    type.Required("m_Shards", &InventoryHUD_BG::m_Shards);
    type.Required("m_GreenShards", &InventoryHUD_BG::m_GreenShards);
    type.Required("m_ConfirmationPrompt", &InventoryHUD_BG::m_ConfirmationPrompt);
    type.Field("m_PageSwitchSound", &InventoryHUD_BG::m_PageSwitchSound);
    type.Field("m_OpenMenuSound", &InventoryHUD_BG::m_OpenMenuSound);
    type.Field("m_CloseMenuSound", &InventoryHUD_BG::m_CloseMenuSound);
    type.Field("m_AddInsManagerPrefab", &InventoryHUD_BG::m_AddInsManagerPrefab);
    type.Field("m_SavingMessagePrefab", &InventoryHUD_BG::m_SavingMessagePrefab);
    type.Field("m_AutoRotate", &InventoryHUD_BG::m_AutoRotate);
}

void InventoryHUD_BG::OnCreate() {
    mSelf = this;
    m_Clickable3DObjects = Owner().GetAllInChildren<Clickable3DObject>();
    CreateIfMissing<AddInsManager>(m_AddInsManagerPrefab);
    CreateIfMissing<SavingMessage>(m_SavingMessagePrefab);
    m_Done->OnMouseUp.Add(this, &InventoryHUD_BG::m_Done_OnMouseUp);
}

void InventoryHUD_BG::OnStart() {
    // The buttons enter themselves in the array in their own OnCreate, so subscribing waits for
    // OnStart. Types without a button leave an empty handle.
    for (InventoryButton* button : InventoryButton::mInventoryButtons)
        if (button) button->OnMousePressed.Add(this, &InventoryHUD_BG::InventoryButton_OnMousePressed);
    SharedCode::AddIns::Load(true);
    UpdateAttributePointsCaption();
    // Swaps the authored handle for the one found in the scene. If there is none, the handle ends
    // up empty and Toggle leaves rotation alone.
    if (m_AutoRotate) m_AutoRotate = FindFirst<AutoRotate>();
}

void InventoryHUD_BG::OnFrame() {
    // The exchange yields the old value, so this closes the hub in the first frame only. A Show
    // before that frame would be undone by it.
    if (!std::exchange(m_Initialized, true)) Toggle(false);
}

bool InventoryHUD_BG::IsDialogShowing() {
    return IsAnyScreenActive<HelpDialog, AddInPurchaseDialog, AddInsSupportDialog, SpecialWeaponOrderOverlay,
                             SkillTreeTileDetails, ConfirmationPrompt, LeaderBoardSignIn>();
}

// Can be called at any time, as it does nothing without a hub or a player record. The green
// caption is set here and in UpdateShardsCaption, so either call refreshes it.
void InventoryHUD_BG::UpdateAttributePointsCaption() {
    const auto& player = LevelManager::mPlayerInfo;
    if (!mSelf || !player) return;
    mSelf->m_AttributePoints->SetText("x " + FormatWhole(SkillTreeRow::RemainingAttributePoints()));
    mSelf->m_GreenShards->SetText("x " + FormatWhole(player->m_CapacityPoints));
}

void InventoryHUD_BG::UpdateShardsCaption() {
    const auto& player = LevelManager::mPlayerInfo;
    if (!mSelf || !player) return;
    // With 12 shards and a goal of 50 this reads "x 12 / 50".
    mSelf->m_Shards->SetText("x " + FormatWhole(player->m_Shards) + " / " + FormatWhole(player->ShardGoalWithOffset()));
    mSelf->m_GreenShards->SetText("x " + FormatWhole(player->m_CapacityPoints));
}

void InventoryHUD_BG::Show(MenuSource source) {
    // Switching the object off first makes the switch-on in Toggle a real change even if the hub
    // was already active.
    Owner().SetActive(false);
    m_MenuSource = source;
    Toggle(true);
    AudioClip_OpenMenu();
}

void InventoryHUD_BG::Toggle(bool show) {
    UpdateAttributePointsCaption();
    UpdateShardsCaption();
    if (m_AutoRotate) m_AutoRotate->Owner().SetActive(!show);
    CameraHelper::ToggleCameraForTag("MainCamera", !show);
    if (show) {
        PauseButton::mGamePaused = true;
        Owner().SetActive(true);
        OpenFirstTab();
        HideScreens<EventCaption>();
    } else {
        // Runs while the hub is still active and the pause flag still set, so the weapon mods are
        // updated and the ship resumed before the flag clears.
        OnUnpause();
        Owner().SetActive(false);
        PauseButton::mGamePaused = false;
    }
}

void InventoryHUD_BG::OpenFirstTab() {
    // The stored name is turned back into a type. The initial "MENU" names no tab, so the first
    // opening falls back to Skills.
    if (m_MenuSource != MenuSource::MissionMap)
        return ToggleMenuForType(EnumFromName<ButtonType>(mLastSelectedScreen).value_or(ButtonType::Skills));
    // From the map there is no mission to show, so its button goes and Skills opens whatever tab
    // was used last.
    InventoryButton::HideExcludedButtons({ButtonType::Mission});
    ToggleMenuForType(ButtonType::Skills);
    SplashGUIMenus::SetState(SplashGUIMenus::MenuState::ShowInventory);
}

// Hiding comes first because the tab about to open is among those hidden; the other way round it
// would vanish again. Choosing the tab that is already open therefore closes and reopens it.
void InventoryHUD_BG::ToggleMenuForType(ButtonType buttonType) {
    HideTabsAndDialogs();
    mLastSelectedScreen = EnumName(buttonType);
    for (InventoryButton* button : InventoryButton::mInventoryButtons)
        if (button) button->m_HoldableButton->SetState(button->m_ButtonType == buttonType);
    OpenTab(buttonType);
}

void InventoryHUD_BG::HideTabsAndDialogs() {
    SetScreensActive<SkillTreeOverlay, MissionMenu, OptionsMenu, GraphicsType, ControlsMenu, AddInsOverlay>(false);
    HideScreens<HelpDialog, AddInPurchaseDialog, AddInsSupportDialog>();
    m_ConfirmationPrompt->Hide();
    HideScreens<ScreenLeaderboard, SpecialWeaponOrderOverlay>();
}

// Switching off remembers just the buttons that were enabled, and switching on restores just
// those. Of three buttons with one greyed out, two are remembered and the third stays grey.
// Switching off twice in a row adds to the list and loses nothing.
void InventoryHUD_BG::ToggleClickableButtons(bool enabled) {
    if (enabled) {
        // The list is emptied as it is taken, so a second switch-on finds nothing to do. Buttons
        // destroyed in the meantime are passed over.
        for (Clickable3DObject* button : std::exchange(m_SwitchedOff, {}))
            if (button) button->SetEnabled(true);
        return;
    }
    // Skill tiles, rows and ship buttons have no parent, but share the hub's layer.
    std::vector<Handle<Clickable3DObject>> buttons = m_Clickable3DObjects;
    for (Clickable3DObject* button : FindAll<Clickable3DObject>())
        if (button->Owner().Layer() == Owner().Layer()) buttons.push_back(button);
    for (Clickable3DObject* button : buttons) {
        // The hub's own children turn up in the layer search as well. On the second encounter such
        // a button is already disabled, so it is remembered once.
        if (!button || !button->IsEnabled()) continue;
        button->SetEnabled(false);
        m_SwitchedOff.push_back(button);
    }
}

// Acts only when the hub was opened over a mission that is still being played. Closing it over the
// map or before a mission leaves the weapon mods and the ship alone.
void InventoryHUD_BG::OnUnpause() {
    if (m_MenuSource != MenuSource::Gameplay || !LevelManager::IsPlaying()) return;
    LevelManager::UpdateWeaponMods();
    if (PlayerShip::mSelf) PlayerShip::mSelf->ResumeGame();
}

void InventoryHUD_BG::InventoryButton_OnMousePressed(InventoryButton& sender) {
    if (IsDialogShowing()) return;
    // Has to be compared before ToggleMenuForType overwrites the name. A press on the open tab
    // makes no sound.
    if (EnumName(sender.m_ButtonType) != mLastSelectedScreen) AudioClip_PageSwitch();
    ToggleMenuForType(sender.m_ButtonType);
}

void InventoryHUD_BG::m_Done_OnMouseUp() {
    // A tutorial message or a dialog over the hub has to be dealt with first; until then Done is
    // ignored.
    if (TutorialMessages::IsVisible() || IsDialogShowing()) return;
    switch (m_MenuSource) {
        case MenuSource::Gameplay: return ReturnToPlay();
        case MenuSource::Pregame: return ReturnToMissionControl();
        case MenuSource::MissionMap: return ReturnToMap();
    }
}

// Nothing is saved in the middle of a run.
void InventoryHUD_BG::ReturnToPlay() {
    // Set before Unpause, so the deadline already stands when play resumes. Leaving at second 40
    // ignores input until second 41.
    if (PlayerShip::mSelf) PlayerShip::mSelf->m_IgnoreInputUntil = Time::Now() + kSecondsWithoutSteering;
    RecountHealthBlocks();
    Unpause();
}

void InventoryHUD_BG::ReturnToMissionControl() {
    AudioClip_CloseMenu();
    // This way and ReturnToPlay leave through the pause button, whereas ReturnToMap calls Toggle
    // itself.
    Unpause();
    SaveProfile();
    RecountHealthBlocks();
    SetScreensActive<MissionControlBG>(true);
}

void InventoryHUD_BG::ReturnToMap() {
    AudioClip_CloseMenu();
    // OnUnpause, called from here, does nothing, because the source is the map.
    Toggle(false);
    SaveProfile();
    // Takes back the ShowInventory state that OpenFirstTab set.
    SplashGUIMenus::SetState(SplashGUIMenus::MenuState::MissionSelect);
    MissionTreeTileSpawner::ShowAllQuadrants(false);
    if (MissionTreeHUD::mSelf) MissionTreeHUD::mSelf->HoldOffTopButtons();
}

void InventoryHUD_BG::AudioClip_OpenMenu() const {
    SharedCode::PlayClip(m_OpenMenuSound);
}

void InventoryHUD_BG::AudioClip_CloseMenu() const {
    SharedCode::PlayClip(m_CloseMenuSound);
}

void InventoryHUD_BG::AudioClip_PageSwitch() const {
    SharedCode::PlayClip(m_PageSwitchSound);
}
