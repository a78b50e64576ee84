/*
 * Shows the picture of the ship whose skill tree is open, and on a tap asks the overlay for the
 * choice of ship. The static Show and Hide reach the button through mSelf, which OnCreate sets.
 */
#include "frontend/skills/ships/SkillTreeShipExitButton.h"

#include "engine/scene/Description.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/ships/SkillTreeShipButton.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeShipExitButton);

void SkillTreeShipExitButton::Describe(Description<SkillTreeShipExitButton>& type) {
    type.Needs<Clickable3DObject>();
    type.Required("m_AtlasSprite", &SkillTreeShipExitButton::m_AtlasSprite);
}

void SkillTreeShipExitButton::OnCreate() {
    mSelf = this;
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, [] {
        if (SkillTreeOverlay::mSelf) SkillTreeOverlay::mSelf->ShowShipSelection();
    });
}

void SkillTreeShipExitButton::Show(ShipType shipType) {
    if (!mSelf) return;
    mSelf->Owner().SetActive(true);
    // Takes the sprite name from the ship's own button, so both show the same picture for a ship.
    mSelf->m_AtlasSprite->ApplyMesh(SkillTreeShipButton::GetMeshNameForShipType(shipType));
}

void SkillTreeShipExitButton::Hide() {
    if (mSelf) mSelf->Owner().SetActive(false);
}
