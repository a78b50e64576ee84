#pragma once

#include "engine/scene/Component.h"

class Clickable3DObject;

/// The hub's Add-Ins tab, which holds the catalogue and the Support button.
class AddInsOverlay : public engine::Component {
public:
    static void Describe(engine::Description<AddInsOverlay>& type);

    static inline engine::Handle<AddInsOverlay> mSelf;

private:
    void OnCreate() override;

    engine::Handle<Clickable3DObject> m_Button_Support;
};
