#pragma once

#include "player/PlayerShip.h"

namespace engine {
class TextMesh;
}

class Clickable3DCheckbox;
class HoldableButton;
class ScrollBar;

/// The panel on which the device's present roll is taken as the centre of tilting. It stores each change at once.
class ControlType : public engine::Component {
public:
    static constexpr float mMaxMoveSpeed = 7.f;
    static constexpr float mDefaultMoveSpeed = 5.f;

    static void Describe(engine::Description<ControlType>& type);

    /// The device's roll in degrees.
    static float CurrentAngle();
    /// Wraps at about 60 letters, and ends with a blank.
    static std::string FormatCaption(std::string_view caption);
    static std::string_view GetCaptionForStyle(PlayerShip::ControlStyle style);

    void EndCalibration();
    void Show() {}
    void SetMoveSpeedCaption() {}

    static inline engine::Handle<ControlType> mSelf;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void SetCalibrating(bool calibrating);
    void ShowAngle(const std::string& title, float roll);

    engine::Handle<engine::TextMesh> m_Orientation_Text;
    engine::Handle<HoldableButton> m_Calibrate;
    engine::Handle<Clickable3DCheckbox> m_InvertForwardCheckbox;
    engine::Handle<ScrollBar> m_SensitivityScrollbar;

    bool m_Calibrating = false;
};
