/*
 * Runs a button from input to events. OnFrame picks the touch or the mouse path; both test a
 * screen position by casting a ray from the tagged camera, keep the press in m_Pressed and
 * m_LastDownPosition, and end it through Release, which decides whether it was a click. The
 * materials follow the same state: up, pressed or disabled. Enabling or disabling the component
 * drops a press without a click.
 */
#include "ui/buttons/Clickable3DObject.h"

#include "core/ScreenFade.h"
#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "online/messages/PushNotification.h"

using namespace engine;

ENGINE_COMPONENT(Clickable3DObject);

namespace {

// Applies to m_PressClip alone; the two AudioClip sounds are played without a volume argument.
constexpr float kPressVolume = 0.25f;

// Works on a clone, so the up material, which other renderers may share, keeps its color.
Ref<Material> Tinted(const Material& material, Color color) {
    Ref<Material> copy = material.Clone();
    copy->SetColor(color);
    return copy;
}

}  // namespace

void ClickBounds::Describe(Description<ClickBounds>& type) {
    type.Field("m_Enabled", &ClickBounds::m_Enabled);
    type.Field("m_Size", &ClickBounds::m_Size);
}

void Clickable3DObject::Describe(Description<Clickable3DObject>& type) {
    type.Field("m_UpOnBoundsExit", &Clickable3DObject::m_UpOnBoundsExit);
    type.Field("m_OffsetScale", &Clickable3DObject::m_OffsetScale);
    type.Field("m_MultiTouch", &Clickable3DObject::m_MultiTouch);
    type.Field("m_ClickBounds", &Clickable3DObject::m_ClickBounds);
    type.Field("m_TestAlpha", &Clickable3DObject::m_TestAlpha);
    type.Field("m_AlphaTestThreshhold", &Clickable3DObject::m_AlphaTestThreshhold);
    type.Field("m_PressedMaterial", &Clickable3DObject::m_PressedMaterial);
    type.Field("m_DisabledMaterial", &Clickable3DObject::m_DisabledMaterial);
    type.Field("m_CreatePressedMaterial", &Clickable3DObject::m_CreatePressedMaterial);
    type.Field("m_CreatedPressedColor", &Clickable3DObject::m_CreatedPressedColor);
    type.Field("m_CreateDisabledMaterial", &Clickable3DObject::m_CreateDisabledMaterial);
    type.Field("m_CreatedDisabledColor", &Clickable3DObject::m_CreatedDisabledColor);
    type.Field("m_PressClip", &Clickable3DObject::m_PressClip);
    type.Field("m_PressAudioClip", &Clickable3DObject::m_PressAudioClip);
    type.Field("m_DownAudioClip", &Clickable3DObject::m_DownAudioClip);
    type.Field("m_CameraTag", &Clickable3DObject::m_CameraTag);
}

void Clickable3DObject::OnCreate() {
    m_Text = Owner().GetInChildren<TextMesh>();
    for (TextMesh* text : Owner().GetAllInChildren<TextMesh>())
        m_Captions.push_back({text->OwnMaterial(), text->GetColor()});
    m_Renderer = Owner().Get<Renderer>();
    if (m_Renderer) {
        // Taken before the tints, which are cloned from it. An assigned pressed or disabled
        // material wins over a created one.
        m_UpMaterial = m_Renderer->SharedMaterial();
        if (m_CreatePressedMaterial && !m_PressedMaterial)
            m_PressedMaterial = Tinted(*m_UpMaterial, m_CreatedPressedColor);
        if (m_CreateDisabledMaterial && !m_DisabledMaterial)
            m_DisabledMaterial = Tinted(*m_UpMaterial, m_CreatedDisabledColor);
        if (m_TestAlpha) m_MainTexture = m_UpMaterial->GetTexture();
    }
    SetCameraForTag(m_CameraTag);
}

void Clickable3DObject::OnEnable() {
    ForgetPress(false);
}

void Clickable3DObject::OnDisable() {
    ForgetPress(true);
}

void Clickable3DObject::ForgetPress(bool disabled) {
    // Has to come before the disabled material is set, since SetMaterial(false) would put the up
    // material back over it.
    if (m_Pressed) SetMaterial(false);
    ToggleDisabledMaterial(disabled);
    m_LastFingerID = -1;
    m_Pressed = false;
}

void Clickable3DObject::SetCameraForTag(const std::string& camerTag) {
    m_CameraTag = camerTag;
    m_Camera = CameraHelper::FindCameraOrFirst(camerTag);
}

void Clickable3DObject::SetMaterial(bool pressed) {
    if (m_PressedMaterial && m_Renderer) m_Renderer->SetSharedMaterial(pressed ? m_PressedMaterial : m_UpMaterial);
}

void Clickable3DObject::ToggleDisabledMaterial(bool disabled) {
    // Without a disabled material or a renderer the captions keep their color as well.
    if (!m_DisabledMaterial || !m_Renderer) return;
    m_Renderer->SetSharedMaterial(disabled ? m_DisabledMaterial : m_UpMaterial);
    for (const Caption& caption : m_Captions)
        caption.material->SetColor(disabled ? m_DisabledMaterial->GetColor() : caption.defaultColor);
}

