#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "player/special/SpecialWeaponType.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

/// One weapon on the SpecialWeaponOrderOverlay. Dragged onto another, it changes places with it.
class SpecialWeaponOrderTile : public engine::Component {
public:
    static void Describe(engine::Description<SpecialWeaponOrderTile>& type);

    void SetWeaponType(SpecialWeaponType type);
    void SetCameraForTag(const std::string& camerTag);
    /// In the overlay's working copy; -1 for none.
    int OrderIndex() const;

    bool IsWorldPositionInBounds(engine::Vec3 position) const;
    bool IsScreenPositionInBounds(engine::Vec2 screenPosition) const;
    bool IsMouseInBounds() const { return IsScreenPositionInBounds(engine::Input::MousePosition()); }
    bool IsTouchInBounds(const engine::Touch& touch) const { return IsScreenPositionInBounds(touch.position); }

    /// The one that is being dragged.
    static inline engine::Handle<SpecialWeaponOrderTile> mSelectedTile;

    SpecialWeaponType m_WeaponType = SpecialWeaponType::LastEnum;
    bool m_PositionedVertical = false;  ///< It stands in the column of a vertical layout.

private:
    void OnCreate() override { SetCameraForTag(m_CameraTag); }
    void OnDisable() override;
    void OnFrame() override;

    void UpdateInput();
    void FollowPointer(int directions);

    std::string m_CameraTag;
    engine::Handle<engine::MeshRenderer> m_BGMesh;  ///< Its box is the tile's area.

    engine::Handle<engine::Camera> m_Camera;
};
