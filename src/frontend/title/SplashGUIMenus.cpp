/*
 * Runs the title's menus as a state machine around m_MenuState: the list of saves, a selected
 * save, the choice of difficulty and the map. LoadProfile takes in the stored saves, and the rows
 * of the list are the children of that profile node. Rows can go out of date, so a save is looked
 * up again by id before it is played. OnFrame shows or hides the map's objects to suit the state,
 * but the tiles must be shown by whoever switches to the map.
 */
#include "frontend/title/SplashGUIMenus.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ScreenFade.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "core/shared/XmlHelpers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeHUD.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/map/ShipControl.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "mission/LevelManager.h"
#include "online/members/LeaderBoardSignIn.h"
#include "online/messages/RatingPrompt.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(SplashGUIMenus);

namespace {

/// The save as it is stored now; null unless it is, under an id of decimal digits above 0.
XmlNode StoredSave(std::string_view id) {
    const bool digits = !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    // The digits are checked first, so ParseInt sees nothing but digits; "0" passes that check and
    // fails here.
    return digits && ParseInt(id) > 0 ? SaveSlots::GetSaveGameNodeForID(id) : XmlNode();
}

std::string ShardsText(const XmlNode& record) {
    // A record without shards gives a plain "0", with no goal behind it.
    if (!record.Child("m_Shards")) return "0";
    // The goal depends on the aptitude skill as well as on the stored value, so both are read from
    // the record.
    const int aptitude = GetNodeValue_Int(record.Find("m_WeaponSkills/Perks_Aptitude"));
    const int goal =
        PlayerInfo::GetShardGoalOffset(GetNodeValue_Int(record.Child("m_ShardsGoal")), aptitude, ShipType::Assault);
    return fmt::format("{} / {}", FormatWhole(GetNodeValue_Int(record.Child("m_Shards"))), FormatWhole(goal));
}

}  // namespace

void SplashGUIMenus::Describe(Description<SplashGUIMenus>& type) {
    type.Field("m_TransitionClip_Forward", &SplashGUIMenus::m_TransitionClip_Forward);
    type.Field("m_TransitionClip_Back", &SplashGUIMenus::m_TransitionClip_Back);
    type.Field("m_SplashLogo", &SplashGUIMenus::m_SplashLogo);
    type.Field("m_SplashTapMessage", &SplashGUIMenus::m_SplashTapMessage);
    type.Required("m_DifficultySelectionBarPrefab", &SplashGUIMenus::m_DifficultySelectionBarPrefab);
    type.Field("m_CopyrightStyle", &SplashGUIMenus::m_CopyrightStyle);
    type.Field("m_ClickArea", &SplashGUIMenus::m_ClickArea);
    type.Field("m_VersionStyle", &SplashGUIMenus::m_VersionStyle);
    type.Field("m_SlotHeadingStyle", &SplashGUIMenus::m_SlotHeadingStyle);
    type.Field("m_SaveSlotStyle", &SplashGUIMenus::m_SaveSlotStyle);
    type.Field("m_MainActionStyle", &SplashGUIMenus::m_MainActionStyle);
    type.Field("m_SaveSelectedBoxStyle", &SplashGUIMenus::m_SaveSelectedBoxStyle);
    type.Field("m_SaveSelectedBoxContentStyle", &SplashGUIMenus::m_SaveSelectedBoxContentStyle);
    type.Field("m_HelpStyle", &SplashGUIMenus::m_HelpStyle);
    type.Field("m_LogoOffset", &SplashGUIMenus::m_LogoOffset);
    type.Field("m_LogoScale", &SplashGUIMenus::m_LogoScale);
    type.Field("m_SplashTapMessageOffset", &SplashGUIMenus::m_SplashTapMessageOffset);
    type.Field("m_SplashTapMessageScale", &SplashGUIMenus::m_SplashTapMessageScale);
    type.Field("m_SaveSlotInitialOffset", &SplashGUIMenus::m_SaveSlotInitialOffset);
    type.Field("m_SaveSlotScale", &SplashGUIMenus::m_SaveSlotScale);
    type.Field("m_SaveSelectedBoxScale", &SplashGUIMenus::m_SaveSelectedBoxScale);
    type.Field("m_SaveSelectedButtonScale", &SplashGUIMenus::m_SaveSelectedButtonScale);
    type.Field("m_HelpButtonScale", &SplashGUIMenus::m_HelpButtonScale);
}

