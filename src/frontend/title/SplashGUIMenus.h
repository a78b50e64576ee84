#pragma once

#include <string>

#include "engine/platform/Xml.h"
#include "engine/scene/Component.h"

/// The menus of the title scene.
class SplashGUIMenus : public engine::Component {
public:
    enum class MenuState {
        Splash,
        SavedGames,
        SaveSelected,
        DifficultySelection,
        DeleteConfirmationPrompt,
        MissionSelect,
        ShowInventory,
        Loading
    };

    /// Reads the profile again.
    void LoadProfile();

    static inline engine::Handle<SplashGUIMenus> mSelf;

private:
    engine::XmlNode m_ProfileNode;
    std::string m_detailsLeft;
    std::string m_detailsRight;
};
