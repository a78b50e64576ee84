#pragma once

#include "frontend/map/SeenByCamera.h"
#include "mission/MissionSpawnManager.h"

class AtlasSprite;
class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// One mission on the map. It shows while the mission is open, and a touch selects it.
class MissionTreeTile : public SeenByCamera {
public:
    static void Describe(engine::Description<MissionTreeTile>& type);

    void Show(engine::Vec3 position, MissionSpawnManager::MissionType missionType, int missionNumber);
    void Hide() { Owner().SetActive(false); }

    int MissionNumber() const { return m_MissionNumber; }
    bool Locked() const;
    bool Unplayed() const;
    /// The name of its icon.
    std::string AtlasSprite() const;
    bool IsScreenPositionInBounds(engine::Vec2 screenPosition) const;

private:
    void OnCreate() override;
    void OnEnable() override { ShowDetachedIcon(true); }
    void OnDisable() override { ShowDetachedIcon(false); }
    void OnLateFrame() override;

    void ShowDetachedIcon(bool show);
    void m_Button_Select_OnMouseUp();

    engine::Handle<engine::Object> m_Transform_BGMesh;
    engine::Handle<engine::TextMesh> m_TextMesh_Number;
    engine::Handle<::AtlasSprite> m_AtlasSprite;  ///< Leaves the tile when first shown, and follows its position only.
    engine::Handle<Clickable3DObject> m_Button_Select;

    engine::Vec3 m_OffsetFromParentPosition;
    MissionSpawnManager::MissionType m_MissionType{};
    int m_MissionNumber = 0;
};