void Clickable3DObject::OnFrame() {
    // A press is frozen meanwhile, neither released nor dropped, and is taken up again on the
    // first frame that gets past this line.
    if (PushNotification::Showing() || !m_Renderer || ScreenFade::IsFading()) return;
    // The tagged camera may have been listed after the button, or been inactive when the button was made.
    if (!m_Camera || (!m_CameraTag.empty() && m_Camera->Owner().Tag() != m_CameraTag && Input::WasMousePressed()))
        SetCameraForTag(m_CameraTag);
    if (m_MultiTouch && Input::IsMultiTouch() && !Settings::IsDevelopmentEditor()) {
        FollowTouches();
    } else {
        FollowMouse();
    }
}

// Follows one finger at a time; m_LastFingerID is -1 while there is none. A finger need not begin
// inside: one that slides in starts a press. The press ends as soon as the finger is outside or no
// longer listed.
void Clickable3DObject::FollowTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (m_LastFingerID != -1 && m_LastFingerID != touch.fingerId) continue;
        if (IsTouchInBounds(touch)) {
            m_LastDownPosition = touch.position;
            if (!m_Pressed) {
                Hold(touch.position);
                RaisePressed(touch.fingerId);
            }
            RaiseDown(touch.fingerId);
            m_LastFingerID = touch.fingerId;
            return;
        }
        // Records where the finger left, so that Release finds it outside and, without
        // m_UpOnBoundsExit, raises no click. A finger that vanishes while inside leaves its last
        // inside position, which does click.
        if (touch.fingerId == m_LastFingerID) m_LastDownPosition = touch.position;
    }
    if (m_Pressed) Release(m_LastFingerID);
    m_LastFingerID = -1;
}

void Clickable3DObject::FollowMouse() {
    if (!IsMouseInBounds()) {
        // Leaving with the mouse drops the press without OnMouseUp, whatever m_UpOnBoundsExit
        // says; that flag matters to touches.
        if (std::exchange(m_Pressed, false)) SetMaterial(false);
        return;
    }
    Owner().SendMessage("OnMouseOver");
    OnMouseOver.Raise(*this);
    if (Input::IsMouseHeld()) {
        // Needs no earlier press: a mouse that is already held when it moves in presses the
        // button, and letting go then clicks.
        Hold(Input::MousePosition());
        RaiseDown(0);
    }
    if (Input::WasMousePressed()) {
        Hold(Input::MousePosition());
        RaisePressed(0);
    }
    // The mouse is known to be inside here, so a release goes through Release.
    if (m_Pressed && !Input::IsMouseHeld()) Release(0);
}

// Called before the events are raised, so that listeners see m_Pressed set.
void Clickable3DObject::Hold(Vec2 position) {
    m_LastDownPosition = position;
    m_Pressed = true;
    SetMaterial(true);
}

void Clickable3DObject::RaisePressed(int fingerID) {
    Owner().SendMessage("OnMousePressed");
    OnMousePressed.Raise(*this, fingerID);
    MusicController::PlayEffect(m_PressClip, kPressVolume);
    AudioClip_PlayPress();
}

void Clickable3DObject::RaiseDown(int fingerID) {
    Owner().SendMessage("OnMouseDown");
    OnMouseDown.Raise(*this, fingerID);
    AudioClip_PlayDown();
}

void Clickable3DObject::Release(int fingerID) {
    // Tested at the last held position, as a lifted finger no longer has one.
    const bool clicked = m_UpOnBoundsExit || IsScreenPositionInBounds(m_LastDownPosition);
    if (clicked) Owner().SendMessage("OnMouseUp");
    m_Pressed = false;
    SetMaterial(false);
    // Raised last: a listener that disables the button gets the disabled material, and no later
    // step here replaces it.
    if (clicked) OnMouseUp.Raise(*this, fingerID);
}

bool Clickable3DObject::IsScreenPositionInBounds(Vec2 screenPosition) const {
    if (!m_Camera || !m_Renderer) return false;
    const Ray ray = m_Camera->ScreenPointToRay(screenPosition);
    Bounds box = m_Renderer->WorldBounds();
    if (m_ClickBounds.m_Enabled) {
        // Extents are half sizes: an m_Size of 2 by 1 gives 1 and 0.5. The depth stays that of the
        // mesh. This branch uses neither the alpha test nor m_OffsetScale.
        box.extents = Vec3(m_ClickBounds.m_Size * 0.5f, box.extents.z);
        return box.Intersect(ray).has_value();
    }
    // The full box must be hit first, which is why a scale above 1 adds nothing. At 0.5, a box 2
    // wide accepts a width of 1.
    if (!box.Intersect(ray)) return false;
    if (m_TestAlpha) return IsValidPixel(ray);
    box.extents *= m_OffsetScale;
    return box.Intersect(ray).has_value();
}

bool Clickable3DObject::IsMouseInBounds() const {
    return IsScreenPositionInBounds(Input::MousePosition());
}

bool Clickable3DObject::IsTouchInBounds(const Touch& touch) const {
    return IsScreenPositionInBounds(touch.position);
}

bool Clickable3DObject::IsValidPixel(const Ray& ray) const {
    if (!m_MainTexture) return false;
    // Hits on other objects are passed over, so something in front does not block the click.
    // Without a collider of its own the object is never hit.
    for (const RayHit& hit : Physics::RaycastAll(ray))
        if (&hit.collider->Owner() == &Owner())
            return m_MainTexture->Sample(hit.collider->TextureCoordinateAt(hit.point)).a > m_AlphaTestThreshhold;
    return false;
}

void Clickable3DObject::AudioClip_PlayPress() const {
    SharedCode::PlayClip(m_PressAudioClip);
}

void Clickable3DObject::AudioClip_PlayDown() const {
    SharedCode::PlayClip(m_DownAudioClip);
}
