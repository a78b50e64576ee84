#include "frontend/title/DifficultySelectionBar.h"

#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(DifficultySelectionBar);

void DifficultySelectionBar::OnCreate() {
    mSelf = this;
}

void DifficultySelectionBar::OnStart() {
    Hide();
}

Difficulty DifficultySelectionBar::GetMaxAccessibleDifficulty() {
    const Difficulty stored = SaveSlots::ParseDifficultyEnum(Profiles::GetRootAttribute("maxDifficulty", "Easy"));
    return stored == Difficulty::Length ? Difficulty::Easy : stored;
}

void DifficultySelectionBar::SetMaxDifficulty(Difficulty difficulty) {
    if (GetMaxAccessibleDifficulty() < difficulty) Profiles::SetRootAttribute("maxDifficulty", EnumName(difficulty));
}

void DifficultySelectionBar::Show(Difficulty currentDifficulty, bool createNew,
                                  SplashGUIMenus::MenuState previousState) {
    m_initialCurrentDifficulty = SaveSlots::mCurrentDifficulty;
    m_currentDifficulty = currentDifficulty;
    m_maxDifficulty = GetMaxAccessibleDifficulty();
    if (!createNew && m_maxDifficulty < Difficulty::Insane)
        m_maxDifficulty = static_cast<Difficulty>(Index(m_maxDifficulty) + 1);
    m_CreateNew = createNew;
    m_MenuState = previousState;
    Owner().SetActive(true);
}
