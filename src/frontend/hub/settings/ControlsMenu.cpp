/*
 * Connects the check boxes and the speed bar to GameOptions in both directions. OnCreate adds the
 * listeners that write a user's change to the options, and Init copies the options back into the
 * widgets. m_Initializing separates the two, so that filling the widgets is not taken for a user's
 * choice. Saving waits until the tab is disabled.
 */
#include "frontend/hub/settings/ControlsMenu.h"

#include "core/GameOptions.h"
#include "engine/scene/Description.h"
#include "frontend/hub/SpecialWeaponOrderOverlay.h"
#include "frontend/hub/settings/PercentSlider.h"
#include "ui/buttons/Clickable3DCheckbox.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(ControlsMenu);

namespace {

// Checks the box at the chosen index and clears the others; an index past the end clears them all.
void CheckOnly(std::span<Clickable3DCheckbox* const> boxes, std::size_t chosen) {
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetChecked(i == chosen);
}

}  // namespace

void ControlsMenu::Describe(Description<ControlsMenu>& type) {
    type.Required("m_ControlType_DynamicOffset", &ControlsMenu::m_ControlType_DynamicOffset);
    type.Required("m_ControlType_FixedOffset", &ControlsMenu::m_ControlType_FixedOffset);
    type.Required("m_ControlType_Swipe", &ControlsMenu::m_ControlType_Swipe);
    type.Required("m_ItemLayout_HRight", &ControlsMenu::m_ItemLayout_HRight);
    type.Required("m_ItemLayout_HLeft", &ControlsMenu::m_ItemLayout_HLeft);
    type.Required("m_ItemLayout_VRight", &ControlsMenu::m_ItemLayout_VRight);
    type.Required("m_ItemLayout_VLeft", &ControlsMenu::m_ItemLayout_VLeft);
    type.Required("m_ControlSpeed", &ControlsMenu::m_ControlSpeed);
    type.Required("m_ControlSpeedValue", &ControlsMenu::m_ControlSpeedValue);
    type.Required("m_Button_ResetDefaults", &ControlsMenu::m_Button_ResetDefaults);
    type.Required("m_Button_WeaponOrder", &ControlsMenu::m_Button_WeaponOrder);
}

std::array<Clickable3DCheckbox*, 3> ControlsMenu::ControlTypeBoxes() const {
    return {m_ControlType_DynamicOffset, m_ControlType_FixedOffset, m_ControlType_Swipe};
}

std::array<Clickable3DCheckbox*, 4> ControlsMenu::LayoutBoxes() const {
    return {m_ItemLayout_HRight, m_ItemLayout_HLeft, m_ItemLayout_VRight, m_ItemLayout_VLeft};
}

template <class Option, std::size_t Count>
void ControlsMenu::ListenTo(const std::array<Clickable3DCheckbox*, Count>& boxes, void (*choose)(Option)) {
    // A box's position becomes the option's value: the second layout box, HLeft, passes 1.
    // Reordering the arrays would therefore change what each box selects.
    for (std::size_t i = 0; i < Count; ++i)
        boxes[i]->OnCheckChanged.Add(this, [this, choose, i](Clickable3DCheckbox&, bool checked) {
            // Unchecking is ignored, so just the newly checked box writes a value.
            if (checked && !m_Initializing) choose(static_cast<Option>(i));
        });
}

void ControlsMenu::OnCreate() {
    mSelf = this;
    ListenTo(ControlTypeBoxes(), &GameOptions::SetControlTypeValue);
    ListenTo(LayoutBoxes(), &GameOptions::SetWeaponButtonLayoutValue);
    FollowPercent(this, *m_ControlSpeed, m_ControlSpeedValue, [this](float percent) {
        // Turns percent into sensitivity: 75 gives 75 * 2 * 0.01 = 1.5.
        if (!m_Initializing) GameOptions::SetSwipeSensitivity(percent * mControlSpeedMax * 0.01f);
    });
    m_Button_ResetDefaults->OnMouseUp.Add(this, [this] {
        GameOptions::ResetControls();
        // The reset changes the options alone; Init brings the widgets into line.
        Init();
    });
    m_Button_WeaponOrder->OnMouseUp.Add(this, &SpecialWeaponOrderOverlay::Show);
}

// The options tab's reset changes the layout too.
void ControlsMenu::OnEnable() {
    // The flag starts out true, so the first enabling is skipped and OnStart does the first Init.
    // Later ones pick up options changed elsewhere.
    if (!m_Initializing) Init();
}

void ControlsMenu::OnDisable() {
    GameOptions::Save();
}

void ControlsMenu::Init() {
    // Must be set before any widget changes, or their listeners would write half-filled state back
    // to the options.
    m_Initializing = true;
    CheckOnly(ControlTypeBoxes(), Index(GameOptions::ControlTypeValue()));
    CheckOnly(LayoutBoxes(), Index(GameOptions::WeaponButtonLayoutValue()));
    m_ControlSpeed->Initialize();
    // The inverse of the listener's sum: a sensitivity of 1.5 out of 2 stands at three quarters of
    // the bar.
    m_ControlSpeed->SetPositionForCount(GameOptions::SwipeSensitivity(), mControlSpeedMax);
    // From here on the listeners accept changes; while it stays true they drop them.
    m_Initializing = false;
}
