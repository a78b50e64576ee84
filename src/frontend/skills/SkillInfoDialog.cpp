/*
 * Fills and opens the dialog that explains a skill, with figures for the ship selected in the
 * overlay.
 */
#include "frontend/skills/SkillInfoDialog.h"

#include "core/shared/Text.h"
#include "engine/scene/Description.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeRow.h"

using namespace engine;

ENGINE_COMPONENT(SkillInfoDialog);

namespace {

constexpr int kCharactersPerLine = 70;

}  // namespace

void SkillInfoDialog::Describe(Description<SkillInfoDialog>& type) {
    type.Required("m_HeaderText", &SkillInfoDialog::m_HeaderText);
    type.Required("m_BodyText", &SkillInfoDialog::m_BodyText);
    type.Required("m_Button_Ok", &SkillInfoDialog::m_Button_Ok);
}

void SkillInfoDialog::OnCreate() {
    // ListenUnlessShowing reads this handle at click time, to hold back clicks on buttons
    // underneath while the dialog is active.
    mSelf = this;
    m_Button_Ok->OnMouseUp.Add(this, &SkillInfoDialog::Hide);
}

void SkillInfoDialog::Show(SkillType type) {
    const ShipType ship = SkillTreeOverlay::mSelectedShipType;
    Owner().SetActive(true);
    m_HeaderText->SetText(SkillTreeRow::GetSkillDescription(type));
    // Details and figures are joined before wrapping, so one line limit applies to the whole body.
    m_BodyText->SetText(SharedCode::FormatCaption(
        SkillTreeRow::GetSkillDetails(type, ship) + SkillTreeRow::GetSkillDetailValues(type, ship),
        kCharactersPerLine));
}
