/*
 * Shows one ship model at a time, with its hull and upgrade figures. OnCreate makes a model from
 * each prefab, and ToggleShip activates the one for m_SelectedType and rewrites the texts. The
 * selection is taken from the live record whenever the viewer is shown or enabled, and only
 * stepping with the buttons writes it back.
 */
#include "frontend/panels/ShipSelection.h"

#include <fmt/core.h>

#include "core/shared/Formats.h"
#include "engine/scene/Description.h"
#include "frontend/panels/MissionControlBG.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "mission/LevelManager.h"
#include "player/PlayerShip.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using SharedCode::FormatWhole;

ENGINE_COMPONENT(ShipSelection);

void ShipSelection::Describe(Description<ShipSelection>& type) {
    type.Required("m_ShipPrefabs", &ShipSelection::m_ShipPrefabs);
    type.Required("m_Button_Next", &ShipSelection::m_Button_Next);
    type.Required("m_Button_Prev", &ShipSelection::m_Button_Prev);
    type.Required("m_LeftText", &ShipSelection::m_LeftText);
    type.Required("m_RightText", &ShipSelection::m_RightText);
}

void ShipSelection::OnCreate() {
    for (const Object* prefab : m_ShipPrefabs) {
        Object& ship = Instantiate(*prefab, Owner().Position() - kForward, prefab->LocalRotation());
        ship.SetLayerWithChildren(Owner().Layer());
        ship.SetParent(&Owner());
        // Keeps the prefab order, because ToggleShip uses the ship type as the index into m_Ships.
        m_Ships.push_back(&ship);
    }
    m_Button_Next->OnMouseUp.Add(this, [this] { Step(1); });
    m_Button_Prev->OnMouseUp.Add(this, [this] { Step(-1); });
}

void ShipSelection::Show() {
    Owner().SetActive(true);
    // Refreshes the figures even if the object was active already.
    ShowLiveShip();
}

// Also when the hub hands back, where skills may have been bought or the ship changed.
void ShipSelection::ShowLiveShip() {
    m_SelectedType = SharedCode::PlayerInfo::LiveShipType();
    ToggleShip();
}

void ShipSelection::Hide() {
    for (Object* ship : m_Ships)
        if (ship) ship->SetActive(false);
    Owner().SetActive(false);
}

void ShipSelection::Step(int steps) {
    const int count = static_cast<int>(kShipTypes.size());
    // Adding count keeps the left side of % from going negative when stepping back: with three
    // types, going back from 0 gives (0 - 1 + 3) % 3 = 2. This holds for steps down to -count.
    m_SelectedType = kShipTypes[(static_cast<int>(m_SelectedType) + steps + count) % count];
    ToggleShip();
    ApplySelected();
}

void ShipSelection::ToggleShip() {
    const ShipType type = m_SelectedType;
    for (std::size_t i = 0; i < m_Ships.size(); ++i)
        if (m_Ships[i]) m_Ships[i]->SetActive(i == Index(type));
    if (MissionControlBG::mSelf) MissionControlBG::mSelf->m_PlayButton->SetEnabled(true);

    using Meter = PlayerHealthMeter3D;
    // Hull points are the number of blocks times the health of each: 4 blocks of 25 make 100 HP.
    // The current hull below is worked out in the same way.
    const int maxHull = Meter::GetTotalMaxHealthBlocksForShipType(type) * Meter::GetMaxHealthPerBlockForShipType(type);
    const int hull =
        Meter::GetTotalCurrentHealthBlocksForShipType(type) * Meter::GetCurrentHealthPerBlockForShipType(type);
    m_LeftText->SetText(fmt::format("CLASS:       {}\nMAX HULL:  {} HP", PlayerShip::GetShipType_ShortName(type),
                                    FormatWhole(maxHull)));
    m_RightText->SetText(fmt::format("UPGRADES:  {} %\nHULL:  {} HP",
                                     FormatWhole(SkillTreeTileDetails::GetTotalUpgradesPercentage(type)),
                                     FormatWhole(hull)));
}

void ShipSelection::ApplySelected() const {
    // Without a live record the choice stays in the viewer, and the next ShowLiveShip replaces it.
    if (LevelManager::mPlayerInfo) LevelManager::mPlayerInfo->m_ShipType = m_SelectedType;
}

void ShipSelection::DestroyShips() {
    // Runs when Play is pressed and again from OnDestroy, so ships that are already gone have to
    // be skipped.
    for (Object* ship : m_Ships)
        if (ship) DestroyNow(*ship);
}
