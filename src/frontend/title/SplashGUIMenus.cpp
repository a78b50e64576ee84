#include "frontend/title/SplashGUIMenus.h"

#include "core/saves/Profiles.h"

void SplashGUIMenus::LoadProfile() {
    m_ProfileNode = Profiles::GetProfile();
    m_detailsLeft.clear();
    m_detailsRight.clear();
}
