/*
 * Lets the player rearrange the special-weapon buttons on a working copy, m_OrderIndexPairs. One
 * tile per weapon is made on creation; Show fills the copy from the player record and
 * AssignPositions lays the tiles out from it. While one is dragged, the tiles ask
 * GetDragableDirections where it may go, then call SwapOrderIndex and AssignPositions as it passes
 * over another. Ok writes the copy back, Cancel just leaves, and the next Show reads the stored
 * order afresh.
 */
#include "frontend/hub/SpecialWeaponOrderOverlay.h"

#include <algorithm>

#include "core/GameOptions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/hub/Screens.h"
#include "frontend/hub/SpecialWeaponOrderTile.h"
#include "frontend/hub/settings/ControlsMenu.h"
#include "mission/LevelManager.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(SpecialWeaponOrderOverlay);

namespace {

constexpr int kColumnHeight = SpecialWeaponButton::maxVertical;
// From one tile to the next, in tiles.
constexpr float kRowPitch = 1.1f;
constexpr float kColumnPitch = 1.05f;

bool IsLayoutOnTheLeft() {
    using enum GameOptions::WeaponButtonLayout;
    return GameOptions::WeaponButtonLayoutValue() == HLeft || GameOptions::WeaponButtonLayoutValue() == VLeft;
}

bool IsLayoutVertical() {
    using enum GameOptions::WeaponButtonLayout;
    return GameOptions::WeaponButtonLayoutValue() == VRight || GameOptions::WeaponButtonLayoutValue() == VLeft;
}

// Gives a pointer into the working copy, so a swap through it edits the copy in place. Sorting or
// refilling the list makes the pointer stale. Null means the weapon is not in the list.
template <class Pairs>
auto* FindPair(Pairs& pairs, SpecialWeaponType type) {
    const auto found =
        std::ranges::find(pairs, static_cast<int>(type), &SpecialWeaponButton::OrderIndexPair::m_ArrayIndex);
    return found == pairs.end() ? nullptr : &*found;
}

}  // namespace

void SpecialWeaponOrderOverlay::Describe(Description<SpecialWeaponOrderOverlay>& type) {
    type.Required("m_Base", &SpecialWeaponOrderOverlay::m_Base);
    type.Required("m_Placeholder", &SpecialWeaponOrderOverlay::m_Placeholder);
    type.Required("m_SpecialWeaponOrderTilePrefab", &SpecialWeaponOrderOverlay::m_SpecialWeaponOrderTilePrefab);
    type.Required("m_BGMesh", &SpecialWeaponOrderOverlay::m_BGMesh);
    type.Required("m_Button_Ok", &SpecialWeaponOrderOverlay::m_Button_Ok);
    type.Required("m_Button_Cancel", &SpecialWeaponOrderOverlay::m_Button_Cancel);
    type.Required("m_ErrorCaption", &SpecialWeaponOrderOverlay::m_ErrorCaption);
}

void SpecialWeaponOrderOverlay::OnCreate() {
    mSelf = this;
    // Kept by value, because the placeholder is destroyed on the next line and PlaceTile measures
    // from these bounds for as long as the overlay lives.
    m_PlaceHolderBounds = m_Placeholder->WorldBounds();
    Destroy(m_Placeholder->Owner());
    for (const WeaponType type : kSpecialWeaponTypes) {
        m_SpecialWeaponOrderTiles[type] = &Instantiate(*m_SpecialWeaponOrderTilePrefab);
        m_SpecialWeaponOrderTiles[type]->SetWeaponType(type);
    }
    HideTiles();
    m_Button_Ok->OnMouseUp.Add(this, &SpecialWeaponOrderOverlay::m_Button_Ok_OnMouseUp);
    m_Button_Cancel->OnMouseUp.Add(this, &SpecialWeaponOrderOverlay::ReturnToControls);
    m_ErrorCaption->SetText("");
}

void SpecialWeaponOrderOverlay::Show() {
    if (!mSelf) return;
    SetScreensActive<ControlsMenu>(false);
    mSelf->m_Base->SetActive(true);
    // Without a player record the copy is left empty, so AssignPositions places nothing and shows
    // the message.
    InitializeOrders();
    mSelf->AssignPositions();
}

void SpecialWeaponOrderOverlay::Hide() {
    if (!mSelf) return;
    mSelf->HideTiles();
    mSelf->m_Base->SetActive(false);
}

void SpecialWeaponOrderOverlay::HideTiles() {
    for (SpecialWeaponOrderTile* tile : m_SpecialWeaponOrderTiles)
        if (tile) tile->Owner().SetActive(false);
}

void SpecialWeaponOrderOverlay::InitializeOrders() {
    if (!mSelf) return;
    mSelf->m_OrderIndexPairs.clear();
    const auto& player = LevelManager::mPlayerInfo;
    if (!player) return;
    for (const WeaponType type : kSpecialWeaponTypes)
        if (SpecialWeaponButton::IsWeaponCompatableWithShip(type))
            mSelf->m_OrderIndexPairs.push_back(
                {static_cast<int>(type), player->m_SpecialWeaponButtonOrders[player->m_ShipType][type]});
}

