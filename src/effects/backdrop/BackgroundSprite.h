#pragma once

#include "engine/scene/Component.h"

/// A pooled piece of scenery that drifts through the backdrop until it has passed the background camera.
class BackgroundSprite : public engine::Component {
public:
    /// When not 0, sprites drift left in place of their own x speed, and gain this share of the drift in each second.
    /// A new sprite sets it to 0.
    static inline float mAcceleration = 0.f;

    static void Describe(engine::Description<BackgroundSprite>& type);

    void Launch(engine::Vec3 position, engine::Vec3 velocity);
    void Kill();
    bool IsAvailable() const { return m_Available; }

    engine::Vec3 m_bgCameraPosition;

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetFlying(bool flying, float trailTime);

    bool m_Available = true;
    engine::Vec3 m_Direction;    ///< Units a second.
    float m_KillPaddingZ = 0.f;  ///< How far behind the camera it may get.
    float m_TrailTime = 0.f;     ///< The duration of its trail, as authored.
};
