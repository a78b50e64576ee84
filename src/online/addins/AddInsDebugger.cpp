/*
 * Draws a running text of add-in messages over the screen: Log appends to the live component and
 * OnGui draws the result. Outside a debug build OnEnable switches the component off, and Log drops
 * messages while it is off.
 */
#include "online/addins/AddInsDebugger.h"

#include "engine/gui/Gui.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AddInsDebugger);

void AddInsDebugger::Describe(Description<AddInsDebugger>& type) {
    type.Field("m_TextStyle", &AddInsDebugger::m_TextStyle);
}

void AddInsDebugger::OnCreate() {
    mSelf = this;
}

void AddInsDebugger::OnEnable() {
    if (!Settings::IsDebugBuild()) SetEnabled(false);
}

void AddInsDebugger::Log(std::string_view message) {
    if (mSelf && mSelf->IsEnabled()) mSelf->m_Log.append(mSelf->m_Log.empty() ? "" : "\n\n").append(message);
}

void AddInsDebugger::OnGui() {
    Gui::Label({10.f, 10.f, Screen::Size().x, Screen::Size().y}, m_Log, m_TextStyle);
}
