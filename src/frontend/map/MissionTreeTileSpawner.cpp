/*
 * Creates one tile per mission, places them on a widening spiral whenever the map is shown, and
 * draws a line through the unlocked ones. The selected mission is kept in the preferences, apart
 * for each save game, and goes to ShipControl as a tile index. Mission numbers start at 1 and tile
 * indices at 0. The tiles must be shown before a selection is restored, because the search for an
 * open mission asks them whether they are locked.
 */
#include "frontend/map/MissionTreeTileSpawner.h"

#include <algorithm>

#include "core/saves/SaveSlots.h"
#include "core/shared/Geometry.h"
#include "core/shared/Parsers.h"
#include "core/shared/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeHUD.h"
#include "frontend/map/MissionTreeTile.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "frontend/map/ShipControl.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(MissionTreeTileSpawner);

namespace {

constexpr float minimumSpacePercentage = 0.25f;

std::string SelectionKey() {
    return "lastMissionSelected_" + SaveSlots::mCurrentSaveGameID;
}

// The ends of the map have a neighbour that does not exist, so the number is clamped: 0 reads as
// MISSION 1, and 82 as MISSION 81.
std::string NeighbourCaption(int mission) {
    return "MISSION " + std::to_string(Clamp(mission, 1, MissionTreeTileSpawner::MaxAccessibleMission));
}

}  // namespace

void MissionTreeTileSpawner::Describe(Description<MissionTreeTileSpawner>& type) {
    type.Required("m_MissionTreeTilePrefab", &MissionTreeTileSpawner::m_MissionTreeTilePrefab);
    type.Required("m_MissionTreeTilePathPrefab", &MissionTreeTileSpawner::m_MissionTreeTilePathPrefab);
    type.Field("m_degreesPerTile", &MissionTreeTileSpawner::m_degreesPerTile);
    type.Field("m_distanceFromCenter", &MissionTreeTileSpawner::m_distanceFromCenter);
    type.Field("m_distancePerTile", &MissionTreeTileSpawner::m_distancePerTile);
}

void MissionTreeTileSpawner::OnCreate() {
    mSelf = this;
    for (int i = 0; i < MaxAccessibleMission; ++i) {
        m_MissionTreeTiles.push_back(&Instantiate(*m_MissionTreeTilePrefab));
        m_MissionTreeTiles.back()->Owner().SetParent(&Owner());
    }
    m_MissionTreeTilePath = &Instantiate(*m_MissionTreeTilePathPrefab);
    m_MissionTreeTilePath->Owner().SetActive(false);
    // ShowPath multiplies this base value on every redraw, so the tiling does not pile up from one
    // showing to the next.
    mPathTilingScale = m_MissionTreeTilePath->SharedMaterial()->TextureScale();
}

void MissionTreeTileSpawner::ShowAllQuadrants(bool loadLastMission) {
    if (!mSelf) return;
    mSelf->Owner().SetActive(true);
    if (MissionTreeTileHUD* panel = MissionTreeTileHUD::mSelf) {
        panel->m_ProfileNode = SaveSlots::GetCurrentSaveGameNode();
        // Another save game may have the same tile selected, and SetMission would then take it as
        // shown already and keep the old texts.
        if (loadLastMission) panel->ForgetMission();
    }
    mSelf->ShowContinuousQuadrant();
    if (loadLastMission) mSelf->LoadLastMissionPlayer();
}

void MissionTreeTileSpawner::ShowContinuousQuadrant() {
    std::vector<Vec3> open;
    float degrees = WrapDegrees(GetInitialAngle() + 180.f);
    for (int i = 0; i < MaxAccessibleMission; ++i) {
        const float step = static_cast<float>(i);
        // The angular step shrinks as the radius grows. Tile 0 turns by the whole
        // m_degreesPerTile, tile 40 by 1 - 40/81, about 0.51 of it, and from tile 61 on the floor
        // of 0.25 applies.
        degrees += Clamp(1.f - step / MaxAccessibleMission, minimumSpacePercentage, 1.f) * m_degreesPerTile;
        const float radius = step * m_distancePerTile + m_distanceFromCenter;
        const Vec3 position = GetCircumferencePointsV3(radius, Owner().Position(), DegreesToRadians(degrees));
        m_MissionTreeTiles[i]->Show(position, GetMissionTypeForNumber(i + 1), i + 1);
        if (!m_MissionTreeTiles[i]->Locked()) open.push_back(position);
    }
    ShowPath(open);
}

