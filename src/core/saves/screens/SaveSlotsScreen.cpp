/*
 * Runs the screen of save slots: a press selects a slot, and the buttons then load, delete or
 * change the difficulty of its save. m_SelectedSlotIndex counts saves in document order, with -1
 * for none, and LoadSaveSlots rebuilds the display from it and a fresh read of the profile. A
 * press on an empty slot opens the difficulty bar, whose answer comes back through
 * mSelf_OnDifficultySelected. The delete prompt answers through DeleteSaveSlot or LoadSaveSlots,
 * and both bring the hidden slots back.
 */
#include <fmt/core.h>

#include "core/AppGlobal.h"
#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/saves/screens/DeleteSaveGameConfirmationPrompt.h"
#include "core/shared/Formats.h"
#include "core/shared/XmlHelpers.h"
#include "engine/scene/Description.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "online/leaderboard/TickerTape.h"
#include "ui/buttons/HoldableButton.h"
#include "ui/text/TypingText.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(SaveSlots);

namespace {

// Also tells empty slots from filled ones in SaveSlot_OnMousePressed; the captions of saves begin
// with "Save".
constexpr std::string_view kEmptySlot = "Empty Slot";
constexpr Color kSignedInColor{1.f, 0.92f, 0.016f};
constexpr Color kSignedOutColor{1.f, 0.36f, 0.3f};

void ShowDifficultyBar(Difficulty difficulty, bool createNew) {
    if (DifficultySelectionBar* bar = DifficultySelectionBar::mSelf)
        bar->Show(difficulty, createNew, SplashGUIMenus::MenuState::SavedGames);
}

}  // namespace

void SaveSlots::Describe(Description<SaveSlots>& type) {
    type.Required("m_SaveSlots", &SaveSlots::m_SaveSlots);
    type.Required("m_Heading", &SaveSlots::m_Heading);
    type.Required("m_Version", &SaveSlots::m_Version);
    type.Required("m_IID", &SaveSlots::m_IID);
    type.Required("m_SignInStatus", &SaveSlots::m_SignInStatus);
    type.Required("m_DetailsHeading", &SaveSlots::m_DetailsHeading);
    type.Required("m_DetailsLeft", &SaveSlots::m_DetailsLeft);
    type.Required("m_DetailsRight", &SaveSlots::m_DetailsRight);
    type.Required("m_DetailsBox", &SaveSlots::m_DetailsBox);
    type.Required("m_ButtonDelete", &SaveSlots::m_ButtonDelete);
    type.Required("m_ButtonLoad", &SaveSlots::m_ButtonLoad);
    type.Required("m_ButtonChangeDifficulty", &SaveSlots::m_ButtonChangeDifficulty);
    type.Field("m_SignInDialogPrefab", &SaveSlots::m_SignInDialogPrefab);
}

void SaveSlots::OnCreate() {
    mSelf = this;
    TickerTape::ShowAgain();
    if (m_SignInDialogPrefab) Instantiate(*m_SignInDialogPrefab);
    for (int slot = 0; slot < std::ssize(m_SaveSlots); ++slot)
        m_SaveSlots[slot]->OnMousePressed.Add(this, [this, slot] { SaveSlot_OnMousePressed(slot); });
    m_ButtonDelete->OnMouseUp.Add(this, &SaveSlots::m_ButtonDelete_OnMouseUp);
    m_ButtonLoad->OnMouseUp.Add(this, &SaveSlots::m_ButtonLoad_OnMouseUp);
    m_ButtonChangeDifficulty->OnMouseUp.Add(this, &SaveSlots::m_ButtonChangeDifficulty_OnMouseUp);
    m_Version->SetText(AppGlobal::VersionMessage());
    // Kept before UpdateLeaderboardStatus overwrites it, to be shown again when nobody is signed
    // in.
    m_NotSignInCaption = m_SignInStatus->Text();
}

void SaveSlots::OnStart() {
    Initialize();
    UpdateLeaderboardStatus();
    if (DifficultySelectionBar* bar = DifficultySelectionBar::mSelf) {
        bar->OnDifficultySelected.Add(this, &SaveSlots::mSelf_OnDifficultySelected);
        // The pressed empty slot still has no save, so LoadSaveSlots moves the selection back to
        // the last save.
        bar->OnDifficultySelectionCancelled.Add(this, [this] {
            ShowDifficulty(false);
            LoadSaveSlots();
        });
    }
}

