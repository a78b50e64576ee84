#pragma once

#include <span>
#include <string>

#include "engine/resources/Resources.h"
#include "frontend/hub/InventoryButton.h"

namespace engine {
class AudioClip;
class TextMesh;
}  // namespace engine

class AutoRotate;
class Clickable3DObject;
class ConfirmationPrompt;

/// The hub: a row of tabs for the mission, the skills, the settings, the add-ins and the leaderboard, over the map or
/// over a mission. Where it was opened from decides which tab comes first and what Done does. It is authored with
/// everything active, so that every tab is created, and hides itself in its first frame.
class InventoryHUD_BG : public engine::Component {
public:
    enum class MenuSource { MissionMap, Pregame, Gameplay };

    static void Describe(engine::Description<InventoryHUD_BG>& type);

    /// Whether a modal dialog lies over the hub. One that the scene lacks counts as not showing.
    static bool IsDialogShowing();
    static void UpdateAttributePointsCaption();
    static void UpdateShardsCaption();
    /// The pages for the help dialog, in HelpPages.cpp. None for an unknown screen.
    static std::span<const std::string_view> GetHelpForScreen(std::string_view caption);

    void Show(MenuSource source);
    /// The game is paused, and the main camera off, for as long as the hub shows.
    void Toggle(bool show);
    void ToggleMenuForType(InventoryButton::ButtonType buttonType);
    /// Switching on again spares the buttons that a tab had greyed out.
    void ToggleClickableButtons(bool enabled);
    void OnUnpause();
    void UpdateGoldCaption() {}
    void ToggleHeaderButtons() {}

    void AudioClip_OpenMenu() const;
    void AudioClip_CloseMenu() const;
    void AudioClip_PageSwitch() const;

    static inline engine::Handle<InventoryHUD_BG> mSelf;
    /// The name of the tab that was last open. Any other text stands for none.
    static inline std::string mLastSelectedScreen = "MENU";

    MenuSource m_MenuSource = MenuSource::Gameplay;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OpenFirstTab();
    void HideTabsAndDialogs();
    void InventoryButton_OnMousePressed(InventoryButton& sender);
    void m_Done_OnMouseUp();
    void ReturnToPlay();
    void ReturnToMissionControl();
    void ReturnToMap();

    engine::Handle<Clickable3DObject> m_Done;
    engine::Handle<engine::TextMesh> m_AttributePoints;
    engine::Handle<engine::TextMesh> m_Shards;
    engine::Handle<engine::TextMesh> m_GreenShards;
    engine::Ref<engine::AudioClip> m_PageSwitchSound;
    engine::Ref<engine::AudioClip> m_OpenMenuSound;
    engine::Ref<engine::AudioClip> m_CloseMenuSound;
    engine::Handle<engine::Object> m_AddInsManagerPrefab;
    engine::Handle<engine::Object> m_SavingMessagePrefab;
    engine::Handle<AutoRotate> m_AutoRotate;  ///< Any in the data asks for the running one to be held while open.
    engine::Handle<ConfirmationPrompt> m_ConfirmationPrompt;

    std::vector<engine::Handle<Clickable3DObject>> m_Clickable3DObjects;
    std::vector<engine::Handle<Clickable3DObject>> m_SwitchedOff;
    bool m_Initialized = false;
};
