/*
 * Collects typed characters into m_Value and shows them, masked if need be, in a text mesh with a
 * cursor behind it. Show opens the entry on a target, and OnFrame then handles each character: a
 * line break closes the field and raises InputComplete, a backspace removes the last character,
 * and the rest is filtered and cut to the maximum length. A set m_InputTarget means that the field
 * is open.
 */
#include "ui/text/InputField.h"

#include "core/shared/Text.h"
#include "engine/scene/Description.h"
#include "ui/text/Characters.h"
#include "ui/text/FlashingTextCursor3D.h"

using namespace engine;

ENGINE_COMPONENT(InputField);

void InputField::Describe(Description<InputField>& type) {
    type.Field("m_IgnoredChracters", &InputField::m_IgnoredChracters);
    type.Field("m_PasswordChar", &InputField::m_PasswordChar);
    type.Field("m_MaxLength", &InputField::m_MaxLength);
}

void InputField::OnCreate() {
    m_TextInput = Owner().Get<Clickable3DObject>();
    m_FlashingCursor = Owner().GetInChildren<FlashingTextCursor3D>();
    m_IgnoredChracters = std::string(SharedCode::Trim(m_IgnoredChracters));
    m_PasswordChar = std::string(Characters::First(SharedCode::Trim(m_PasswordChar), 1));
}

void InputField::Show(TextMesh& target) {
    // The keyboard has no input line of its own, so a password only ever shows here, masked.
    Input::StartTextEntry();
    m_InputTarget = &target;
    m_Value.clear();
    ShowValue();
    if (m_FlashingCursor) m_FlashingCursor->SetEnabled(true);
}

void InputField::Hide() {
    if (m_FlashingCursor) m_FlashingCursor->SetEnabled(false);
    // Clearing the target in the same step means that a repeated Hide, such as the one on
    // destruction, does not stop an entry that another field has opened since.
    if (std::exchange(m_InputTarget, nullptr)) Input::StopTextEntry();
}

void InputField::OnFrame() {
    if (!m_InputTarget) return;
    for (const std::string& character : Input::TypedCharacters()) {
        if (character == "\r" || character == "\n") {
            // Closed first, so that a handler may open the next field.
            Hide();
            // Leaves the loop at once: the target is now null, or already belongs to an entry
            // opened by the handler.
            return SendComplete(m_Value);
        }
        if (character == "\b") {
            // On an empty value the count is -1, for which First returns an empty view, so nothing
            // is removed.
            m_Value.resize(Characters::First(m_Value, Characters::Count(m_Value) - 1).size());
        } else if (!IsCharIgnored(character)) {
            UpdateValue(m_Value + character);
        }
        ShowValue();
    }
    // An entry that was closed without a line break ends here, and InputComplete is not raised.
    if (!Input::IsTextEntryOpen()) Hide();
}

void InputField::ShowValue() {
    m_InputTarget->SetText(ApplyPassword(m_Value));
    if (!m_FlashingCursor) return;
    Object& cursor = m_FlashingCursor->Owner();
    // With no text to measure, the cursor goes to the target's own position.
    const float end = m_Value.empty() ? m_InputTarget->Owner().Position().x : m_InputTarget->WorldBounds().Max().x;
    cursor.SetPosition({end, cursor.Position().y, cursor.Position().z});
}

void InputField::UpdateValue(std::string_view text) {
    // The text may be a view into m_Value itself, as when OnFrame completes the entry, so the new
    // string is built before the old one is replaced.
    m_Value = std::string(Characters::First(text, m_MaxLength));
}

void InputField::SendComplete(std::string_view text) {
    UpdateValue(text);
    InputComplete.Raise(*this, ApplyPassword(m_Value));
}

std::string InputField::ApplyPassword(std::string_view value) const {
    if (m_PasswordChar.empty()) return std::string(value);
    std::string masked;
    // One mask for each character, not each byte: "é" takes two bytes but gives one mask.
    for (int i = Characters::Count(value); i > 0; --i) masked += m_PasswordChar;
    return masked;
}

std::string InputField::ApplyPasswordChar(std::string_view character) const {
    return ApplyPassword(character);
}

bool InputField::IsCharIgnored(std::string_view character) const {
    return m_IgnoredChracters.find(character) != std::string::npos;
}
