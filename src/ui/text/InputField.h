#pragma once

#include "ui/buttons/Clickable3DObject.h"

class FlashingTextCursor3D;

/// Lets the player type a short text into a text mesh, from a hardware or an on-screen keyboard. Lengths count
/// characters, not bytes.
class InputField : public engine::Component {
public:
    static constexpr std::string_view kDefaultIgnoredCharacters = R"(|,./;'[]\<>?:"{}!@#$%^&*()-=_+)";

    static void Describe(engine::Description<InputField>& type);

    /// Raised with the text as it is shown, so masked for a password; the real one is in m_Value.
    engine::Event<InputField&, const std::string&> InputComplete;

    /// Empties the target and the value, and opens the entry.
    void Show(engine::TextMesh& target);
    void Hide();

    void UpdateValue(std::string_view text);
    void SendComplete(std::string_view text);
    std::string ApplyPassword(std::string_view value) const;
    std::string ApplyPasswordChar(std::string_view character) const;
    bool IsCharIgnored(std::string_view character) const;

    engine::Handle<Clickable3DObject> m_TextInput;
    std::string m_Value;  ///< Never masked.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Hide(); }
    void ShowValue();

    std::string m_IgnoredChracters{kDefaultIgnoredCharacters};
    std::string m_PasswordChar;  ///< Its first character, if any, masks the text.
    int m_MaxLength = 10;

    engine::Handle<FlashingTextCursor3D> m_FlashingCursor;
    engine::Handle<engine::TextMesh> m_InputTarget;
};
