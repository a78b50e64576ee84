/*
 * Opens the mission or settings page named by the caption of the pressed button, and remembers
 * that caption across openings. Initialize replays the remembered press through the same handler a
 * real press uses, so the highlight, the open page and mLastSelectedMenu change together.
 */
#include "frontend/hub/MenuOverlay.h"

#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/Screens.h"
#include "frontend/hub/mission/MissionMenu.h"
#include "frontend/hub/settings/ControlsMenu.h"
#include "frontend/hub/settings/GraphicsType.h"
#include "frontend/hub/settings/OptionsMenu.h"
#include "frontend/title/ExitPrompt.h"
#include "ui/buttons/HoldableButton.h"

using namespace engine;

ENGINE_COMPONENT(MenuOverlay);

namespace {

// For tabs that also need their own Show, which runs once the object is active.
template <class Tab>
void ActivateAndShow() {
    SetScreensActive<Tab>(true);
    if (Tab::mSelf) Tab::mSelf->Show();
}

}  // namespace

void MenuOverlay::Describe(Description<MenuOverlay>& type) {
    type.Required("m_MainButtons", &MenuOverlay::m_MainButtons);
}

void MenuOverlay::OnStart() {
    mSelf = this;
    for (HoldableButton* button : m_MainButtons)
        button->OnMousePressed.Add(this, &MenuOverlay::m_MainButtons_OnMousePressed);
}

void MenuOverlay::Initialize() {
    const InventoryHUD_BG* hub = InventoryHUD_BG::mSelf;
    const bool inPlay = hub && hub->m_MenuSource == InventoryHUD_BG::MenuSource::Gameplay;
    // Mission makes sense only in play, so without a hub, or with one opened from elsewhere,
    // Controls takes its place and becomes the remembered caption. If no button bears the caption,
    // nothing is pressed.
    const std::string caption = mLastSelectedMenu == "Mission" && !inPlay ? "Controls" : mLastSelectedMenu;
    for (HoldableButton* button : m_MainButtons)
        if (button->Caption() == caption) return m_MainButtons_OnMousePressed(*button);
}

void MenuOverlay::HideAll() {
    SetScreensActive<ExitPrompt, GraphicsType, MissionMenu, OptionsMenu, ControlsMenu>(false);
}

void MenuOverlay::m_MainButtons_OnMousePressed(HoldableButton& sender) {
    for (HoldableButton* button : m_MainButtons) button->SetState(button == &sender);
    // Clears all pages first, so a caption matching none of the names below leaves them all
    // closed.
    HideAll();
    mLastSelectedMenu = sender.Caption();
    if (mLastSelectedMenu == "Options") SetScreensActive<OptionsMenu>(true);
    if (mLastSelectedMenu == "Graphics") ActivateAndShow<GraphicsType>();
    if (mLastSelectedMenu == "Mission") ActivateAndShow<MissionMenu>();
    if (mLastSelectedMenu == "Controls") SetScreensActive<ControlsMenu>(true);
}
