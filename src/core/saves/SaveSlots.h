#pragma once

#include <string>
#include <vector>

#include "core/saves/Difficulty.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Component.h"

class Clickable3DObject;
class HoldableButton;
class TypingText;

namespace engine {
class TextMesh;
}

/// Knows which save game is in use, and creates, finds and deletes save games in the profile. The component
/// (screens/SaveSlotsScreen.cpp) is a screen of slots on which the player does the same.
class SaveSlots : public engine::Component {
public:
    using Difficulty = ::Difficulty;

    static constexpr std::string_view SaveGameKey = "SaveGame";

    static inline std::string mCurrentSaveGameID;
    static inline Difficulty mCurrentDifficulty = Difficulty::Easy;
    static inline Difficulty mMaxAccessibleDifficulty = Difficulty::Easy;

    /// "Casual", "Challenging", "Hard" or "Insane".
    static std::string GetDescriptionForDifficulty(Difficulty difficulty);
    /// These two give Length for an unknown text.
    static Difficulty GetDifficultyForDescription(std::string_view description);
    static Difficulty ParseDifficultyEnum(std::string_view difficulty);

    /// Each is null when there is no such save game.
    static engine::XmlNode GetSaveGameNodeForID(std::string_view ID);
    static engine::XmlNode GetSaveGameNodeForButtonIndex(int itemIndex);
    static engine::XmlNode GetCurrentSaveGameNode() { return GetSaveGameNodeForID(mCurrentSaveGameID); }
    static std::vector<std::string> GetAllSaveGameIDsForProfile();
    static int NextGlobalIdentity();

    /// Appends a save game with an id and a caption number of its own, then stores and uploads the document.
    static void CreateSaveGame(Difficulty difficulty);
    /// Removes the save game, and gives back the add-ins that it used.
    static void DeleteSaveGame(std::string_view ID);
    /// Makes it the save game in use.
    static void SelectSaveGame(const engine::XmlNode& saveGameNode);
    /// Easy when the save game names none that is known.
    static Difficulty GetSaveGameDifficulty(const engine::XmlNode& saveGameNode);
    /// "Save 3".
    static std::string GetSaveGameCaption(const engine::XmlNode& saveGameNode);
    /// "01:02:03"; a time below 0, or not finite, is 00:00:00.
    static std::string FormatPlayTime(float seconds);

    static void Describe(engine::Description<SaveSlots>& type);

    void Initialize();
    void LoadSaveSlots();
    void CreateNewSave(Difficulty difficulty);
    void DeleteSaveSlot(const std::string& ID);
    void LoadSave(int itemIndex);
    Difficulty GetDifficultyFromSelectedSlot() const;
    /// Fills the two columns of the details box.
    void GetSaveGameDetails(const engine::XmlNode& saveGameNode);
    void ShowDifficulty(bool show);
    void ShowDeleteConfirmationPrompt(const std::string& ID, const std::string& caption);
    void UpdateLeaderboardStatus();
    bool IgnoreInput() const;

    static inline engine::Handle<SaveSlots> mSelf;

private:
    void OnCreate() override;
    void OnStart() override;

    void SaveSlot_OnMousePressed(int slot);
    void m_ButtonLoad_OnMouseUp();
    void m_ButtonDelete_OnMouseUp();
    void m_ButtonChangeDifficulty_OnMouseUp();
    void mSelf_OnDifficultySelected(Difficulty selectedDifficulty, bool createNew);
    void ShowSlotActions(bool show);
    void PressOnly(int slot);
    const std::string& SlotCaption(int slot) const;

    std::vector<engine::Handle<HoldableButton>> m_SaveSlots;
    engine::Handle<engine::TextMesh> m_Heading;
    engine::Handle<engine::TextMesh> m_Version;
    engine::Handle<engine::TextMesh> m_IID;
    engine::Handle<engine::TextMesh> m_SignInStatus;
    engine::Handle<TypingText> m_DetailsHeading;
    engine::Handle<engine::TextMesh> m_DetailsLeft;
    engine::Handle<engine::TextMesh> m_DetailsRight;
    engine::Handle<engine::Object> m_DetailsBox;
    engine::Handle<Clickable3DObject> m_ButtonDelete;
    engine::Handle<Clickable3DObject> m_ButtonLoad;
    engine::Handle<Clickable3DObject> m_ButtonChangeDifficulty;
    engine::Handle<engine::Object> m_SignInDialogPrefab;

    int m_SelectedSlotIndex = -1;
    bool m_ShowDifficulties = false;
    std::string m_NotSignInCaption;
    float m_InputDelayDuration = 1.f;
};
