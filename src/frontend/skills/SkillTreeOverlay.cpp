/*
 * Switches the skills tab between two states: choosing a ship, and showing the category tiles of
 * that ship. Each switch hides the parts of the other state and the details panel, so either state
 * can be entered from the other. The selected ship is a static member, and the tile placer, the
 * tiles and the rows read it from there.
 */
#include "frontend/skills/SkillTreeOverlay.h"

#include "engine/platform/Preferences.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "frontend/hub/Screens.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "frontend/skills/ships/SkillTreeShipExitButton.h"
#include "frontend/skills/ships/SkillTreeShipSelectionDialog.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeOverlay);

namespace {

constexpr std::string_view kPreference = "SkillCategory";

}  // namespace

void SkillTreeOverlay::Describe(Description<SkillTreeOverlay>& type) {
    type.Required("m_TextMesh_Instructions", &SkillTreeOverlay::m_TextMesh_Instructions);
}

void SkillTreeOverlay::OnEnable() {
    // The category is stored as its integer value, so reordering SkillCategory would change what a
    // saved preference means. Perks is the fallback.
    mSelectedCategory = static_cast<SkillCategory>(Prefs().GetInt(kPreference, static_cast<int>(SkillCategory::Perks)));
}

void SkillTreeOverlay::OnDisable() {
    SkillTreeTilePlacer::Hide();
    SkillTreeShipSelectionDialog::Hide();
    Prefs().SetInt(kPreference, static_cast<int>(mSelectedCategory));
}

void SkillTreeOverlay::ShowShipSelection() {
    SkillTreeTilePlacer::Hide();
    SkillTreeShipExitButton::Hide();
    HideScreens<SkillTreeTileDetails>();
    Owner().SetActive(true);
    SkillTreeShipSelectionDialog::Show();
    m_TextMesh_Instructions->SetText("TAP  A  SHIP  TO  UPGRADE");
}

void SkillTreeOverlay::ShowCategories(ShipType selectedShipType) {
    // Must be set before the tiles are placed, because SkillTreeTilePlacer::ShowCategories and the
    // tile captions read this member and take no ship as a parameter.
    mSelectedShipType = selectedShipType;
    Owner().SetActive(true);
    SkillTreeShipExitButton::Show(selectedShipType);
    HideScreens<SkillTreeTileDetails>();
    SkillTreeTilePlacer::ShowCategories();
    SkillTreeShipSelectionDialog::Hide();
    m_TextMesh_Instructions->SetText("TAP  A  SKILL  TILE  TO  UPGRADE");
}
