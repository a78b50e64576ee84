#pragma once

#include "engine/render/Camera.h"

/// A disc with a knob that turns a finger, the mouse or the keys into a direction. The ship's steering does not use it.
class Thumbstick3D : public engine::Component {
public:
    enum class DirectionAxis { Both, Y, X };
    enum class KeyboardInputSet { WASD, Arrows };

    static inline engine::Handle<Thumbstick3D> mSelf;

    static void Describe(engine::Description<Thumbstick3D>& type);

    engine::Vec2 m_CurrentDirection;
    int m_fingerId = -1;  ///< 0 for the mouse; -1 while no pointer drives it.

private:
    void OnCreate() override { mSelf = this; }
    void OnStart() override;
    void OnFrame() override;

    /// Starts to track the pointer if it is free to and the pointer lies on the disc.
    bool Follow(int fingerId, engine::Vec2 position);
    engine::Vec2 DirectionTo(engine::Vec2 position) const;
    void Apply(engine::Vec2 direction);

    DirectionAxis m_DirectionAxis = DirectionAxis::Both;
    KeyboardInputSet m_KeyboardInputSet = KeyboardInputSet::WASD;
    engine::Handle<engine::Object> m_ThumbstickCenter;  ///< The knob. Its parent's y runs down the screen.
    float m_RadiusPercentage = 1.f;
    float m_RadiusDeadZone = 0.15f;  ///< Pixels.
    bool m_TrimDeadZoneIntensity = true;
    std::string m_CameraTag;

    engine::Vec3 m_ThumbstickCenterPosition;
    engine::Vec2 m_ScreenCenter;
    float m_RadiusInScreenSpace = 0.f;
};
