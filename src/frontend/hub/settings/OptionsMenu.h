#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
}

class Clickable3DCheckbox;
class Clickable3DObject;
class ScrollBar;

/// The hub's tab for sound and damage captions. A change acts at once, and is stored when the tab closes.
class OptionsMenu : public engine::Component {
public:
    static void Describe(engine::Description<OptionsMenu>& type);

    /// Shows the options as they are.
    void Init();

    static inline engine::Handle<OptionsMenu> mSelf;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

    // The boxes of a pair toggle together, so only the On box is listened to.
    engine::Handle<Clickable3DCheckbox> m_Sound_On;
    engine::Handle<Clickable3DCheckbox> m_Sound_Off;
    engine::Handle<Clickable3DCheckbox> m_DamageCaption_On;
    engine::Handle<Clickable3DCheckbox> m_DamageCaption_Off;
    engine::Handle<ScrollBar> m_MusicVolume;
    engine::Handle<ScrollBar> m_SoundVolume;
    engine::Handle<engine::TextMesh> m_MusicVolumeValue;
    engine::Handle<engine::TextMesh> m_SoundVolumeValue;
    engine::Handle<Clickable3DObject> m_Button_ResetDefaults;

    bool m_Initializing = true;  ///< The widgets are being set, and must not write back.
};
