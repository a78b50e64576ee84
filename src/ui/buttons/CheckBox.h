#pragma once

#include <array>

#include "ui/buttons/Clickable3DObject.h"

/// A radio box. The first three of a scene that start form its one group.
class CheckBox : public engine::Component {
public:
    static void Describe(engine::Description<CheckBox>& type);

    static inline std::array<engine::Handle<CheckBox>, 3> mCheckBoxs;

    void SetChecked(bool bChecked);
    bool ValidateWeaponSet() const { return false; }

    bool m_Checked = false;
    engine::Handle<Clickable3DObject> m_Clickable3DObject;

private:
    void OnStart() override;
    void m_Clickable3DObject_OnMouseUp();

    engine::Ref<engine::Material> m_MaterialUnchecked;
    engine::Ref<engine::Material> m_MaterialChecked;
};
