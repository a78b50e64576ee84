/*
 * Fills a ship's button with its picture, upgrade percentage and name, and passes a tap on to the
 * skill tree overlay. SetShipType stores the ship and refreshes everything shown; the tap
 * listener, added once at creation, reads the stored ship when the tap comes. A button can
 * therefore be given another ship at any time.
 */
#include "frontend/skills/ships/SkillTreeShipButton.h"

#include "core/shared/Formats.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeShipButton);

void SkillTreeShipButton::Describe(Description<SkillTreeShipButton>& type) {
    type.Needs<Clickable3DObject>();
    type.Required("m_AtlasSprite", &SkillTreeShipButton::m_AtlasSprite);
    type.Required("m_HeadingText", &SkillTreeShipButton::m_HeadingText);
    type.Field("m_NameText", &SkillTreeShipButton::m_NameText);
}

void SkillTreeShipButton::OnCreate() {
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, [this] {
        if (SkillTreeOverlay::mSelf) SkillTreeOverlay::mSelf->ShowCategories(m_ShipType);
    });
}

// Each ship needs its own branch. One without a branch logs an error and gets an empty name, which
// SetShipType passes on to ApplyMesh as it is.
std::string SkillTreeShipButton::GetMeshNameForShipType(ShipType shipType) {
    using enum Atlas_InAppItems::SpriteNames;
    if (shipType == ShipType::Assault) return Atlas_InAppItems::GetSpriteNameString(InAppIcon_Assault);
    if (shipType == ShipType::Devastator) return Atlas_InAppItems::GetSpriteNameString(InAppIcon_Devastator);
    Log::Error("Missing implementation for shipType = {}", static_cast<int>(shipType));
    return "";
}

void SkillTreeShipButton::SetShipType(ShipType shipType) {
    m_ShipType = shipType;
    m_AtlasSprite->ApplyMesh(GetMeshNameForShipType(shipType));
    m_HeadingText->SetText(SharedCode::FormatWhole(SkillTreeTileDetails::GetTotalUpgradesPercentage(shipType)) +
                           " %  UPGRADED");
    // Unlike the heading, this text is not registered as required, hence the check.
    if (m_NameText) m_NameText->SetText(EnumName(shipType));
}

// Measured in world units, so the scale of the button counts.
float SkillTreeShipButton::IconWidth() const {
    return m_AtlasSprite->Owner().Get<MeshRenderer>()->WorldBounds().Size().x;
}
