/*
 * Makes a weapon tile draggable and trades places with the tiles it is pulled across. The tiles
 * share mSelectedTile, so one at a time is dragged: each frame the selected tile follows the
 * pointer, while every other tile checks whether the dragged one has reached it and then has the
 * overlay swap the two. Letting go snaps the tiles to their places.
 */
#include "frontend/hub/SpecialWeaponOrderTile.h"

#include <algorithm>

#include "core/camera/CameraHelper.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/hub/SpecialWeaponOrderOverlay.h"
#include "ui/atlas/AtlasSprite.h"

using namespace engine;

ENGINE_COMPONENT(SpecialWeaponOrderTile);

void SpecialWeaponOrderTile::Describe(Description<SpecialWeaponOrderTile>& type) {
    type.Needs<AtlasSprite>();
    type.Field("m_CameraTag", &SpecialWeaponOrderTile::m_CameraTag);
    type.Required("m_BGMesh", &SpecialWeaponOrderTile::m_BGMesh);
}

void SpecialWeaponOrderTile::OnDisable() {
    // A hidden tile that stayed selected would keep others from being picked up.
    if (mSelectedTile == this) mSelectedTile = nullptr;
}

void SpecialWeaponOrderTile::SetWeaponType(SpecialWeaponType type) {
    m_WeaponType = type;
    SpecialWeaponButton::AssignTypeToMesh(*Owner().Get<AtlasSprite>(), type);
}

void SpecialWeaponOrderTile::SetCameraForTag(const std::string& camerTag) {
    m_CameraTag = camerTag;
    m_Camera = CameraHelper::FindCameraOrFirst(camerTag);
}

int SpecialWeaponOrderTile::OrderIndex() const {
    return SpecialWeaponOrderOverlay::mSelf ? SpecialWeaponOrderOverlay::mSelf->GetOrderIndex(m_WeaponType) : -1;
}

bool SpecialWeaponOrderTile::IsWorldPositionInBounds(Vec3 position) const {
    return m_BGMesh->WorldBounds().Contains(position);
}

bool SpecialWeaponOrderTile::IsScreenPositionInBounds(Vec2 screenPosition) const {
    return m_Camera && m_BGMesh->WorldBounds().Intersect(m_Camera->ScreenPointToRay(screenPosition));
}

void SpecialWeaponOrderTile::OnFrame() {
    SpecialWeaponOrderOverlay* overlay = SpecialWeaponOrderOverlay::mSelf;
    if (!overlay) return;
    // Comes first, so a tile picked up in this frame already moves in it.
    UpdateInput();
    if (mSelectedTile == this) {
        FollowPointer(overlay->GetDragableDirections(m_WeaponType));
    } else if (mSelectedTile && IsWorldPositionInBounds(mSelectedTile->Owner().Position())) {
        overlay->SwapOrderIndex(mSelectedTile->m_WeaponType, m_WeaponType);
        overlay->AssignPositions();
    }
}

void SpecialWeaponOrderTile::UpdateInput() {
    const bool byTouch = Input::IsMultiTouch() && !Settings::IsDevelopmentEditor();
    const bool held = byTouch ? !Input::Touches().empty() : Input::IsMouseHeld();
    // Tests for holding, not for the moment of pressing, so a pointer that slides onto a tile
    // picks it up too.
    if (held && !mSelectedTile) {
        const auto isOver = [this](const Touch& touch) { return IsTouchInBounds(touch); };
        if (byTouch ? std::ranges::any_of(Input::Touches(), isOver) : IsMouseInBounds()) mSelectedTile = this;
    } else if (!held && mSelectedTile) {
        mSelectedTile = nullptr;
        // The first tile to run after the release does this for all. OnFrame has already made sure
        // that the overlay exists.
        SpecialWeaponOrderOverlay::mSelf->AssignPositions();
    }
}

void SpecialWeaponOrderTile::FollowPointer(int directions) {
    using enum SpecialWeaponOrderOverlay::DragableDirection;
    const Vec3 pointer = m_Camera->ScreenToWorldPoint(Vec3(Input::MousePosition(), 0.f));
    Vec3 position = Owner().Position();
    // Each axis follows only if its flag allows that way. A tile with just Up, pulled to the upper
    // left, rises straight up.
    if (directions & (pointer.x < position.x ? Left : Right)) position.x = pointer.x;
    if (directions & (pointer.y < position.y ? Down : Up)) position.y = pointer.y;
    Owner().SetPosition(position);
}
