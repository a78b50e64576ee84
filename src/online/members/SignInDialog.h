#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Clickable3DObject;
class ErrorMessageDialog;
class InputField;
namespace engine {
class TextMesh;
}

/// Takes a member's name and password, and asks the service for the member's id. Only a check string made from the
/// password is sent, and the password is forgotten when the dialog closes. It hides itself when it starts.
class SignInDialog : public engine::Component {
public:
    static void Describe(engine::Description<SignInDialog>& type);

    /// Shows the page on which accounts are created in the browser.
    static void OpenRegistration();

    /// `parentScreen`, which may be null, is hidden meanwhile.
    void Show(engine::Object* parentScreen);
    /// What Back does. A sign-in that is under way is stopped.
    void Cancel();
    /// The reply is a message, "=" and the member's id; without an id above 0, the message says what was wrong.
    void SignInResult(const std::string& username, std::string_view result);

protected:
    void OnCreate() override;

private:
    virtual std::string_view DescriptionText() const = 0;
    /// The form's "Source"; it is left out when empty.
    virtual std::string_view Source() const { return {}; }
    /// Before the parent screen comes back.
    virtual void KeepMember(int /*userID*/, const std::string& /*username*/) {}
    /// With 0 and no name after Back.
    virtual void RaiseComplete(int userID, const std::string& username) = 0;

    void OnStart() override;
    void OnDisable() override;

    void m_OkButton_OnMouseUp();
    void m_MemberNameButton_OnMouseUp();
    void m_MemberNameField_InputComplete(InputField& sender, const std::string& text);
    void m_PasswordField_InputComplete(InputField& sender, const std::string& text);
    void EditPassword();
    engine::Routine SignInUser(std::string username, std::string password);
    void Close(int userID, const std::string& username);

    engine::Handle<Clickable3DObject> m_BackButton;
    engine::Handle<Clickable3DObject> m_OkButton;
    engine::Handle<Clickable3DObject> m_JoinButton;
    engine::Handle<Clickable3DObject> m_MemberNameButton;
    engine::Handle<Clickable3DObject> m_PasswordButton;
    engine::Handle<engine::TextMesh> m_Description;
    engine::Handle<InputField> m_MemberNameField;
    engine::Handle<InputField> m_PasswordField;
    engine::Handle<ErrorMessageDialog> m_ErrorMessage;
    std::string m_CameraTag;

    engine::Handle<engine::Object> m_ParentScreen;
};