// True while help, the sign-out question, the difficulty bar or the leader board sign-in has the
// player's attention.
bool SplashGUIMenus::IgnoreInput() {
    if (mSelf && (mSelf->m_ShowHelp || mSelf->m_ShowSignOut || mSelf->m_MenuState == MenuState::DifficultySelection))
        return true;
    return LeaderBoardSignIn::mSelf && LeaderBoardSignIn::mSelf->Owner().IsActive();
}

void SplashGUIMenus::SetState(MenuState state) {
    if (!mSelf) return;
    mSelf->m_MenuState = state;
    // The list shows play times, and the save may have been written since it was last seen.
    if (state == MenuState::SavedGames) mSelf->LoadProfile();
}

void SplashGUIMenus::OnCreate() {
    mSelf = this;
    // The bar sets mSelf in its OnCreate, so it is created before anything subscribes to it.
    Instantiate(*m_DifficultySelectionBarPrefab);
    if (DifficultySelectionBar* bar = DifficultySelectionBar::mSelf) {
        bar->OnDifficultySelected.Add(this, &SplashGUIMenus::mSelf_OnDifficultySelected);
        bar->OnDifficultySelectionCancelled.Add(this, &SplashGUIMenus::mSelf_OnDifficultySelectionCancelled);
    }
    LoadProfile();
    SaveSlots::mMaxAccessibleDifficulty = DifficultySelectionBar::GetMaxAccessibleDifficulty();
}

void SplashGUIMenus::OnStart() {
    // A data clear or a restore may have taken the save away, or given it another difficulty.
    const XmlNode save = StoredSave(SaveSlots::mCurrentSaveGameID);
    // Called with the node just looked up, even a null one, so that the selection does not rest on
    // an earlier node.
    SaveSlots::SelectSaveGame(save);
    // A player who comes back with a valid save skips the list and lands on the map. That also
    // needs the ship control to be present.
    if (save && ShipControl::mSelf) {
        MissionTreeTileSpawner::ShowAllQuadrants(true);
        m_MenuState = MenuState::MissionSelect;
    }
    if (ScreenFade::mSelf) {
        // After a fade-out, the rating prompt would only flash up before the next scene.
        ScreenFade::mSelf->OnFadeComplete.Add(this, [this](ScreenFade::FadeState fade) {
            if (fade == ScreenFade::FadeState::FadeIn) mSelf_OnFadeComplete();
        });
    }
}

// Looks up the save only after a LoadProfile, not on every frame, since reading the flag clears
// it. In other states the flag is left standing, so a reload made in the list is checked once the
// map opens.
void SplashGUIMenus::OnFrame() {
    // The service can clear the saves while the map is open, and what was played from there would be lost.
    if (m_MenuState == MenuState::MissionSelect && std::exchange(m_ProfileReloaded, false) &&
        !StoredSave(SaveSlots::mCurrentSaveGameID)) {
        // Left open, either of these would keep IgnoreInput true in the list.
        m_ShowHelp = m_ShowSignOut = false;
        ReturnToList();
    }
    // Repeated on each frame, so code that assigns m_MenuState need not tell the map's objects.
    ToggleMissionSelectObjects(m_MenuState == MenuState::MissionSelect);
}

