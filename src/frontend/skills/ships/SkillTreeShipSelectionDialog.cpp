/*
 * Creates one button per ship, sets them out in a row and switches them on and off together.
 * OnCreate makes the buttons, which OnStart needs for placing them, and Show fills them in.
 */
#include "frontend/skills/ships/SkillTreeShipSelectionDialog.h"

#include "engine/scene/Description.h"
#include "frontend/skills/ships/SkillTreeShipButton.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeShipSelectionDialog);

void SkillTreeShipSelectionDialog::Describe(Description<SkillTreeShipSelectionDialog>& type) {
    type.Required("m_SkillTreeShipButtonPrefab", &SkillTreeShipSelectionDialog::m_SkillTreeShipButtonPrefab);
}

void SkillTreeShipSelectionDialog::OnCreate() {
    mSelf = this;
    for (auto& button : m_SkillTreeShipButtons) button = &Instantiate(*m_SkillTreeShipButtonPrefab);
    Hide();
}

// The row's middle lies half a step left of the dialog.
void SkillTreeShipSelectionDialog::AssignPositions() {
    // One width, that of the first button, spaces the whole row. With two ships and icons 1.5 wide
    // the step is 2, so the buttons stand at x - 2 and x.
    const float step = m_SkillTreeShipButtons.front()->IconWidth() + padding;
    const Vec3 dialog = Owner().Position();
    Vec3 position(dialog.x - step * static_cast<float>(kShipTypes.size()) * 0.5f, 0.f, dialog.z - 1.f);
    for (SkillTreeShipButton* button : m_SkillTreeShipButtons) {
        button->Owner().SetPosition(position);
        position.x += step;
    }
}

void SkillTreeShipSelectionDialog::Show() {
    if (!mSelf) return;
    for (const ShipType ship : kShipTypes) {
        mSelf->m_SkillTreeShipButtons[ship]->Owner().SetActive(true);
        // Set anew on each showing, so that the upgrade percentage is up to date.
        mSelf->m_SkillTreeShipButtons[ship]->SetShipType(ship);
    }
}

void SkillTreeShipSelectionDialog::Hide() {
    if (!mSelf) return;
    for (SkillTreeShipButton* button : mSelf->m_SkillTreeShipButtons)
        if (button) button->Owner().SetActive(false);
}
