/*
 * Lets the player pick a difficulty on a row of blocks, for a new save or for the one in use. Show
 * sets the limit and the mode, the arrow buttons move the choice, and SetMaterials redraws it. OK
 * accepts at once for a new save, but for an existing one goes through the confirmation prompt
 * first. The bar changes no save itself: it raises an event with the choice, or with the menu to
 * return to, and hides.
 */
#include "frontend/title/DifficultySelectionBar.h"

#include <fmt/core.h>

#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/title/DifficultyConfirmationPrompt.h"

using namespace engine;

ENGINE_COMPONENT(DifficultySelectionBar);

namespace {

constexpr float kBlockPitch = 1.2f;  ///< In block widths.

std::string NameOf(Difficulty difficulty) {
    return SaveSlots::GetDescriptionForDifficulty(difficulty);
}

// The prompt is a separate object that leaves the bar active behind it, so the bar's buttons ask
// this before they act.
bool IsPromptOpen() {
    return DifficultyConfirmationPrompt::mSelf && DifficultyConfirmationPrompt::mSelf->Owner().IsActive();
}

}  // namespace

void DifficultySelectionBar::Describe(Description<DifficultySelectionBar>& type) {
    type.Required("m_Button_Down", &DifficultySelectionBar::m_Button_Down);
    type.Required("m_Button_Up", &DifficultySelectionBar::m_Button_Up);
    type.Required("m_Button_Ok", &DifficultySelectionBar::m_Button_Ok);
    type.Required("m_Button_Back", &DifficultySelectionBar::m_Button_Back);
    type.Required("m_Placeholder", &DifficultySelectionBar::m_Placeholder);
    type.Required("m_Heading", &DifficultySelectionBar::m_Heading);
    type.Required("m_SubDescription", &DifficultySelectionBar::m_SubDescription);
    type.Required("m_Warning", &DifficultySelectionBar::m_Warning);
    type.Required("m_DifficultyLevelCaption", &DifficultySelectionBar::m_DifficultyLevelCaption);
    type.Required("m_BlockPrefab", &DifficultySelectionBar::m_BlockPrefab);
    type.Required("m_Checked", &DifficultySelectionBar::m_Checked);
    type.Required("m_Unchecked", &DifficultySelectionBar::m_Unchecked);
    type.Required("m_Disabled", &DifficultySelectionBar::m_Disabled);
    type.Field("m_DifficultyConfirmationPromptPrefab", &DifficultySelectionBar::m_DifficultyConfirmationPromptPrefab);
}

Difficulty DifficultySelectionBar::GetMaxAccessibleDifficulty() {
    const Difficulty stored = SaveSlots::ParseDifficultyEnum(Profiles::GetRootAttribute("maxDifficulty", "Easy"));
    // Length stands for a stored text that names no difficulty, and counts as Easy.
    return stored == Difficulty::Length ? Difficulty::Easy : stored;
}

void DifficultySelectionBar::SetMaxDifficulty(Difficulty difficulty) {
    if (GetMaxAccessibleDifficulty() < difficulty) Profiles::SetRootAttribute("maxDifficulty", EnumName(difficulty));
}

void DifficultySelectionBar::OnCreate() {
    mSelf = this;
    // Has to run before SetMaterials, which uses the front block of every difficulty.
    CreateBlocks();
    CreatePrompt();
    m_maxDifficulty = GetMaxAccessibleDifficulty();

    // Wraps each action so that a tap does nothing while the prompt is open.
    const auto listen = [this](Clickable3DObject& button, auto action) {
        button.OnMouseUp.Add(this, [action] {
            if (!IsPromptOpen()) action();
        });
    };
    listen(*m_Button_Down, [this] { Step(-1); });
    listen(*m_Button_Up, [this] { Step(1); });
    listen(*m_Button_Ok, [this] { m_CreateNew ? Accept() : Confirm(); });
    listen(*m_Button_Back, [this] { Cancel(); });

    // Hidden only now, after CreateBlocks has measured it.
    m_Placeholder->Owner().SetActive(false);
    SetMaterials();
    m_SubDescription->SetText(
        "On Higher Difficulties:\n"
        "- Enemies are harder to kill but drop more shards and are worth more points\n"
        "- Health, Aptitude and Damage upgrade limits are increased");
    m_Warning->SetText(
        "WARNING: Changing the difficulty on an existing save slot will reset all\n"
        "unlocked missions but all upgrades, scores and shards will remain.\n"
        "THIS PROCESS CANNOT BE UNDONE");
}

