#pragma once

#include "engine/scene/Component.h"
#include "frontend/title/SplashGUIMenus.h"

/// Keeps another object active for as long as the title's menus are in one state.
class ShownInMenuState : public engine::Component {
public:
    static void Describe(engine::Description<ShownInMenuState>& type);

private:
    void OnLateFrame() override;

    engine::Handle<engine::Object> m_Target;
    SplashGUIMenus::MenuState m_State = SplashGUIMenus::MenuState::SavedGames;
};