// Hides the tiles but does not show them again: each switch to the map calls ShowAllQuadrants for
// that. Without a HUD nothing is touched, the tiles included.
void SplashGUIMenus::ToggleMissionSelectObjects(bool show) {
    if (!MissionTreeHUD::mSelf) return;
    MissionTreeHUD::mSelf->Owner().SetActive(show);
    if (ShipControl::mSelf) ShipControl::mSelf->Owner().SetActive(show);
    if (!show) MissionTreeTileSpawner::Hide();
}

void SplashGUIMenus::mSelf_OnFadeComplete() {
    if (m_MenuState == MenuState::MissionSelect && RatingPrompt::mSelf) RatingPrompt::mSelf->ShowPrompt();
}

void SplashGUIMenus::mSelf_OnDifficultySelectionCancelled(MenuState previousState) {
    m_MenuState = previousState;
    m_SelectedSaveIndex = -1;
    // The tiles were hidden while the bar was open, and OnFrame does not bring them back.
    if (previousState == MenuState::MissionSelect) MissionTreeTileSpawner::ShowAllQuadrants(false);
}

// Handles both uses of the bar. A new save is created and selected in the list; an existing one is
// reset to the chosen level, after which the title scene is loaded again with a message. If the
// current save has no node, the menu goes to the list's selection instead.
void SplashGUIMenus::mSelf_OnDifficultySelected(Difficulty selectedDifficulty, bool createNew) {
    if (createNew) {
        CreateNewSave(selectedDifficulty);
        // Counts on the new save being the last child: with three children it is row 2.
        // CreateNewSave has already reloaded the profile, so the count includes it.
        m_SelectedSaveIndex = static_cast<int>(m_ProfileNode.Children().size()) - 1;
        m_MenuState = MenuState::SaveSelected;
    } else if (SaveSlots::GetCurrentSaveGameNode()) {
        // Using a higher level on an existing save also unlocks it for new ones.
        DifficultySelectionBar::SetMaxDifficulty(selectedDifficulty);
        PlayerInfo::ResetToNewDifficulty(selectedDifficulty);
        const std::string name = SaveSlots::GetDescriptionForDifficulty(selectedDifficulty);
        if (ScreenFade::mSelf)
            ScreenFade::mSelf->StartFadeOut("SpaceSplash", 0.2f, 0.f, fmt::format("Difficulty Changed to {}!", name));
    } else {
        m_SelectedSaveIndex = GetSaveSlotIndexForID(SaveSlots::mCurrentSaveGameID);
        m_MenuState = MenuState::SaveSelected;
    }
}

// The detail texts describe a save of the previous profile, so they are emptied along with it. The
// flag tells OnFrame to check that the save being played still exists.
void SplashGUIMenus::LoadProfile() {
    m_ProfileNode = Profiles::GetProfile();
    m_ProfileReloaded = true;
    m_detailsLeft.clear();
    m_detailsRight.clear();
}

// Null for any row that holds no save: -1 for no selection, a row past the end, or a child that is
// some other element. With two saves as children, rows 0 and 1 give a save and row 2 gives null.
XmlNode SplashGUIMenus::SaveInRow(int row) const {
    const std::vector<XmlNode> children = m_ProfileNode.Children();
    const bool isSave = row >= 0 && row < std::ssize(children) && children[row].Name() == SaveSlots::SaveGameKey;
    return isSave ? children[row] : XmlNode();
}

int SplashGUIMenus::GetSaveSlotIndexForID(std::string_view gameID) const {
    const std::vector<XmlNode> children = m_ProfileNode.Children();
    for (int i = 0; i < std::ssize(children); ++i)
        if (GetAttributeValue(children[i], "ID") == gameID) return i;
    // An unknown id gives the first row, so the result alone does not tell whether the id was
    // found.
    return 0;
}

