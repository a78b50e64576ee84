#pragma once

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// The inventory and pause hub, with its tabs.
class InventoryHUD_BG : public engine::Component {
public:
    enum class MenuSource { MissionMap, Pregame, Gameplay };

    static inline engine::Handle<InventoryHUD_BG> mSelf;
    static inline std::string mLastSelectedScreen = "MENU";

    /// Whether a modal dialog lies over the hub. One that the scene lacks counts as not showing.
    static bool IsDialogShowing();

    void Show(MenuSource source);
    /// The game is paused, and the main camera off, for as long as the hub shows.
    void Toggle(bool show);
    void AudioClip_OpenMenu() const;
    void AudioClip_CloseMenu() const;

    MenuSource m_MenuSource = MenuSource::MissionMap;

private:
    void OnUnpause();

    engine::Ref<engine::AudioClip> m_AudioClip_OpenMenu;
    engine::Ref<engine::AudioClip> m_AudioClip_CloseMenu;
};
