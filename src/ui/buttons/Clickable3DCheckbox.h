#pragma once

#include "ui/buttons/Clickable3DObject.h"

/// A check box that can keep a group exclusive. A lone box toggles, a pair swaps, and in a larger group a click
/// selects.
class Clickable3DCheckbox : public engine::Component {
public:
    static void Describe(engine::Description<Clickable3DCheckbox>& type);

    /// Raised by every SetChecked, also when a screen only shows a stored value. On a click, the siblings come first.
    engine::Event<Clickable3DCheckbox&, bool> OnCheckChanged;

    void SetChecked(bool bChecked);

    bool m_Checked = false;

private:
    void OnCreate() override;
    void m_Clickable3DObject_OnMouseUp();

    engine::Ref<engine::Material> m_MaterialUnchecked;
    engine::Ref<engine::Material> m_MaterialChecked;
    std::vector<engine::Handle<Clickable3DCheckbox>> m_Siblings;  ///< May include the box itself.
};