// A row with a save opens it, and any other starts a new one at Easy. Without a bar the state
// stays as it is, since there would be nothing to leave the difficulty choice with.
void SplashGUIMenus::OpenSelectedRow() {
    if (SaveInRow(m_SelectedSaveIndex)) {
        m_MenuState = MenuState::SaveSelected;
    } else if (DifficultySelectionBar::mSelf) {
        DifficultySelectionBar::mSelf->Show(Difficulty::Easy, true, MenuState::SavedGames);
        m_MenuState = MenuState::DifficultySelection;
    }
}

void SplashGUIMenus::ReturnToList() {
    m_SelectedSaveIndex = -1;
    // Goes through SetState rather than assigning the state, because that also reloads the
    // profile.
    SetState(MenuState::SavedGames);
}

void SplashGUIMenus::CreateNewSave(Difficulty difficulty) {
    SaveSlots::CreateSaveGame(difficulty);
    // The stored profile has changed, and the list is drawn from the node held here.
    LoadProfile();
}

// A null node deletes nothing, but the selection is still dropped and the list reloaded. After a
// deletion the rows below move up, so the old index would point to a different save.
void SplashGUIMenus::DeleteSaveSlot(const XmlNode& saveGameToDelete) {
    if (saveGameToDelete) SaveSlots::DeleteSaveGame(GetAttributeValue(saveGameToDelete, "ID"));
    m_SelectedSaveIndex = -1;
    LoadProfile();
}

// The node comes from the list and may be older than the store, so only its id is used. If that
// save is gone, the player is sent back to a freshly loaded list.
void SplashGUIMenus::LoadSave(const XmlNode& gameToLoad) {
    if (!gameToLoad) return;
    const XmlNode save = StoredSave(GetAttributeValue(gameToLoad, "ID"));
    if (!save) return ReturnToList();
    // Must come before LoadPlayerInfo, which is given no save and so depends on the selection.
    SaveSlots::SelectSaveGame(save);
    m_MenuState = MenuState::MissionSelect;
    LevelManager::LoadPlayerInfo();
    MissionTreeTileSpawner::ShowAllQuadrants(true);
}

// Builds two texts to be set side by side, labels on the left and values on the right, with nine
// lines each. Both are emptied first, so for a null node they come back empty along with false.
bool SplashGUIMenus::GetSaveGameDetails(const XmlNode& saveGameNode, std::string& detailsLeft,
                                        std::string& detailsRight) {
    detailsLeft.clear();
    detailsRight.clear();
    if (!saveGameNode) return false;

    const XmlNode record = saveGameNode.Child("PlayerInfo");
    const auto whole = [&](std::string_view name) { return FormatWhole(GetNodeValue_Int(record.Child(name))); };
    // Mission numbers start at 1 here: 7 reads as "Mission 7", and 0 as "None".
    const int highest = GetNodeValue_Int(record.Child("m_HighestMissionCompleted"));
    const std::pair<std::string_view, std::string> lines[] = {
        {"Difficulty Level:", SaveSlots::GetDescriptionForDifficulty(SaveSlots::GetSaveGameDifficulty(saveGameNode))},
        {"Current Rank:", whole("m_Level")},
        {"Current Shards:", ShardsText(record)},
        {"Total Shards Collected:", whole("m_TotalShardsCollected")},
        {"Total Kills:", whole("m_TotalKills")},
        {"Total Deaths:", whole("m_TotalDeaths")},
        {"Highest Mission Competed:", highest > 0 ? "Mission " + FormatWhole(highest) : "None"},
        {"Total Mission Completions:", whole("m_TotalMissionsCompleted")},
        {"Total Time Played:", SaveSlots::FormatPlayTime(GetNodeValue_Float(record.Child("m_TotalPlaytime")))},
    };
    for (const auto& [label, value] : lines) {
        // Chosen once per line, before the label is added, and used for both columns. They break
        // at the same places even if a value is empty, so each value stays beside its label.
        const char* gap = detailsLeft.empty() ? "" : "\n";
        detailsLeft.append(gap).append(label);
        detailsRight.append(gap).append(value);
    }
    return true;
}
