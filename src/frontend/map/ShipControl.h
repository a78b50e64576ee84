#pragma once

#include "frontend/map/SeenByCamera.h"

class MissionTreeTile;

namespace engine {
class AudioSource;
}

/// The ship on the map. It holds the selection, flies to the selected tile, turns in place under a drag, and starts the
/// mission. Its object's forward axis lies in the map's plane, and its up axis is the world's +z.
class ShipControl : public SeenByCamera {
public:
    enum class CampaignEndStatus { IsNotEnd, IsBaseEnd_WithMapPack, IsMapPackEnd };

    static inline engine::Handle<ShipControl> mSelf;

    static void Describe(engine::Description<ShipControl>& type);
    static CampaignEndStatus GetCampaignEndStatus(int missionNumber);

    void StartSelectedMission();
    /// Puts the ship on the selected tile, facing the next one.
    void ForcePosition();
    void SetLastDragged() { m_LastDragged = engine::Time::Now(); }
    bool IgnoreTileClicks() const {
        return m_IsDragging || !engine::Time::Reached(engine::Time::Now(), m_LastDragged + 1.f);
    }
    /// Null without a selection.
    MissionTreeTile* SelectedTile() const;
    void ToggleSelectionBorder(bool show) const;
    void TogglePopupHUD(bool show) const;
    void IncrementTile() { m_SelectedTileIndex = engine::Clamp(m_SelectedTileIndex + 1, 0, 9); }

    int m_SelectedTileIndex = 0;  ///< Below 0 for none.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnFrame() override;

    void DragScreen();
    void SteerTo(const MissionTreeTile& tile);
    void MarkTile(const MissionTreeTile& tile) const;
    /// Straight ahead, unless it is there already. True when it moved.
    bool Fly(engine::Vec3 target);
    void UpdateEngineSound(bool moving);
    void TiltWings(float degreesRemaining);
    float DegreesToFace(engine::Vec3 target) const;
    void Turn(float degrees);

    engine::Handle<engine::Object> m_ShipMesh;  ///< Leaves the ship at creation, and follows it with a bank.
    float m_MaxDegrees = 45.f;
    float m_TiltSpeed = 35.f;  ///< Degrees a second.

    engine::Handle<engine::AudioSource> m_AudioSource;
    float m_InitialVolume = 1.f;
    engine::Vec3 m_ShipOffset;
    engine::Quat m_ShipRotationOffset;
    float m_TiltValue = 0.f;
    engine::Vec2 m_LastDragPosition;
    float m_LastDragged = 0.f;
    bool m_IsDragging = false;
    bool m_ShipMovingLastFrame = false;
};
