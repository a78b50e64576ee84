/*
 * Blinks by switching its text between a bar and nothing each time the delay has passed. The text
 * itself is the state: an empty one gets the bar, any other loses it.
 */
#include "ui/text/FlashingTextCursor3D.h"

#include "core/shared/Text.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(FlashingTextCursor3D);

void FlashingTextCursor3D::Describe(Description<FlashingTextCursor3D>& type) {
    type.Needs<TextMesh>();
    type.Field("m_FlashDelay", &FlashingTextCursor3D::m_FlashDelay);
}

void FlashingTextCursor3D::OnCreate() {
    m_TextMesh = Owner().Get<TextMesh>();
}

void FlashingTextCursor3D::OnFrame() {
    if (!Time::Reached(Time::Now(), m_LastFlash + m_FlashDelay)) return;
    m_LastFlash = Time::Now();
    m_TextMesh->Text().empty() ? m_TextMesh->SetText("|") : RemoveBar();
}

// Also runs on disabling, so that no bar is left standing.
void FlashingTextCursor3D::RemoveBar() {
    std::string text(SharedCode::Trim(m_TextMesh->Text()));
    std::erase(text, '|');
    m_TextMesh->SetText(text);
}
