/*
 * Builds the mission tab's rows once, fills them from the current run, and offers restart,
 * checkpoint and exit according to where the hub was opened from. Restart and checkpoint both go
 * through AbandonRun, which starts the fade and ends the game. The checkpoint path then continues
 * in a delayed LoadCheckpoint, which restores the level and fades back in. The run's state is
 * shared through the static members of LevelManager.
 */
#include "frontend/hub/mission/MissionMenu.h"

#include "core/ScreenFade.h"
#include "core/records/CheckPoint.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/mission/MenuStarRow.h"
#include "frontend/hub/mission/MissionMenuRow.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/PlayerShip.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/text/ScrollingText.h"

using namespace engine;
using MenuSource = InventoryHUD_BG::MenuSource;
using MissionStatType = MissionMenuRow::MissionStatType;

ENGINE_COMPONENT(MissionMenu);

namespace {

constexpr float kRowGap = 0.4f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Also false when there is no hub, so a test for one source says nothing about the others.
bool IsHubOpenFrom(MenuSource source) {
    return InventoryHUD_BG::mSelf && InventoryHUD_BG::mSelf->m_MenuSource == source;
}

// Both are needed: the rows dereference the record, and Show reads the checkpoints from the
// manager.
bool IsInMission() {
    return LevelManager::mSelf && LevelManager::mSceneInfo;
}

/// A button that is not on offer wears its pressed look.
void Offer(Clickable3DObject& button, bool offered) {
    button.SetMaterial(!offered);
    if (TextMesh* caption = button.Owner().GetInChildren<TextMesh>()) caption->SetColor(offered ? kWhite : kGrey);
    button.SetEnabled(offered);
}

}  // namespace

void MissionMenu::Describe(Description<MissionMenu>& type) {
    type.Required("m_Restart", &MissionMenu::m_Restart);
    type.Required("m_Checkpoint", &MissionMenu::m_Checkpoint);
    type.Required("m_Exit", &MissionMenu::m_Exit);
    type.Required("m_RowAnchor", &MissionMenu::m_RowAnchor);
    type.Required("m_MissionMenuRowPrefab", &MissionMenu::m_MissionMenuRowPrefab);
    // The delayed call in m_Checkpoint_OnMouseUp uses this name, so the two strings must stay
    // equal.
    type.Method("LoadCheckpoint", &MissionMenu::LoadCheckpoint);
}

void MissionMenu::OnCreate() {
    mSelf = this;
    m_MenuStarRows = Owner().GetAllInChildren<MenuStarRow>();
    m_Restart->OnMouseUp.Add(this, &MissionMenu::m_Restart_OnMouseUp);
    m_Checkpoint->OnMouseUp.Add(this, &MissionMenu::m_Checkpoint_OnMouseUp);
    m_Exit->OnMouseUp.Add(this, &MissionMenu::m_Exit_OnMouseUp);
    // One row is made per enum member, in enum order, because ShowRows turns a row's index back
    // into its type. Each sits 0.4 below the one before: Kills has value 3 and lies 1.2 under the
    // anchor.
    for (const EnumMember& stat : EnumMembers<MissionStatType>()) {
        Object& row = m_MissionMenuRows.emplace_back(&Instantiate(*m_MissionMenuRowPrefab))->Owner();
        // The parent is set first, since the local position counts from it.
        row.SetParent(&Owner());
        row.SetLocalPosition(m_RowAnchor->LocalPosition() - kUp * (kRowGap * static_cast<float>(stat.value)));
    }
}

void MissionMenu::OnEnable() {
    if (InventoryHUD_BG::mSelf && !IsHubOpenFrom(MenuSource::MissionMap)) Show();
}

void MissionMenu::Show() {
    if (!IsInMission()) return;
    ShowRows();
    const bool inPlay = IsHubOpenFrom(MenuSource::Gameplay);
    // Restart and checkpoint need a hub opened from gameplay, and the checkpoint button also needs
    // at least one stored checkpoint. Without a hub both are off, while exit is still offered.
    Offer(*m_Restart, inPlay);
    Offer(*m_Checkpoint, inPlay && !LevelManager::mSelf->m_CheckPoints.empty());
    const bool onMap = IsHubOpenFrom(MenuSource::MissionMap);
    Offer(*m_Exit, !onMap);
    // On the mission map the star rows are left as they are.
    if (onMap) return;
    for (MenuStarRow* row : m_MenuStarRows) row->Show();
}

void MissionMenu::ShowRows() {
    if (!IsInMission() || IsHubOpenFrom(MenuSource::MissionMap)) return;
    for (std::size_t i = 0; i < m_MissionMenuRows.size(); ++i)
        m_MissionMenuRows[i]->SetType(static_cast<MissionStatType>(i));
}

void MissionMenu::Hide() {
    Owner().SetActive(false);
    // Toggle runs just while the game is paused, so hiding the tab at other times does not touch
    // the pause.
    if (PauseButton::mGamePaused && PauseButton::mSelf) PauseButton::mSelf->Toggle(false);
}

void MissionMenu::EndGame() {
    // The state is set before the ship detonates, so whatever the explosion sets off already finds
    // the game over.
    if (LevelManager::mSelf) LevelManager::mSelf->m_GameState = LevelManager::GameState::Over;
    if (PlayerShip::mSelf) PlayerShip::mSelf->m_SpriteBase->Detonate();
}

void MissionMenu::FadeInAtCheckpoint() {
    // The level is restored before the fade-in starts, while the screen is still covered.
    if (LevelManager::mSelf) LevelManager::mSelf->LoadCheckpoint();
    // Set ahead of StartFadeIn so that the request is in place when the fade begins.
    ScreenFade::mRequestAdOnFadeIn = true;
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeIn(0.65f);
}

void MissionMenu::AbandonRun(const char* scene, std::string_view caption) {
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut(scene, 0.4f, 2.f);
    EndGame();
    // With no scrolling text available the message is dropped and the rest still happens. The
    // value passed with it is half the checkpoint delay, 3 * 0.5 = 1.5, and changes along with
    // that delay.
    if (ScrollingText* text = ScrollingTextManager::GetAvailableScrollingText())
        text->ShowScrolling(caption, {}, {}, mCheckpointLoadDelay * 0.5f, ScrollingText::MaterialColor::Red);
}

void MissionMenu::m_Restart_OnMouseUp() {
    if (TutorialMessages::IsVisible()) return;
    SharedCode::LeaderBoardStats::ResetMissionAborted();
    AbandonRun("GlobalMission", "RESTARTING MISSION");
    Hide();
}

void MissionMenu::m_Checkpoint_OnMouseUp() {
    if (TutorialMessages::IsVisible()) return;
    // No scene is loaded here, so the present level remains for the checkpoint to be restored into
    // 3 seconds later.
    AbandonRun("", "LOADING CHECKPOINT");
    Invoke("LoadCheckpoint", mCheckpointLoadDelay);
    Hide();
}

void MissionMenu::m_Exit_OnMouseUp() {
    if (!TutorialMessages::IsVisible()) LevelManager::ExitMission();
}
