#pragma once

#include "engine/scene/Component.h"

/// Carries the map's camera. It stays with its parent, the ship, and takes up the ship's sharp turns softly.
class MapView : public engine::Component {
public:
    static inline engine::Handle<MapView> mSelf;

    static void Describe(engine::Description<MapView>& type);

    engine::Quat CameraRotation() const { return m_Camera->Rotation(); }

private:
    void OnCreate() override { mSelf = this; }
    void OnEnable() override { m_IsFollowing = false; }
    void OnFrame() override;

    engine::Handle<engine::Object> m_Camera;
    float m_TurnRate = 6.f;  ///< The share of the lag that is made up in a second.

    engine::Quat m_Rotation;
    bool m_IsFollowing = false;
};
