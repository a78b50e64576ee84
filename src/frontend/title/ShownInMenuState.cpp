/*
 * Compares the menus' state with its own late in each frame and switches the target to match;
 * without menus the target is inactive.
 */
#include "frontend/title/ShownInMenuState.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ShownInMenuState);

void ShownInMenuState::Describe(Description<ShownInMenuState>& type) {
    type.Required("m_Target", &ShownInMenuState::m_Target);
    type.Field("m_State", &ShownInMenuState::m_State);
}

void ShownInMenuState::OnLateFrame() {
    m_Target->SetActive(SplashGUIMenus::mSelf && SplashGUIMenus::mSelf->m_MenuState == m_State);
}