void SaveSlots::Initialize() {
    LoadSaveSlots();
    if (DeleteSaveGameConfirmationPrompt::mSelf) DeleteSaveGameConfirmationPrompt::mSelf->Owner().SetActive(false);
    m_IID->SetText(fmt::format("IID# {}", AppGlobal::InstallID()));
}

void SaveSlots::UpdateLeaderboardStatus() {
    // SignOutUser stores an id of 0.
    const bool signedIn = Profiles::GetUserID() > 0;
    m_SignInStatus->SetText(signedIn ? fmt::format("Signed in as {} ", Profiles::GetUserName()) : m_NotSignInCaption);
    m_SignInStatus->SetColor(signedIn ? kSignedInColor : kSignedOutColor);
}

bool SaveSlots::IgnoreInput() const {
    // While the difficulty bar is up, the slots and the load button do not react; its answer
    // applies to the slot selected before.
    return !Time::Reached(Time::Now(), m_InputDelayDuration) || DifficultySelectionBar::IsShowing();
}

void SaveSlots::LoadSaveSlots() {
    m_Heading->Owner().SetActive(true);
    m_DetailsBox->SetActive(true);
    std::vector<XmlNode> saves = Profiles::GetProfile().Children(SaveGameKey);
    // Saves beyond the number of slots are not shown and cannot be selected.
    saves.resize(std::min(saves.size(), m_SaveSlots.size()));
    for (std::size_t slot = 0; slot < m_SaveSlots.size(); ++slot) {
        m_SaveSlots[slot]->Owner().SetActive(true);
        m_SaveSlots[slot]->m_TextMesh->SetText(slot < saves.size() ? GetSaveGameCaption(saves[slot]) : kEmptySlot);
    }

    // With 3 saves, index 5 becomes 2; with none it becomes -1. The cast comes before the
    // subtraction, as an unsigned 0 would wrap round.
    m_SelectedSlotIndex = std::min(m_SelectedSlotIndex, static_cast<int>(saves.size()) - 1);
    const bool selected = m_SelectedSlotIndex >= 0;
    PressOnly(m_SelectedSlotIndex);
    if (selected) GetSaveGameDetails(saves[m_SelectedSlotIndex]);
    ShowSlotActions(selected);
    m_DetailsHeading->SetText(selected ? SlotCaption(m_SelectedSlotIndex) : "Tap a slot to create or load\na save");
    m_DetailsLeft->Owner().SetActive(selected);
    m_DetailsRight->Owner().SetActive(selected);
}

void SaveSlots::GetSaveGameDetails(const XmlNode& saveGameNode) {
    const XmlNode record = saveGameNode.Child("PlayerInfo");
    const auto whole = [&](std::string_view name) { return FormatWhole(GetNodeValue_Int(record.Child(name))); };
    // The default of -1 keeps a save without this entry ("None") apart from one whose highest
    // mission is 0.
    const int highest = GetNodeValue_Int(record.Child("m_HighestMissionCompleted"), -1);
    const std::pair<std::string_view, std::string> lines[] = {
        {"Difficulty Level:",
         std::to_string(Index(ParseDifficultyEnum(GetAttributeValue(saveGameNode, "Difficulty"))) + 1)},
        {"Current Rank:", whole("m_Level")},
        {"Current Experience:", whole("m_ExperienceTotalCurrent")},
        {"Current Gold:", fmt::format("${}", whole("m_Gold"))},
        {"Total Kills:", whole("m_TotalKills")},
        {"Total Deaths:", whole("m_TotalDeaths")},
        {"Total Stars:", std::to_string(SceneInfo::GetTotalStarCount(GetAttributeValue(saveGameNode, "ID")))},
        {"Highest Mission Competed:", highest >= 0 ? "Mission " + FormatWhole(highest) : "None"},
        {"Total Mission Completions:", whole("m_TotalMissionsCompleted")},
        {"Total Time Played:", FormatPlayTime(GetNodeValue_Float(record.Child("m_TotalPlaytime")))},
    };
    std::string left, right;
    for (const auto& [label, value] : lines) {
        // Taken before the label is appended and used for both columns, so that label and value
        // stay on the same row.
        const char* gap = left.empty() ? "" : "\n";
        left.append(gap).append(label);
        right.append(gap).append(value);
    }
    m_DetailsLeft->SetText(left);
    m_DetailsRight->SetText(right);
}

void SaveSlots::CreateNewSave(Difficulty difficulty) {
    CreateSaveGame(difficulty);
    // CreateSaveGame appends, so the new save is the last: after a press on index 5 with 2 saves
    // stored, it appears at index 2.
    m_SelectedSlotIndex = static_cast<int>(GetAllSaveGameIDsForProfile().size()) - 1;
    LoadSaveSlots();
}

