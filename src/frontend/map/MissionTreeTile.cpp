/*
 * Places the tile of one mission, shows it if the mission is open, and passes a touch on to the
 * spawner as a selection. Show stores the type and number first, because Locked, Unplayed and
 * AtlasSprite all work from them. The first Show of an open mission takes the icon out of the
 * tile's hierarchy. From then on OnLateFrame moves the icon, and OnEnable and OnDisable switch it
 * along with the tile.
 */
#include "frontend/map/MissionTreeTile.h"

#include "core/records/PlayerInfo.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeTileSelection.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/map/ShipControl.h"
#include "frontend/title/SplashGUIMenus.h"
#include "online/messages/RatingPrompt.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using Icon = Atlas_MissionTreeIcons::SpriteNames;

ENGINE_COMPONENT(MissionTreeTile);
ENGINE_COMPONENT(MissionTreeTileSelection);

namespace {

// The mission type is the index, so the icons must stand in the order of its values.
constexpr EnumArray<MissionSpawnManager::MissionType, Icon, 3> kIcons{
    {Icon::MissionTree_TypeIcon_Henchmen, Icon::MissionTree_TypeIcon_Sequence, Icon::MissionTree_TypeIcon_Boss}};

}  // namespace

void MissionTreeTile::Describe(Description<MissionTreeTile>& type) {
    type.Base<SeenByCamera>();
    type.Required("m_Transform_BGMesh", &MissionTreeTile::m_Transform_BGMesh);
    type.Required("m_AtlasSprite", &MissionTreeTile::m_AtlasSprite);
    type.Required("m_Button_Select", &MissionTreeTile::m_Button_Select);
    type.Required("m_TextMesh_Number", &MissionTreeTile::m_TextMesh_Number);
}

void MissionTreeTile::OnCreate() {
    m_Button_Select->OnMouseUp.Add(this, &MissionTreeTile::m_Button_Select_OnMouseUp);
}

void MissionTreeTile::Show(Vec3 position, MissionSpawnManager::MissionType missionType, int missionNumber) {
    Owner().SetPosition(position);
    m_MissionType = missionType;
    m_MissionNumber = missionNumber;
    // With mission 7 the highest completed, 8 is open and 9 is locked. A locked tile is switched
    // off and keeps its old icon and number text.
    Owner().SetActive(!Locked());
    if (Locked()) return;

    m_AtlasSprite->ApplyMesh(AtlasSprite());
    m_TextMesh_Number->SetText(std::to_string(missionNumber));
    // This runs once for each tile. A later Show finds the icon without a parent and keeps the
    // offset first measured, so the icon does not drift when the tile is placed anew.
    if (Object& icon = m_AtlasSprite->Owner(); icon.Parent()) {
        icon.SetParent(nullptr);
        m_OffsetFromParentPosition = icon.Position() - m_Transform_BGMesh->Position();
    }
}

bool MissionTreeTile::Locked() const {
    return m_MissionNumber > SharedCode::PlayerInfo::GetHighestMissionCompleted() + 1;
}

bool MissionTreeTile::Unplayed() const {
    return m_MissionNumber > SharedCode::PlayerInfo::GetHighestMissionCompleted();
}

std::string MissionTreeTile::AtlasSprite() const {
    // The end of a campaign and an open mission not yet completed both get the Locked icon,
    // although their tiles can be shown. Only completed missions get the icon of their type.
    const bool isEnd = ShipControl::GetCampaignEndStatus(m_MissionNumber) != ShipControl::CampaignEndStatus::IsNotEnd;
    return Atlas_MissionTreeIcons::GetSpriteNameString(isEnd || Unplayed() ? Icon::MissionTree_TypeIcon_Locked
                                                                           : kIcons[m_MissionType]);
}

bool MissionTreeTile::IsScreenPositionInBounds(Vec2 screenPosition) const {
    // A tile that is switched off is not hit, so a locked mission does not catch the touch.
    return Owner().IsActive() && m_Button_Select->IsScreenPositionInBounds(screenPosition);
}

void MissionTreeTile::OnLateFrame() {
    // A detached icon no longer moves with the hierarchy, so it is carried along here.
    if (Object& icon = m_AtlasSprite->Owner(); !icon.Parent())
        icon.SetPosition(m_Transform_BGMesh->Position() + m_OffsetFromParentPosition);
}

void MissionTreeTile::ShowDetachedIcon(bool show) {
    // An icon that is still a child goes on and off with the tile by itself.
    if (m_AtlasSprite && !m_AtlasSprite->Owner().Parent()) m_AtlasSprite->Owner().SetActive(show);
}

void MissionTreeTile::m_Button_Select_OnMouseUp() {
    if (!SplashGUIMenus::IsMapInUse() || (ShipControl::mSelf && ShipControl::mSelf->IgnoreTileClicks())) return;
    // The prompt's buttons lie over the tiles.
    if (RatingPrompt::mSelf && RatingPrompt::mSelf->Owner().IsActive()) return;
    if (MissionTreeTileSpawner::mSelf) MissionTreeTileSpawner::mSelf->SetSelectedTileByMission(m_MissionNumber);
}