void SpecialWeaponOrderOverlay::AssignPositions() {
    std::stable_sort(m_OrderIndexPairs.begin(), m_OrderIndexPairs.end());
    int placed = 0;
    for (const OrderIndexPair& pair : m_OrderIndexPairs) {
        SpecialWeaponOrderTile* tile = m_SpecialWeaponOrderTiles[static_cast<WeaponType>(pair.m_ArrayIndex)];
        // An order below 1 means no place on the screen, and such a weapon does not count as
        // placed.
        if (tile && pair.m_OrderIndex >= 1) PlaceTile(*tile, pair.m_OrderIndex, placed++);
    }
    // With fewer than two tiles there is nothing to swap, so Ok is disabled and the message
    // appears instead.
    m_Button_Ok->SetEnabled(placed > 1);
    m_ErrorCaption->SetText(
        "You need at least 2 special weapons unlocked before you can modify\nthe order of their positions.");
    m_ErrorCaption->Owner().SetActive(placed < 2);
}

// The count of tiles already placed decides between column and row, and the order decides how far
// along. If the column held 3, order 3 would stand 1.05 * 2 = 2.1 tile heights above the first,
// and order 4 would lie 1.1 * (4 - 3) = 1.1 widths to its left, starting the row beside the
// corner.
void SpecialWeaponOrderOverlay::PlaceTile(SpecialWeaponOrderTile& tile, int orderIndex, int placedBefore) const {
    const Vec3 size = m_PlaceHolderBounds.Size();
    Vec3 position = m_PlaceHolderBounds.center;
    tile.m_PositionedVertical = IsLayoutVertical() && placedBefore < kColumnHeight;
    if (tile.m_PositionedVertical) {
        position.y += kColumnPitch * size.y * static_cast<float>(orderIndex - 1);
    } else {
        position.x -= kRowPitch * size.x * static_cast<float>(orderIndex - (IsLayoutVertical() ? kColumnHeight : 1));
    }
    // Mirrors about the background's x: with that at 5, a tile at 8 moves to 2. The row then runs
    // to the right.
    if (IsLayoutOnTheLeft()) position.x = 2.f * m_BGMesh->Position().x - position.x;
    tile.Owner().SetActive(true);
    tile.Owner().SetPosition(position);
}

// The tile of order 1 is the corner where column and row meet. In a right-hand vertical layout
// with a column of 3 and five weapons, the answers for orders 1 to 5 are Up and Left, Up and Down,
// Down, Left and Right, Right. It relies on m_PositionedVertical, so AssignPositions has to have
// run since the last swap.
int SpecialWeaponOrderOverlay::GetDragableDirections(WeaponType type) const {
    int highest = 0;
    for (const OrderIndexPair& pair : m_OrderIndexPairs) highest = std::max(highest, pair.m_OrderIndex);
    const OrderIndexPair* pair = FindPair(m_OrderIndexPairs, type);
    if (highest <= 1 || !pair) return None;

    const int order = pair->m_OrderIndex;
    const int fromCorner = IsLayoutOnTheLeft() ? Right : Left;
    const int toCorner = IsLayoutOnTheLeft() ? Left : Right;
    if (order == 1) {
        if (!IsLayoutVertical()) return fromCorner;
        // The corner leads into the row only if there are more weapons than the column holds.
        return highest > kColumnHeight ? Up | fromCorner : Up;
    }
    // The top of the column has no way on into the row, which starts from the corner.
    if (m_SpecialWeaponOrderTiles[type]->m_PositionedVertical)
        return order == kColumnHeight || order == highest ? Down : Up | Down;
    return order == highest ? toCorner : Left | Right;
}

int SpecialWeaponOrderOverlay::GetOrderIndex(WeaponType type) const {
    const OrderIndexPair* pair = FindPair(m_OrderIndexPairs, type);
    return pair ? pair->m_OrderIndex : -1;
}

void SpecialWeaponOrderOverlay::SwapOrderIndex(WeaponType typeSource, WeaponType typeTargetToReplace) {
    OrderIndexPair* source = FindPair(m_OrderIndexPairs, typeSource);
    OrderIndexPair* target = FindPair(m_OrderIndexPairs, typeTargetToReplace);
    // Exchanging the numbers keeps the same set of orders, without new gaps or duplicates. The
    // tiles move only when AssignPositions is called afterwards.
    if (source && target) std::swap(source->m_OrderIndex, target->m_OrderIndex);
}

void SpecialWeaponOrderOverlay::SaveNewOrderIndexes() {
    const auto& player = LevelManager::mPlayerInfo;
    if (!player) return;
    for (const OrderIndexPair& pair : m_OrderIndexPairs) {
        const auto type = static_cast<WeaponType>(pair.m_ArrayIndex);
        player->m_SpecialWeaponButtonOrders[player->m_ShipType][type] = pair.m_OrderIndex;
        // The live button takes the new order at once; a weapon without one has it in the record
        // alone.
        if (SpecialWeaponButton* button = SpecialWeaponButton::mSpecialWeaponButtons[type])
            button->m_orderIndex = pair.m_OrderIndex;
    }
}

void SpecialWeaponOrderOverlay::m_Button_Ok_OnMouseUp() {
    SaveNewOrderIndexes();
    ReturnToControls();
}

void SpecialWeaponOrderOverlay::ReturnToControls() {
    Hide();
    SetScreensActive<ControlsMenu>(true);
}
