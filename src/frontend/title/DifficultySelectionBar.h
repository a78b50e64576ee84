#pragma once

#include "core/saves/Difficulty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "frontend/title/SplashGUIMenus.h"

/// The bar on which the difficulty of a new save game is chosen, or that of the one in use is changed.
class DifficultySelectionBar : public engine::Component {
public:
    /// The highest difficulty that is unlocked for new save games. It only ever rises.
    static Difficulty GetMaxAccessibleDifficulty();
    static void SetMaxDifficulty(Difficulty difficulty);
    static bool IsShowing() { return mSelf && mSelf->Owner().IsActive(); }

    void Show(Difficulty currentDifficulty, bool createNew, SplashGUIMenus::MenuState previousState);
    void Hide() { Owner().SetActive(false); }

    static inline engine::Handle<DifficultySelectionBar> mSelf;

    /// The flag tells whether the choice is for a new save game.
    engine::Event<Difficulty, bool> OnDifficultySelected;
    engine::Event<SplashGUIMenus::MenuState> OnDifficultySelectionCancelled;

private:
    void OnCreate() override;
    void OnStart() override;

    Difficulty m_maxDifficulty = Difficulty::Easy;
    Difficulty m_initialCurrentDifficulty = Difficulty::Easy;
    Difficulty m_currentDifficulty = Difficulty::Easy;
    bool m_CreateNew = false;
    SplashGUIMenus::MenuState m_MenuState{};
};