void MissionTreeTileSpawner::ShowPath(const std::vector<Vec3>& points) {
    LineRenderer& path = *m_MissionTreeTilePath;
    const int count = static_cast<int>(points.size());
    path.Owner().SetActive(count >= 2);
    if (count < 2) return;
    path.SetPointCount(count);
    for (int i = 0; i < count; ++i) path.SetPoint(i, points[i]);
    // The texture repeats by the number of segments, twice the base tiling for each: 5 points make
    // 4 segments, so x is multiplied by 8.
    path.OwnMaterial()->SetTextureScale(Material::kMainTexture,
                                        {mPathTilingScale.x * static_cast<float>(count - 1) * 2.f, 1.f});
}

void MissionTreeTileSpawner::Hide() {
    if (mSelf) mSelf->HideTiles();
}

void MissionTreeTileSpawner::HideTiles() {
    for (MissionTreeTile* tile : m_MissionTreeTiles)
        if (tile) tile->Hide();
}

MissionTreeTile* MissionTreeTileSpawner::TileAt(int tileIndex) {
    const bool exists = mSelf && tileIndex >= 0 && tileIndex < std::ssize(mSelf->m_MissionTreeTiles);
    return exists ? mSelf->m_MissionTreeTiles[tileIndex].Get() : nullptr;
}

void MissionTreeTileSpawner::SaveSelectedMission(int missionNumber) {
    Prefs_WriteString(SelectionKey(), std::to_string(missionNumber));
}

// A number far beyond the map is cut, so that its neighbours can be counted.
int MissionTreeTileSpawner::GetSelectedMission() {
    return Clamp(ParseInt(Prefs_ReadString(SelectionKey(), "1")), -1, MaxAccessibleMission + 2);
}

void MissionTreeTileSpawner::LoadLastMissionPlayer() {
    int mission = GetSelectedMission();
    // One that names no open mission would leave the ship on the tile of the save shown before, even a locked one.
    if (!SetSelectedTileByMission(mission)) {
        mission = 1;
        if (!SetSelectedTileByMission(mission)) return;
    }
    // Must follow the selection, since ForcePosition reads the index that was just stored in the
    // ship.
    if (ShipControl::mSelf) ShipControl::mSelf->ForcePosition();
    // The exchange uses the flag up, so the selection advances once per completed mission. It
    // comes after ForcePosition, so the ship starts on the stored mission's tile and flies on from
    // there. The return above leaves the flag set.
    if (std::exchange(MissionSpawnManager::mMissionCompletedLastGame, false)) SetSelectedTileByMission(mission + 1);
}

bool MissionTreeTileSpawner::IsMissionLocked(int missionNumber) const {
    const MissionTreeTile* tile = TileAt(missionNumber - 1);
    return !tile || tile->Locked();
}

void MissionTreeTileSpawner::IncrementSelectedMission(bool next) {
    const int mission = GetSelectedMission() + (next ? 1 : -1);
    // Number 0 passes this test, but the search finds no open mission for it, so the selection
    // stays as it is.
    if (mission >= 0 && mission <= MaxAccessibleMission) SetSelectedTileByMission(mission);
}

// Walks down from the wanted number until a mission is open. With 1 to 12 open, 20 gives mission
// 12 and tileIndex 11; 90 starts the walk at 81. When none is open, tileIndex is still set, to 0,
// and only the result tells the difference.
bool MissionTreeTileSpawner::GetSectionAndIndexByMission(int& tileIndex, int missionNumber) const {
    int mission = std::min(missionNumber, MaxAccessibleMission);
    while (mission > 0 && IsMissionLocked(mission)) --mission;
    tileIndex = std::max(mission, 1) - 1;
    return mission > 0;
}

bool MissionTreeTileSpawner::SetSelectedTileByMission(int missionNumber) {
    int tileIndex = 0;
    if (!GetSectionAndIndexByMission(tileIndex, missionNumber)) return false;
    if (ShipControl::mSelf) ShipControl::mSelf->m_SelectedTileIndex = tileIndex;
    if (MissionTreeHUD* hud = MissionTreeHUD::mSelf) {
        // Not the one asked for when that is locked, as it is after the campaign was restarted.
        const int selected = tileIndex + 1;
        // IsMissionLocked is true for numbers off the map, so Previous goes off at mission 1 and
        // Next at 81 without a test of their own.
        hud->m_Button_NextMission->SetEnabled(!IsMissionLocked(selected + 1));
        hud->m_Button_PreviousMission->SetEnabled(!IsMissionLocked(selected - 1));
        hud->m_TextMesh_PreviousMission->SetText(NeighbourCaption(selected - 1));
        hud->m_TextMesh_NextMission->SetText(NeighbourCaption(selected + 1));
    }
    return true;
}

bool MissionTreeTileSpawner::IsPositionInTile(Vec2 screenPosition) const {
    return std::ranges::any_of(m_MissionTreeTiles,
                               [&](MissionTreeTile* tile) { return tile->IsScreenPositionInBounds(screenPosition); });
}
