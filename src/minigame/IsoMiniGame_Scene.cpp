/*
 * Creates the difficulty bar of the bonus scene, acts on its answer, and keeps the shared
 * continuous clock moving. Cancelling only fades to the SpaceSplash scene, while a choice first
 * resets the player's record to the chosen difficulty and then fades there with a tip.
 */
#include "minigame/IsoMiniGame_Scene.h"

#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "engine/scene/Description.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "mission/LevelManager.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_Scene);

namespace {

constexpr float kLeavingSeconds = 0.2f;

}  // namespace

void IsoMiniGame_Scene::Describe(Description<IsoMiniGame_Scene>& type) {
    type.Required("m_DifficultySelectionBarPrefab", &IsoMiniGame_Scene::m_DifficultySelectionBarPrefab);
}

void IsoMiniGame_Scene::OnCreate() {
    // The handlers go on the new copy, not on the prefab, and are in place before the player can
    // answer.
    DifficultySelectionBar& bar = Instantiate(*m_DifficultySelectionBarPrefab);
    bar.OnDifficultySelected.Add(this, &IsoMiniGame_Scene::mSelf_OnDifficultySelected);
    bar.OnDifficultySelectionCancelled.Add(this, &IsoMiniGame_Scene::mSelf_OnDifficultySelectionCancelled);
}

// The effects run on this clock, and there is no level manager here to keep it.
void IsoMiniGame_Scene::OnFrame() {
    LevelManager::mContinuousTime = Time::Advanced(LevelManager::mContinuousTime, Time::Delta());
}

void IsoMiniGame_Scene::mSelf_OnDifficultySelected(Difficulty selectedDifficulty, bool /*createNew*/) {
    // Without a current save node the choice has no effect: no limit is set, no record is reset
    // and no fade starts.
    if (!SaveSlots::GetCurrentSaveGameNode()) return;
    DifficultySelectionBar::SetMaxDifficulty(selectedDifficulty);
    // The record is reset before the fade begins, so the next scene starts from the new
    // difficulty.
    SharedCode::PlayerInfo::ResetToNewDifficulty(selectedDifficulty);
    const std::string tip = "Difficulty Changed to " + SaveSlots::GetDescriptionForDifficulty(selectedDifficulty) + "!";
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", kLeavingSeconds, 0.f, tip);
}

void IsoMiniGame_Scene::mSelf_OnDifficultySelectionCancelled() {
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", kLeavingSeconds);
}
