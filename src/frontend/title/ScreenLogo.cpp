/*
 * Applies the stored graphics quality, then holds the logo for two seconds before fading to the
 * title scene.
 */
#include "frontend/title/ScreenLogo.h"

#include "core/AppGlobal.h"
#include "core/ScreenFade.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScreenLogo);

void ScreenLogo::Describe(Description<ScreenLogo>& type) {
    type.Method("StartFadeOut", &ScreenLogo::StartFadeOut);
}

void ScreenLogo::OnCreate() {
    // Level 2 applies when nothing is stored.
    Screen::SetQualityLevel(Prefs().GetInt("QualityLevel", 2));
}

void ScreenLogo::OnStart() {
    // Called by name, which has to match the one registered in Describe.
    Invoke("StartFadeOut", 2.f);
    AppGlobal::InitInstallID();
}

void ScreenLogo::StartFadeOut() {
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 2.f);
}