void SaveSlots::DeleteSaveSlot(const std::string& ID) {
    DeleteSaveGame(ID);
    // The saves after the deleted one move up; keeping the index would select a save that the
    // player did not choose.
    m_SelectedSlotIndex = -1;
    LoadSaveSlots();
}

void SaveSlots::LoadSave(int itemIndex) {
    const XmlNode save = GetSaveGameNodeForButtonIndex(itemIndex);
    // Null when nothing is selected or the save is gone; the screen then stays.
    if (!save) return;
    SelectSaveGame(save);
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 1.f);
}

Difficulty SaveSlots::GetDifficultyFromSelectedSlot() const {
    const XmlNode save = GetSaveGameNodeForButtonIndex(m_SelectedSlotIndex);
    // Without a save, the difficulty in use gives the bar a value to start from.
    return save ? ParseDifficultyEnum(GetAttributeValue(save, "Difficulty")) : mCurrentDifficulty;
}

void SaveSlots::ShowDifficulty(bool show) {
    if (show) ShowDifficultyBar(Difficulty::Easy, true);
    // While set, the slots and the load button do not react. Passing false changes only this flag;
    // the bar is not hidden here.
    m_ShowDifficulties = show;
}

void SaveSlots::ShowDeleteConfirmationPrompt(const std::string& ID, const std::string& caption) {
    // Checked first, because the slots hidden below come back only after an answer.
    if (!DeleteSaveGameConfirmationPrompt::mSelf) return;
    for (HoldableButton* slot : m_SaveSlots) slot->Owner().SetActive(false);
    m_Heading->Owner().SetActive(false);
    m_DetailsBox->SetActive(false);
    DeleteSaveGameConfirmationPrompt::mSelf->Initialize(ID, caption);
}

void SaveSlots::SaveSlot_OnMousePressed(int slot) {
    // A slot's button goes down by itself, also when the press does not count.
    if (IgnoreInput() || m_ShowDifficulties) return PressOnly(m_SelectedSlotIndex);
    m_SelectedSlotIndex = slot;
    // A filled slot only needs its details shown, which LoadSaveSlots does from the new index.
    if (SlotCaption(slot) != kEmptySlot) return LoadSaveSlots();
    PressOnly(slot);
    // The buttons may still be showing for the slot selected before.
    ShowSlotActions(false);
    ShowDifficulty(true);
}

void SaveSlots::m_ButtonLoad_OnMouseUp() {
    if (!IgnoreInput() && !m_ShowDifficulties) LoadSave(m_SelectedSlotIndex);
}

void SaveSlots::m_ButtonDelete_OnMouseUp() {
    const XmlNode save = GetSaveGameNodeForButtonIndex(m_SelectedSlotIndex);
    // No deletion is offered while the screen is fading, as it does after LoadSave.
    if (save && !ScreenFade::IsFading())
        ShowDeleteConfirmationPrompt(GetAttributeValue(save, "ID"), SlotCaption(m_SelectedSlotIndex));
}

void SaveSlots::m_ButtonChangeDifficulty_OnMouseUp() {
    // The bar is told not to create, so its answer changes the selected save.
    ShowDifficultyBar(GetDifficultyFromSelectedSlot(), false);
}

void SaveSlots::mSelf_OnDifficultySelected(Difficulty selectedDifficulty, bool createNew) {
    ShowDifficulty(false);
    if (createNew) return CreateNewSave(selectedDifficulty);
    if (const XmlNode save = GetSaveGameNodeForButtonIndex(m_SelectedSlotIndex)) {
        // Sets mCurrentDifficulty to that of this save, which the comparison below needs; choosing
        // the same difficulty again resets nothing.
        SelectSaveGame(save);
        if (selectedDifficulty != mCurrentDifficulty) PlayerInfo::ResetToNewDifficulty(selectedDifficulty);
    }
    LoadSaveSlots();
}

void SaveSlots::ShowSlotActions(bool show) {
    for (Clickable3DObject* button : {m_ButtonDelete, m_ButtonLoad, m_ButtonChangeDifficulty})
        button->Owner().SetActive(show);
}

void SaveSlots::PressOnly(int slot) {
    // With -1 every button is released, since no slot has that index.
    for (int other = 0; other < std::ssize(m_SaveSlots); ++other) m_SaveSlots[other]->SetState(other == slot);
}

const std::string& SaveSlots::SlotCaption(int slot) const {
    return m_SaveSlots[slot]->m_TextMesh->Text();
}
