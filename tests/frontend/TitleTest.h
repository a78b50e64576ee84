#pragma once

#include "core/saves/ProfileDocument.h"
#include "drive/pilot/SaveSetup.h"
#include "frontend/title/SplashGUIMenus.h"
#include "support/CoreTest.h"

/// The real title scene, with a service that answers by action.
class TitleTest : public CoreTest {
protected:
    using MenuState = SplashGUIMenus::MenuState;

    /// It opens on the map when a save game is in use.
    void OpenTitle() {
        OpenScene("SpaceSplash");
        FinishRequests();
        RunUntil([] { return !ScreenFade::IsFading(); });
        RunFrames(2);
    }

    void Choose(std::string_view text) {
        TapText(text);
        RunFrames(3);
    }

    bool ComesToShow(std::string_view text) {
        return RunUntil([&] { return Shows(text); });
    }

    static MenuState State() { return SplashGUIMenus::mSelf->m_MenuState; }
};
