/*
 * Decides which place each bought weapon has among the buttons and turns places into positions on
 * the screen. Places count from 1 and are kept per ship type in the player's record; each button
 * holds a copy, which the positioning reads. A change therefore goes through the record first,
 * then to the button, and the buttons are laid out last. Laying out also measures the areas in
 * which touches do not steer the ship.
 */
#include <algorithm>

#include "core/GameOptions.h"
#include "core/shared/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/hub/SpecialWeaponOrderOverlay.h"
#include "mission/LevelManager.h"
#include "player/LiveSkills.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;
using SharedCode::GameOptions;
using enum GameOptions::WeaponButtonLayout;

namespace {

/// From one button to the next, in sizes of the placeholder.
constexpr float kRowPitch = 1.2f;
constexpr float kColumnPitch = 1.05f;
/// Pixels around the buttons from which the ship is not steered.
constexpr float kTouchMargin = 10.f;

// Returns the record's own table, so writing to it changes the player's data. The player record
// must exist; callers check that first.
PerSpecialWeapon<int>& LiveOrders() {
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    return player.m_SpecialWeaponButtonOrders[player.m_ShipType];
}

bool IsLeftLayout() {
    const auto layout = GameOptions::WeaponButtonLayoutValue();
    return layout == HLeft || layout == VLeft;
}

/// The vertical layouts put their first group in a column, and the rest in a row beside its foot.
Vec3 ButtonPosition(int order, bool inFirstGroup) {
    const auto layout = GameOptions::WeaponButtonLayoutValue();
    const Vec3 size = SpecialWeaponButton::mPlaceHolderBounds.Size();
    Vec3 position = SpecialWeaponButton::mPlaceHolderBounds.center;
    if (layout == HRight || layout == HLeft) {
        // With a placeholder 10 wide at x = 100, the third button goes to 100 - 1.2 * 10 * 2 = 76,
        // or to -76 once mirrored for the left layout.
        position.x -= kRowPitch * size.x * static_cast<float>(order - 1);
    } else if (layout != VRight && layout != VLeft) {
        return position;
    } else if (inFirstGroup) {
        position.y += kColumnPitch * size.y * static_cast<float>(order - 1);
    } else {
        // Place 6 lies one step to the side of the column and place 7 two, both at the height of
        // the first button.
        position.x -= kRowPitch * size.x * static_cast<float>(order - SpecialWeaponButton::maxVertical);
    }
    if (IsLeftLayout()) position.x = -position.x;
    return position;
}

}  // namespace

void SpecialWeaponButton::UpdateWeapon(WeaponType type) {
    if (!IsWeaponCompatableWithShip(type)) return;
    const bool bought = SkillUnits(GetSkillForWeaponType(type)) > 0;
    int& order = LiveOrders()[type];
    if (!bought) {
        order = -1;
    } else if (order < 1) {
        // A weapon that has a place keeps it, so the player's order survives later purchases. With
        // 1 and 3 taken, a new weapon gets 2.
        order = GetNextAvailableIndex();
    }

    if (SpecialWeaponButton* button = mSpecialWeaponButtons[type]) {
        button->Owner().SetActive(bought);
        button->m_orderIndex = order;
    }
}

void SpecialWeaponButton::UpdateWeapons() {
    // Weapons bought together get their places in the order of their types.
    for (WeaponType type : kSpecialWeaponTypes) UpdateWeapon(type);
    SpecialWeaponOrderOverlay::InitializeOrders();
    AssignPositions();
}

int SpecialWeaponButton::GetNextAvailableIndex() {
    if (!LevelManager::mPlayerInfo) return -1;
    const PerSpecialWeapon<int>& orders = LiveOrders();
    for (int order = 1; order <= std::ssize(orders); ++order)
        if (std::ranges::find(orders, order) == orders.end()) return order;
    return -1;
}

// Neither hides nor moves a button; that waits for the next update.
void SpecialWeaponButton::ReleaseOrderIndexes() {
    // There are buttons only in a mission.
    for (SpecialWeaponButton* button : mSpecialWeaponButtons)
        if (button) button->m_orderIndex = -1;
    if (LevelManager::mPlayerInfo) LiveOrders().fill(-1);
}

MinMaxVector3 SpecialWeaponButton::GetInitialBounds() {
    const Vec3 min = mPlaceHolderBounds.Min();
    const Vec3 max = mPlaceHolderBounds.Max();
    // Mirroring swaps the edges: x from 2 to 4 becomes -4 to -2, which keeps the minimum below the
    // maximum.
    if (IsLeftLayout()) return {{-max.x, min.y, -1.f}, {-min.x, max.y, 1.f}};
    return {{min.x, min.y, -1.f}, {max.x, max.y, 1.f}};
}

void SpecialWeaponButton::AssignPositions() {
    mSpecialWeaponButtonBounds2D.fill(mPlaceHolderBounds);
    // The first weapon's button stands for the whole set; without it there is nothing to lay out.
    if (!mSpecialWeaponButtons[WeaponType::ForceBlast]) return;

    std::vector<SpecialWeaponButton*> placed;
    for (SpecialWeaponButton* button : mSpecialWeaponButtons)
        if (button && button->m_orderIndex >= 1 && IsWeaponCompatableWithShip(button->m_WeaponType))
            placed.push_back(button);
    std::ranges::stable_sort(placed, {}, &SpecialWeaponButton::m_orderIndex);

    const MinMaxVector3 initial = GetInitialBounds();
    std::array<Bounds, 2> groups;
    // Both groups start from the placeholder's area, so a group without buttons still has valid
    // bounds.
    groups.fill(Bounds::FromMinMax(initial.m_Min, initial.m_Max));
    for (int i = 0; i < std::ssize(placed); ++i) {
        const bool inFirstGroup = i < maxVertical;
        // The button has to move before its world bounds are read, or the area would enclose its
        // old position.
        placed[i]->Owner().SetPosition(ButtonPosition(placed[i]->m_orderIndex, inFirstGroup));
        groups[inFirstGroup ? 0 : 1].Encapsulate(placed[i]->m_MeshRenderer->WorldBounds());
    }
    for (std::size_t i = 0; i < groups.size(); ++i)
        mSpecialWeaponButtonBounds2D[i] = SharedCode::GetBounds2D(groups[i], nullptr, kTouchMargin);
}
