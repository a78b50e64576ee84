#pragma once

#include "core/saves/Difficulty.h"
#include "engine/scene/Component.h"

class DifficultySelectionBar;

/// Runs the bonus game's scene, and restarts the campaign at the difficulty that the player chooses on leaving it.
class IsoMiniGame_Scene : public engine::Component {
public:
    static void Describe(engine::Description<IsoMiniGame_Scene>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void mSelf_OnDifficultySelected(Difficulty selectedDifficulty, bool createNew);
    void mSelf_OnDifficultySelectionCancelled();

    engine::Handle<DifficultySelectionBar> m_DifficultySelectionBarPrefab;
};
