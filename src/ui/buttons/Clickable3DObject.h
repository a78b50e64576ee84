#pragma once

#include "core/MusicController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Event.h"

/// A click area of a fixed width and height, in place of the mesh's own.
struct ClickBounds {
    static void Describe(engine::Description<ClickBounds>& type);

    bool m_Enabled = false;
    engine::Vec2 m_Size;  ///< World units.
};

/// Turns the mesh of its object into a button. Every frame it tests the mouse or the touches against the mesh's box,
/// and raises the pointer events, which also go to its object as messages of the same names. Nothing occludes it.
/// Disabling the component greys the button out.
class Clickable3DObject : public engine::Component {
public:
    static void Describe(engine::Description<Clickable3DObject>& type);

    /// The number is the finger's id, and 0 for the mouse.
    using PointerEvent = engine::Event<Clickable3DObject&, int>;

    engine::Event<Clickable3DObject&> OnMouseOver;  ///< Every frame with the mouse inside.
    PointerEvent OnMousePressed;                    ///< The first frame of a press.
    PointerEvent OnMouseDown;                       ///< Every frame of a press.
    PointerEvent OnMouseUp;                         ///< The click.

    /// Shows the pressed or the up material, if there is a pressed one.
    void SetMaterial(bool pressed);
    void ToggleDisabledMaterial(bool disabled);
    void SetCameraForTag(const std::string& camerTag);

    bool IsScreenPositionInBounds(engine::Vec2 screenPosition) const;
    bool IsMouseInBounds() const;
    bool IsTouchInBounds(const engine::Touch& touch) const;
    /// Whether the ray meets the object's own collider on a texel that is opaque enough.
    bool IsValidPixel(const engine::Ray& ray) const;
    bool IsCovered() const { return false; }

    void AudioClip_PlayPress() const;
    void AudioClip_PlayDown() const;

    bool m_Pressed = false;
    engine::Handle<engine::TextMesh> m_Text;  ///< The caption: the first text on or under the object.
    std::string m_CameraTag;

private:
    struct Caption {
        engine::Ref<engine::Material> material;
        engine::Color defaultColor;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void FollowTouches();
    void FollowMouse();
    void Hold(engine::Vec2 position);
    void RaisePressed(int fingerID);
    void RaiseDown(int fingerID);
    void Release(int fingerID);
    void ForgetPress(bool disabled);

    bool m_UpOnBoundsExit = true;  ///< A finger that slides off still clicks.
    float m_OffsetScale = 1.f;     ///< Below 1 it shrinks the click area; above 1 it does nothing.
    bool m_MultiTouch = false;     ///< Needed by a button that is used while another finger steers.
    ClickBounds m_ClickBounds;
    bool m_TestAlpha = false;
    float m_AlphaTestThreshhold = 0.f;
    engine::Ref<engine::Material> m_PressedMaterial;
    engine::Ref<engine::Material> m_DisabledMaterial;
    bool m_CreatePressedMaterial = false;
    engine::Color m_CreatedPressedColor{0.5f, 0.5f, 0.5f};
    bool m_CreateDisabledMaterial = false;
    engine::Color m_CreatedDisabledColor{0.5f, 0.5f, 0.5f};
    MusicController::EffectClip m_PressClip = MusicController::EffectClip::None;
    engine::Ref<engine::AudioClip> m_PressAudioClip;
    engine::Ref<engine::AudioClip> m_DownAudioClip;

    engine::Handle<engine::Renderer> m_Renderer;
    engine::Handle<engine::Camera> m_Camera;
    engine::Ref<engine::Material> m_UpMaterial;
    engine::Ref<engine::Texture> m_MainTexture;
    std::vector<Caption> m_Captions;
    int m_LastFingerID = -1;
    engine::Vec2 m_LastDownPosition;
};
