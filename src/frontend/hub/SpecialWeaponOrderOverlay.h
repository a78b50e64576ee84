#pragma once

#include "player/special/SpecialWeaponButton.h"

namespace engine {
class TextMesh;
}

class Clickable3DObject;
class SpecialWeaponOrderTile;

/// The panel on which the player puts the special-weapon buttons of the ship flown in order, by dragging tiles that lie
/// as the buttons do. It works on a copy of the order until Ok.
class SpecialWeaponOrderOverlay : public engine::Component {
public:
    using WeaponType = SpecialWeaponType;
    /// Flags.
    enum DragableDirection { None = 0, Up = 2, Down = 4, Left = 16, Right = 32 };

    static void Describe(engine::Description<SpecialWeaponOrderOverlay>& type);

    // These three do nothing without an overlay.
    /// In place of the controls tab.
    static void Show();
    static void Hide();
    /// Takes the stored order as the working copy.
    static void InitializeOrders();

    void AssignPositions();
    void SwapOrderIndex(WeaponType typeSource, WeaponType typeTargetToReplace);
    /// The flags of the ways to the weapon's neighbours.
    int GetDragableDirections(WeaponType type) const;
    /// In the working copy; -1 for a weapon without a place.
    int GetOrderIndex(WeaponType type) const;
    /// Into the record and the live buttons.
    void SaveNewOrderIndexes();

    static inline engine::Handle<SpecialWeaponOrderOverlay> mSelf;

private:
    using OrderIndexPair = SpecialWeaponButton::OrderIndexPair;

    void OnCreate() override;
    void OnDisable() override { HideTiles(); }

    void HideTiles();
    void PlaceTile(SpecialWeaponOrderTile& tile, int orderIndex, int placedBefore) const;
    void m_Button_Ok_OnMouseUp();
    void ReturnToControls();

    engine::Handle<engine::Object> m_Base;
    engine::Handle<engine::MeshRenderer> m_Placeholder;  ///< The first button of the right-hand layouts.
    engine::Handle<SpecialWeaponOrderTile> m_SpecialWeaponOrderTilePrefab;
    engine::Handle<engine::Object> m_BGMesh;  ///< The left-hand layouts are mirrored about its x.
    engine::Handle<Clickable3DObject> m_Button_Ok;
    engine::Handle<Clickable3DObject> m_Button_Cancel;
    engine::Handle<engine::TextMesh> m_ErrorCaption;

    engine::Bounds m_PlaceHolderBounds;
    PerSpecialWeapon<engine::Handle<SpecialWeaponOrderTile>> m_SpecialWeaponOrderTiles{};
    std::vector<OrderIndexPair> m_OrderIndexPairs;
};