// Lays out a pair of blocks per difficulty, starting at the placeholder's centre and far side.
// With blocks 2 wide the pitch is 2.4, which leaves a gap of 0.4 between neighbours.
void DifficultySelectionBar::CreateBlocks() {
    const Bounds first = m_Placeholder->WorldBounds();
    Vec3 place(first.center.x, first.center.y, first.Max().z);
    for (Handle<MeshRenderer>& front : m_FGBlocks) {
        // The back block keeps the unchecked material for good and shows wherever the front one is
        // switched off.
        const MeshRenderer& back = CreateBlock(place);
        // Slightly nearer along the forward axis, so that it covers the back block.
        front = &CreateBlock(place - 0.1f * kForward);
        place.x += kBlockPitch * back.WorldBounds().Size().x;
    }
}

MeshRenderer& DifficultySelectionBar::CreateBlock(Vec3 position) {
    MeshRenderer& block = Instantiate(*m_BlockPrefab, position, m_BlockPrefab->Owner().LocalRotation());
    block.SetSharedMaterial(m_Unchecked);
    block.Owner().SetParent(&Owner());
    return block;
}

void DifficultySelectionBar::CreatePrompt() {
    if (m_DifficultyConfirmationPromptPrefab)
        Instantiate(*m_DifficultyConfirmationPromptPrefab).SetParentKeepingLocalPose(&Owner());
    // Read after the prefab is instantiated, since the prompt sets mSelf in its OnCreate. Without
    // a prefab, a prompt that already exists is used. With neither, Confirm does nothing and an
    // existing save cannot be switched.
    DifficultyConfirmationPrompt* prompt = DifficultyConfirmationPrompt::mSelf;
    if (!prompt) return;
    prompt->Hide();
    prompt->OnResponse.Add(this, [this](Prompt&, bool cancelled) {
        // A cancelled prompt leaves the bar open with the choice as it was.
        if (!cancelled) Accept();
    });
}

void DifficultySelectionBar::Show(Difficulty currentDifficulty, bool createNew,
                                  SplashGUIMenus::MenuState previousState) {
    m_initialCurrentDifficulty = SaveSlots::mCurrentDifficulty;
    m_currentDifficulty = currentDifficulty;
    // A save in use may go one level beyond what is unlocked for new ones. With Easy stored, a new
    // save can only be Easy, while an existing one can be raised to the next level.
    m_maxDifficulty = createNew ? GetMaxAccessibleDifficulty() : NextHarder(GetMaxAccessibleDifficulty());
    m_CreateNew = createNew;
    m_MenuState = previousState;
    Owner().SetActive(true);
    // Comes after the mode, choice and limit are stored, because the blocks and the caption are
    // drawn from them.
    SetMaterials();
    m_Warning->SetEnabled(!createNew);
    m_Heading->SetText(createNew ? "Create New Save Slot" : "Change Difficulty");
}

void DifficultySelectionBar::Step(int steps) {
    // Checks only the end towards which the step goes: down stops at Easy, up at the limit. At an
    // end the choice stays as it is.
    if (steps < 0 ? m_currentDifficulty > Difficulty::Easy : m_currentDifficulty < m_maxDifficulty)
        m_currentDifficulty = static_cast<Difficulty>(static_cast<int>(m_currentDifficulty) + steps);
    SetMaterials();
}

// A front block has three looks. With index 1 chosen and index 2 as the limit, blocks 0 and 1 are
// checked, block 2 is switched off so that the unchecked one behind it shows, and any higher block
// is covered by the disabled material.
void DifficultySelectionBar::SetMaterials() {
    for (const Difficulty level : kEnumValues<Difficulty>) {
        const bool locked = level > m_maxDifficulty;
        m_FGBlocks[level]->SetSharedMaterial(locked ? m_Disabled : m_Checked);
        m_FGBlocks[level]->SetEnabled(locked || level <= m_currentDifficulty);
    }
    const std::string chosen = NameOf(m_currentDifficulty);
    m_DifficultyLevelCaption->SetText(
        m_CreateNew ? fmt::format("Difficulty Level \"{}\"", chosen)
                    : fmt::format("Switch from \"{}\" to \"{}\"", NameOf(m_initialCurrentDifficulty), chosen));
}

void DifficultySelectionBar::Confirm() {
    if (!DifficultyConfirmationPrompt::mSelf) return;
    DifficultyConfirmationPrompt::mSelf->Show(
        fmt::format("Are you sure you want to change the difficulty to \"{}\"?\nThis process cannot be undone!",
                    NameOf(m_currentDifficulty)),
        {});
}

// Reached straight from OK for a new save, and from the prompt's answer for an existing one.
void DifficultySelectionBar::Accept() {
    OnDifficultySelected.Raise(m_currentDifficulty, m_CreateNew);
    Hide();
}

void DifficultySelectionBar::Cancel() {
    // Hands back the menu state that was given to Show, so the listener knows where to return.
    OnDifficultySelectionCancelled.Raise(m_MenuState);
    Hide();
}
