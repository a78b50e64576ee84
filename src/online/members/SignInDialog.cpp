#include "online/members/SignInDialog.h"

#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "core/shared/Parsers.h"
#include "core/shared/Service.h"
#include "core/shared/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "online/service/HttpQueue.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/dialogs/ErrorMessageDialog.h"
#include "ui/text/InputField.h"

using namespace engine;
using namespace SharedCode;

namespace {

constexpr std::string_view kUnknownError =
    "An unknown error occurred when attempting to sign in.\nPlease contact support.";

std::string SignInForm(const std::string& username, std::string_view password, std::string_view source) {
    const std::string time = FormatFloat(Time::Now());
    std::vector<HttpQueue::UrlParam> form{{"act", "SIUE"}, {"UID", username}, {"TS", time}};
    if (!source.empty()) form.emplace_back("Source", std::string(source));
    form.emplace_back("PE", CreateSerial(time + std::string(password) + username));
    return HttpQueue::EncodeForm(form);
}

}  // namespace

void SignInDialog::Describe(Description<SignInDialog>& type) {
    type.Required("m_BackButton", &SignInDialog::m_BackButton);
    type.Required("m_OkButton", &SignInDialog::m_OkButton);
    type.Required("m_JoinButton", &SignInDialog::m_JoinButton);
    type.Required("m_MemberNameButton", &SignInDialog::m_MemberNameButton);
    type.Required("m_PasswordButton", &SignInDialog::m_PasswordButton);
    type.Required("m_Description", &SignInDialog::m_Description);
    type.Required("m_MemberNameField", &SignInDialog::m_MemberNameField);
    type.Required("m_PasswordField", &SignInDialog::m_PasswordField);
    type.Required("m_ErrorMessage", &SignInDialog::m_ErrorMessage);
    type.Field("m_CameraTag", &SignInDialog::m_CameraTag);
}

void SignInDialog::OpenRegistration() {
    if (const std::string url = ServiceUrl("/Registration.aspx"); !url.empty()) Device::OpenUrl(url);
}

void SignInDialog::OnCreate() {
    m_BackButton->OnMouseUp.Add(this, &SignInDialog::Cancel);
    m_OkButton->OnMouseUp.Add(this, &SignInDialog::m_OkButton_OnMouseUp);
    m_JoinButton->OnMouseUp.Add(this, [] { OpenRegistration(); });
    m_MemberNameButton->OnMouseUp.Add(this, &SignInDialog::m_MemberNameButton_OnMouseUp);
    m_PasswordButton->OnMouseUp.Add(this, &SignInDialog::EditPassword);
    m_MemberNameField->InputComplete.Add(this, &SignInDialog::m_MemberNameField_InputComplete);
    m_PasswordField->InputComplete.Add(this, &SignInDialog::m_PasswordField_InputComplete);
    m_Description->SetText(DescriptionText());
}

void SignInDialog::OnStart() {
    if (!m_CameraTag.empty()) Owner().BroadcastMessage("SetCameraForTag", m_CameraTag);
    Owner().SetActive(false);
}

void SignInDialog::OnDisable() {
    m_MemberNameField->Hide();
    m_PasswordField->Hide();
}

void SignInDialog::Show(Object* parentScreen) {
    Owner().SetActive(true);
    m_ErrorMessage->Owner().SetActive(false);
    m_ParentScreen = parentScreen;
    if (parentScreen) parentScreen->SetActive(false);
}

void SignInDialog::m_MemberNameButton_OnMouseUp() {
    m_PasswordField->Hide();
    m_MemberNameField->Show(*m_MemberNameButton->m_Text);
}

void SignInDialog::EditPassword() {
    m_MemberNameField->Hide();
    m_PasswordField->Show(*m_PasswordButton->m_Text);
}

void SignInDialog::m_MemberNameField_InputComplete(InputField&, const std::string& text) {
    m_MemberNameButton->m_Text->SetText(text);
    if (Settings::IsDevelopmentEditor() || !Device::IsMobile()) EditPassword();
}

void SignInDialog::m_PasswordField_InputComplete(InputField&, const std::string& text) {
    m_PasswordButton->m_Text->SetText(text);
}

void SignInDialog::m_OkButton_OnMouseUp() {
    const std::string& username = m_MemberNameField->m_Value;
    const std::string& password = m_PasswordField->m_Value;
    if (!username.empty() && !password.empty()) StartRoutine(SignInUser(username, password));
}

Routine SignInDialog::SignInUser(std::string username, std::string password) {
    username = std::string(Trim(username));
    HttpRequest post{.url = ServiceUrl_Data(), .form = SignInForm(username, Trim(password), Source())};
    WebRequest request(std::move(post));
    co_await request.Done();
    SignInResult(username, request.Reply().text);
}

void SignInDialog::SignInResult(const std::string& username, std::string_view result) {
    const std::vector<std::string_view> parts = Split(result, '=');
    const int userID = parts.size() > 1 ? ParseInt(parts[1]) : 0;
    if (userID > 0) return Close(userID, username);
    m_ErrorMessage->Show(parts.front().empty() ? kUnknownError : parts.front());
}

void SignInDialog::Cancel() {
    Close(0, "");
}

void SignInDialog::Close(int userID, const std::string& username) {
    // This also stops the routines that still wait for a reply.
    Owner().SetActive(false);
    m_PasswordField->m_Value.clear();
    if (TextMesh* mask = m_PasswordButton->m_Text) mask->SetText("");
    if (userID > 0) KeepMember(userID, username);
    if (m_ParentScreen) {
        m_ParentScreen->SetActive(true);
        if (SaveSlots::mSelf) SaveSlots::mSelf->Initialize();
    }
    RaiseComplete(userID, username);
}
