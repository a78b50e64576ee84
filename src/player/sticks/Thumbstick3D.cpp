/*
 * Each frame it takes its direction from a single source: the first usable finger on a multi-touch
 * device, elsewhere the held mouse, and failing that the keys. Follow claims a pointer that lands
 * on the disc and keeps it until it is let go, while Apply moves the knob and publishes
 * m_CurrentDirection for others to read. OnStart has to measure the disc in screen pixels first,
 * because both the claim and the strength of the direction depend on that radius.
 */
#include "player/sticks/Thumbstick3D.h"

#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "player/sticks/SteeringKeys.h"

using namespace engine;

ENGINE_COMPONENT(Thumbstick3D);

void Thumbstick3D::Describe(Description<Thumbstick3D>& type) {
    type.Needs<Renderer>();
    type.Field("m_DirectionAxis", &Thumbstick3D::m_DirectionAxis);
    type.Field("m_KeyboardInputSet", &Thumbstick3D::m_KeyboardInputSet);
    type.Required("m_ThumbstickCenter", &Thumbstick3D::m_ThumbstickCenter);
    type.Field("m_RadiusPercentage", &Thumbstick3D::m_RadiusPercentage);
    type.Field("m_RadiusDeadZone", &Thumbstick3D::m_RadiusDeadZone);
    type.Field("m_TrimDeadZoneIntensity", &Thumbstick3D::m_TrimDeadZoneIntensity);
    type.Field("m_CameraTag", &Thumbstick3D::m_CameraTag);
}

void Thumbstick3D::OnStart() {
    // Taken before the camera is looked up, since Apply offsets the knob from this rest even when
    // no camera is found.
    m_ThumbstickCenterPosition = m_ThumbstickCenter->LocalPosition();
    const Object* tagged = m_CameraTag.empty() ? nullptr : FindByTag(m_CameraTag);
    // A tagged object that carries no Camera falls back to the main one.
    const Camera* camera = tagged && tagged->Get<Camera>() ? tagged->Get<Camera>() : Camera::Main();
    if (!camera) return;
    m_ScreenCenter = camera->WorldToScreenPoint(Owner().Position());
    const float rim = camera->WorldToScreenPoint(Owner().Get<Renderer>()->WorldBounds().Max()).x;
    m_RadiusInScreenSpace = std::abs(rim - m_ScreenCenter.x) * m_RadiusPercentage;
}

void Thumbstick3D::OnFrame() {
    Vec2 keys;
    if (Input::IsMultiTouch() && !Settings::IsDevelopmentEditor()) {
        for (const Touch& touch : Input::Touches()) {
            // A new finger may have been given the id of the one that was tracked.
            const bool usable = touch.IsDown() && (m_fingerId == -1 || touch.phase != TouchPhase::Began);
            if (usable && Follow(touch.fingerId, touch.position)) return;
        }
    } else {
        if (Input::IsMouseHeld() && Follow(0, Input::MousePosition())) return;
        keys = ReadSteeringKeys(m_KeyboardInputSet == KeyboardInputSet::WASD,
                                m_KeyboardInputSet == KeyboardInputSet::Arrows);
    }
    // The touch branch leaves the keys at zero, so getting here without a followed finger frees
    // the id for the next one.
    if (keys == Vec2()) m_fingerId = -1;
    Apply(keys);
}

bool Thumbstick3D::Follow(int fingerId, Vec2 position) {
    // The distance counts only for the claim: a pointer that is already tracked may leave the disc
    // and still steer.
    if (m_fingerId == -1 && Distance(position, m_ScreenCenter) <= m_RadiusInScreenSpace) m_fingerId = fingerId;
    if (m_fingerId == fingerId) Apply(DirectionTo(position));
    return m_fingerId == fingerId;
}

Vec2 Thumbstick3D::DirectionTo(Vec2 position) const {
    if (!m_TrimDeadZoneIntensity && m_RadiusDeadZone <= 0.f) return {};
    const float still = m_TrimDeadZoneIntensity ? m_RadiusDeadZone : 0.f;
    // With a dead zone of 20 and a radius of 100, a pointer 60 pixels out gives (60 - 20) / (100 -
    // 20) = 0.5.
    return Normalized(position - m_ScreenCenter) *
           InverseLerp(still, m_RadiusInScreenSpace, Distance(position, m_ScreenCenter));
}

void Thumbstick3D::Apply(Vec2 direction) {
    if (m_DirectionAxis == DirectionAxis::Y) direction.x = 0.f;
    if (m_DirectionAxis == DirectionAxis::X) direction.y = 0.f;
    // Up on the screen is minus y for the knob; m_CurrentDirection keeps the sign unflipped.
    m_ThumbstickCenter->SetLocalPosition(m_ThumbstickCenterPosition + Vec3(direction.x, -direction.y, 0.f));
    m_CurrentDirection = direction;
}
