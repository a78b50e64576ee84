/*
 * Follows the menu state frame by frame, showing or hiding the sky and the ship and gliding the
 * ship between its starting place and m_AsidePosition.
 */
#include "frontend/title/TitleScenery.h"

#include "engine/scene/Description.h"
#include "frontend/title/SplashGUIMenus.h"

using namespace engine;
using MenuState = SplashGUIMenus::MenuState;

ENGINE_COMPONENT(TitleScenery);

void TitleScenery::Describe(Description<TitleScenery>& type) {
    type.Required("m_Sky", &TitleScenery::m_Sky);
    type.Required("m_Ship", &TitleScenery::m_Ship);
    type.Field("m_AsidePosition", &TitleScenery::m_AsidePosition);
}

void TitleScenery::OnCreate() {
    m_SplashPosition = m_Ship->LocalPosition();
}

void TitleScenery::OnFrame() {
    constexpr float kGlideRate = 2.5f;
    const MenuState state = SplashGUIMenus::mSelf ? SplashGUIMenus::mSelf->m_MenuState : MenuState::Splash;
    m_Sky->SetActive(state != MenuState::MissionSelect);
    // Relies on the enum's order: the ship is also hidden for ShowInventory and Loading, which
    // come after MissionSelect.
    m_Ship->SetActive(state < MenuState::MissionSelect);
    const Vec3 target = state == MenuState::Splash ? m_SplashPosition : m_AsidePosition;
    // Covers a share of the remaining way, 5% in a frame of 0.02 seconds, so the ship slows as it
    // arrives.
    m_Ship->SetLocalPosition(Lerp(m_Ship->LocalPosition(), target, kGlideRate * Time::Delta()));
}
