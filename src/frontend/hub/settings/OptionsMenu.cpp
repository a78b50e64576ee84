/*
 * Binds the widgets for sound and damage captions to GameOptions in both directions. Init copies
 * the stored options into the widgets, and the handlers added in OnCreate pass each change by the
 * player back at once. m_Initializing keeps the two directions apart, and OnDisable saves the
 * outcome.
 */
#include "frontend/hub/settings/OptionsMenu.h"

#include "core/GameOptions.h"
#include "engine/scene/Description.h"
#include "frontend/hub/settings/PercentSlider.h"
#include "ui/buttons/Clickable3DCheckbox.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(OptionsMenu);

void OptionsMenu::Describe(Description<OptionsMenu>& type) {
    type.Required("m_Sound_On", &OptionsMenu::m_Sound_On);
    type.Required("m_Sound_Off", &OptionsMenu::m_Sound_Off);
    type.Required("m_DamageCaption_On", &OptionsMenu::m_DamageCaption_On);
    type.Required("m_DamageCaption_Off", &OptionsMenu::m_DamageCaption_Off);
    type.Required("m_MusicVolume", &OptionsMenu::m_MusicVolume);
    type.Required("m_SoundVolume", &OptionsMenu::m_SoundVolume);
    type.Required("m_MusicVolumeValue", &OptionsMenu::m_MusicVolumeValue);
    type.Required("m_SoundVolumeValue", &OptionsMenu::m_SoundVolumeValue);
    type.Required("m_Button_ResetDefaults", &OptionsMenu::m_Button_ResetDefaults);
}

void OptionsMenu::OnCreate() {
    mSelf = this;
    m_Sound_On->OnCheckChanged.Add(this, [this](Clickable3DCheckbox&, bool on) {
        // The flag starts out true, so whatever a widget reports before OnStart has run Init is
        // dropped and not taken for a choice.
        if (!m_Initializing) GameOptions::SetSoundOn(on);
    });
    m_DamageCaption_On->OnCheckChanged.Add(this, [this](Clickable3DCheckbox&, bool on) {
        if (!m_Initializing) GameOptions::SetShowDamageCaptions(on);
    });
    FollowPercent(this, *m_MusicVolume, m_MusicVolumeValue, [this](float percent) {
        // The number is whole, so a bar at 37 percent stores 0.37. The caption follows the bar
        // even while the flag holds back this write.
        if (!m_Initializing) GameOptions::SetMusicVolume(percent * 0.01f);
    });
    FollowPercent(this, *m_SoundVolume, m_SoundVolumeValue, [this](float percent) {
        if (!m_Initializing) GameOptions::SetSoundVolume(percent * 0.01f);
    });
    m_Button_ResetDefaults->OnMouseUp.Add(this, [this] {
        GameOptions::ResetOptions();
        // The reset touches only the options, so the widgets have to be read in again.
        Init();
    });
}

void OptionsMenu::OnDisable() {
    GameOptions::Save();
}

void OptionsMenu::Init() {
    // Without the flag, a bar that reports its new position would store the rounded value: 0.374
    // would come back as 0.37.
    m_Initializing = true;
    m_Sound_On->SetChecked(GameOptions::SoundOn());
    m_Sound_Off->SetChecked(!GameOptions::SoundOn());
    m_DamageCaption_On->SetChecked(GameOptions::ShowDamageCaptions());
    m_DamageCaption_Off->SetChecked(!GameOptions::ShowDamageCaptions());
    m_MusicVolume->Initialize();
    m_MusicVolume->SetPositionForCount(GameOptions::MusicVolume(), 1.f);
    m_SoundVolume->Initialize();
    m_SoundVolume->SetPositionForCount(GameOptions::SoundVolume(), 1.f);
    m_Initializing = false;
}
