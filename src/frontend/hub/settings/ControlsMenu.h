#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
}

class Clickable3DCheckbox;
class Clickable3DObject;
class ScrollBar;

/// The hub's tab for steering and for the layout of the special weapons' buttons. A change acts at once, and is stored
/// when the tab closes.
class ControlsMenu : public engine::Component {
public:
    /// The swipe sensitivity at the right end of the bar.
    static constexpr float mControlSpeedMax = 2.f;

    static void Describe(engine::Description<ControlsMenu>& type);

    /// Shows the options as they are.
    void Init();

    static inline engine::Handle<ControlsMenu> mSelf;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

    // In the order of the options' enumerations.
    std::array<Clickable3DCheckbox*, 3> ControlTypeBoxes() const;
    std::array<Clickable3DCheckbox*, 4> LayoutBoxes() const;
    template <class Option, std::size_t Count>
    void ListenTo(const std::array<Clickable3DCheckbox*, Count>& boxes, void (*choose)(Option));

    engine::Handle<Clickable3DCheckbox> m_ControlType_DynamicOffset;
    engine::Handle<Clickable3DCheckbox> m_ControlType_FixedOffset;
    engine::Handle<Clickable3DCheckbox> m_ControlType_Swipe;
    engine::Handle<Clickable3DCheckbox> m_ItemLayout_HRight;
    engine::Handle<Clickable3DCheckbox> m_ItemLayout_HLeft;
    engine::Handle<Clickable3DCheckbox> m_ItemLayout_VRight;
    engine::Handle<Clickable3DCheckbox> m_ItemLayout_VLeft;
    engine::Handle<ScrollBar> m_ControlSpeed;
    engine::Handle<engine::TextMesh> m_ControlSpeedValue;
    engine::Handle<Clickable3DObject> m_Button_ResetDefaults;
    engine::Handle<Clickable3DObject> m_Button_WeaponOrder;

    bool m_Initializing = true;  ///< The widgets are being set, and must not write back.
};
