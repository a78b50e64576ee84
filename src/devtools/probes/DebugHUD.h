#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/render/TextMesh.h"

/// Labels each finger, or the pressed mouse, and shows the areas in which the weapon buttons keep the ship from
/// steering.
class DebugHUD : public engine::Component {
public:
    static inline engine::Handle<DebugHUD> mSelf;

    static void Describe(engine::Description<DebugHUD>& type);

    engine::Handle<engine::TextMesh> m_TextMesh;

private:
    void OnCreate() override;
    void OnGui() override;

    engine::Ref<engine::Texture> m_SpecialWeaponDebugTexture;
};
