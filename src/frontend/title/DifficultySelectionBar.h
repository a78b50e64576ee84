#pragma once

#include "core/saves/Difficulty.h"
#include "core/shared/EnumArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "frontend/title/SplashGUIMenus.h"

class Clickable3DObject;

namespace engine {
class Material;
class MeshRenderer;
class TextMesh;
}  // namespace engine

/// The bar on which the difficulty of a new save game is chosen, or that of the one in use is changed.
class DifficultySelectionBar : public engine::Component {
public:
    static void Describe(engine::Description<DifficultySelectionBar>& type);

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
    void OnStart() override { Hide(); }

    void CreateBlocks();
    engine::MeshRenderer& CreateBlock(engine::Vec3 position);
    void CreatePrompt();
    void Step(int steps);
    /// Shows the choice on the blocks and in the caption.
    void SetMaterials();
    void Accept();
    void Confirm();
    void Cancel();

    engine::Handle<Clickable3DObject> m_Button_Down;
    engine::Handle<Clickable3DObject> m_Button_Up;
    engine::Handle<Clickable3DObject> m_Button_Ok;
    engine::Handle<Clickable3DObject> m_Button_Back;
    engine::Handle<engine::MeshRenderer> m_Placeholder;  ///< Marks the first block.
    engine::Handle<engine::TextMesh> m_Heading;
    engine::Handle<engine::TextMesh> m_SubDescription;
    engine::Handle<engine::TextMesh> m_Warning;
    engine::Handle<engine::TextMesh> m_DifficultyLevelCaption;
    engine::Handle<engine::MeshRenderer> m_BlockPrefab;
    engine::Ref<engine::Material> m_Checked;
    engine::Ref<engine::Material> m_Unchecked;
    engine::Ref<engine::Material> m_Disabled;
    engine::Handle<engine::Object> m_DifficultyConfirmationPromptPrefab;

    EnumArray<Difficulty, engine::Handle<engine::MeshRenderer>> m_FGBlocks;  ///< Each covers an unchecked one.
    Difficulty m_maxDifficulty = Difficulty::Easy;
    Difficulty m_initialCurrentDifficulty = Difficulty::Easy;
    Difficulty m_currentDifficulty = Difficulty::Easy;
    bool m_CreateNew = false;
    SplashGUIMenus::MenuState m_MenuState{};
};
