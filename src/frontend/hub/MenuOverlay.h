#pragma once

#include <string>

#include "engine/scene/Component.h"

class HoldableButton;

/// A smaller row of tabs, for the mission and the three pages of settings. A button's caption says what it opens.
class MenuOverlay : public engine::Component {
public:
    static void Describe(engine::Description<MenuOverlay>& type);

    /// Presses the button that was pressed last.
    void Initialize();
    void HideAll();

    static inline engine::Handle<MenuOverlay> mSelf;
    static inline std::string mLastSelectedMenu = "Mission";

private:
    void OnStart() override;

    void m_MainButtons_OnMousePressed(HoldableButton& sender);

    std::vector<engine::Handle<HoldableButton>> m_MainButtons;
};
