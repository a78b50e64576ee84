/*
 * Lets the player store the device's present roll as the tilt centre and invert the forward
 * direction. One button moves the panel between two states: at rest it shows the stored centre,
 * and while calibrating OnFrame shows the live angle. EndCalibration is the shared way out, used
 * by the button and by closing the panel.
 */
#include "frontend/hub/settings/ControlType.h"

#include "core/GameOptions.h"
#include "core/shared/Formats.h"
#include "core/shared/Geometry.h"
#include "core/shared/Text.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DCheckbox.h"
#include "ui/buttons/HoldableButton.h"
#include "ui/buttons/ScrollBar.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(ControlType);

namespace {

constexpr float kLevelRoll = 90.f;  ///< Shown as 0.

}  // namespace

void ControlType::Describe(Description<ControlType>& type) {
    type.Required("m_Orientation_Text", &ControlType::m_Orientation_Text);
    type.Required("m_Calibrate", &ControlType::m_Calibrate);
    type.Required("m_InvertForwardCheckbox", &ControlType::m_InvertForwardCheckbox);
    type.Field("m_SensitivityScrollbar", &ControlType::m_SensitivityScrollbar);
}

float ControlType::CurrentAngle() {
    return SharedCode::GetRollDegreesForInputAcceleration(Device::Acceleration());
}

std::string ControlType::FormatCaption(std::string_view caption) {
    return SharedCode::FormatCaption(caption, 60);
}

std::string_view ControlType::GetCaptionForStyle(PlayerShip::ControlStyle style) {
    static constexpr std::string_view kCaptions[] = {"Touch", "Swipe", "Stick", "Tilt"};
    // Captions are looked up by the style's index, so their order must follow the enum. An index
    // of 4 or more gives "Undefined".
    return Index(style) < std::size(kCaptions) ? kCaptions[Index(style)] : "Undefined";
}

void ControlType::OnCreate() {
    mSelf = this;
    GameOptions::Load();
    // Set after loading, so that it shows the stored option, and before the listener is added, so
    // that this first setting does not cause a save.
    m_InvertForwardCheckbox->SetChecked(GameOptions::mInvertForward);
    m_InvertForwardCheckbox->OnCheckChanged.Add(this, [](Clickable3DCheckbox&, bool checked) {
        GameOptions::mInvertForward = checked;
        GameOptions::Save();
    });
    m_Calibrate->OnMousePressed.Add(this, [this] { m_Calibrating ? EndCalibration() : SetCalibrating(true); });
}

void ControlType::OnStart() {
    // This scroll bar is optional, unlike the other widgets.
    if (m_SensitivityScrollbar) m_SensitivityScrollbar->Initialize();
    ShowAngle("Tilt Center: ", GameOptions::mTiltAngle);
}

void ControlType::OnFrame() {
    if (m_Calibrating) ShowAngle("Current Angle: ", CurrentAngle());
}

void ControlType::OnDisable() {
    // Closing the panel during calibration applies the current angle; it does not cancel.
    if (m_Calibrating) EndCalibration();
}

void ControlType::EndCalibration() {
    GameOptions::mTiltAngle = CurrentAngle();
    GameOptions::Save();
    ShowAngle("Tilt Center: ", GameOptions::mTiltAngle);
    // Clearing the flag stops OnFrame from replacing the stored centre with the live angle.
    SetCalibrating(false);
}

void ControlType::SetCalibrating(bool calibrating) {
    m_Calibrating = calibrating;
    m_Calibrate->SetState(calibrating);
    if (m_Calibrate->m_TextMesh) m_Calibrate->m_TextMesh->SetText(calibrating ? "Apply" : "Calibrate");
}

void ControlType::ShowAngle(const std::string& title, float roll) {
    // Only the display is shifted: a roll of 120 shows as 30, while mTiltAngle keeps 120.
    m_Orientation_Text->SetText(title + SharedCode::FormatWhole(roll - kLevelRoll));
}
