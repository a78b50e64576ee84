#pragma once

#include <string>

#include "core/saves/Difficulty.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Shapes.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Component.h"

/// The menus of the title scene, and its state: the splash picture, the save slots, and what lies over the map.
///
/// SplashGUIMenus.cpp has the state and the work on saves; SplashGUIMenusPages.cpp draws the pages.
class SplashGUIMenus : public engine::Component {
public:
    enum class MenuState {
        Splash,
        SavedGames,
        SaveSelected,
        DifficultySelection,
        DeleteConfirmationPrompt,
        MissionSelect,
        ShowInventory,
        Loading
    };

    static constexpr int maxSlots = 4;

    static inline engine::Handle<SplashGUIMenus> mSelf;

    static void Describe(engine::Description<SplashGUIMenus>& type);

    /// A page or a dialog lies over the map.
    static bool IgnoreInput();
    /// The map shows, and nothing lies over it.
    static bool IsMapInUse() { return mSelf && mSelf->m_MenuState == MenuState::MissionSelect && !IgnoreInput(); }
    /// Does nothing outside the title scene.
    static void SetState(MenuState state);
    static std::string_view GetHelpPage();
    /// The two columns of a save's statistics. False, with both empty, for no save.
    static bool GetSaveGameDetails(const engine::XmlNode& saveGameNode, std::string& detailsLeft,
                                   std::string& detailsRight);

    /// Reads the profile again.
    void LoadProfile();
    void CreateNewSave(Difficulty difficulty);
    void DeleteSaveSlot(const engine::XmlNode& saveGameToDelete);
    /// Opens the save's map. A save that is no longer stored leads back to the list.
    void LoadSave(const engine::XmlNode& gameToLoad);
    /// 0 when no save has that id.
    int GetSaveSlotIndexForID(std::string_view gameID) const;
    void ToggleMissionSelectObjects(bool show);

    MenuState m_MenuState = MenuState::Splash;
    bool m_ShowHelp = false;
    bool m_ShowSignOut = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    void mSelf_OnFadeComplete();
    void mSelf_OnDifficultySelected(Difficulty selectedDifficulty, bool createNew);
    void mSelf_OnDifficultySelectionCancelled(MenuState previousState);
    /// Null for an empty row.
    engine::XmlNode SaveInRow(int row) const;
    void OpenSelectedRow();
    void ReturnToList();

    void DrawVersion() const;
    void DrawSplash();
    void DrawSavedGames();
    void DrawSaveSelected();
    void DrawDeletePrompt();
    void DrawMissionSelect();
    void DrawHelp();
    void DrawSignOutPrompt();
    /// `top` and `left` are shares of the layout.
    void DrawHeading(float top, std::string_view text) const;
    engine::Rect DrawDialog(std::string_view heading) const;
    void DrawQuestion(std::string_view heading, std::string_view question) const;
    bool DialogButton(float left, std::string_view caption, const engine::GuiStyle& style) const;
    bool LeftAnswer(std::string_view caption) const;
    bool RightAnswer(std::string_view caption) const;
    void PlayAudio_TransitionClip_Forward() const;
    void PlayAudio_TransitionClip_Back() const;

    engine::Ref<engine::AudioClip> m_TransitionClip_Forward;
    engine::Ref<engine::AudioClip> m_TransitionClip_Back;
    engine::Ref<engine::Texture> m_SplashLogo;
    engine::Ref<engine::Texture> m_SplashTapMessage;
    engine::Handle<engine::Object> m_DifficultySelectionBarPrefab;

    engine::GuiStyle m_CopyrightStyle;
    engine::GuiStyle m_ClickArea;
    engine::GuiStyle m_VersionStyle;
    engine::GuiStyle m_SlotHeadingStyle;
    engine::GuiStyle m_SaveSlotStyle;
    engine::GuiStyle m_MainActionStyle;  ///< For a row that holds a save, and for Load.
    engine::GuiStyle m_SaveSelectedBoxStyle;
    engine::GuiStyle m_SaveSelectedBoxContentStyle;
    engine::GuiStyle m_HelpStyle;

    // Shares of the layout.
    engine::Vec2 m_LogoOffset;
    engine::Vec2 m_LogoScale{1.f, 1.f};
    engine::Vec2 m_SplashTapMessageOffset;
    engine::Vec2 m_SplashTapMessageScale{1.f, 1.f};
    engine::Vec2 m_SaveSlotInitialOffset;
    engine::Vec2 m_SaveSlotScale{0.5f, 0.1f};
    engine::Vec2 m_SaveSelectedBoxScale{0.5f, 0.5f};
    engine::Vec2 m_SaveSelectedButtonScale{0.2f, 0.1f};
    engine::Vec2 m_HelpButtonScale{0.25f, 0.1f};

    engine::XmlNode m_ProfileNode;
    bool m_ProfileReloaded = false;
    int m_SelectedSaveIndex = -1;
    std::string m_detailsLeft;
    std::string m_detailsRight;
    std::string m_SaveHeading;
};
