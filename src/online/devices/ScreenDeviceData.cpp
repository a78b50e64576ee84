/*
 * Runs the screen where a member signs in, registers this device and restores the saves of
 * another. The member's id and name are kept as attributes of an XML document in the preferences,
 * so that OnStart can sign the same member in again. Signing in requests the device list from
 * WebInterface, and its reply becomes a column of DeviceDataRow objects; a completed registration
 * requests the list anew. A row's question comes back through the confirmation prompt, whose
 * answer starts the restore.
 */
#include "online/devices/ScreenDeviceData.h"

#include <fmt/format.h>

#include "core/ScreenFade.h"
#include "core/shared/Parsers.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/Preferences.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "online/devices/DeviceDataRow.h"
#include "online/members/DeviceDataSignInDialog.h"
#include "online/service/WebInterface.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/dialogs/ConfirmationPrompt.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(ScreenDeviceData);

namespace {

constexpr Color kRed{1.f, 0.f, 0.f};
constexpr Color kYellow{1.f, 0.92f, 0.016f};

// A missing or damaged document gives a new root, so the callers have one to work on, and the next
// write replaces the damaged text.
XmlNode ReadDocument() {
    const XmlNode stored = XmlNode::Parse(Prefs().GetString(ScreenDeviceData::PrefsKey));
    return stored ? stored : XmlNode::NewDocument("DeviceData");
}

}  // namespace

void ScreenDeviceData::Describe(Description<ScreenDeviceData>& type) {
    type.Required("m_SignInDialogPrefab", &ScreenDeviceData::m_SignInDialogPrefab);
    type.Required("m_ConfirmationPromptPrefab", &ScreenDeviceData::m_ConfirmationPromptPrefab);
    type.Required("m_DatarowPrefab", &ScreenDeviceData::m_DatarowPrefab);
    type.Required("m_Button_SignIn", &ScreenDeviceData::m_Button_SignIn);
    type.Required("m_Button_RegisterDevice", &ScreenDeviceData::m_Button_RegisterDevice);
    type.Required("m_Button_Back", &ScreenDeviceData::m_Button_Back);
    type.Required("m_RestoreStatus", &ScreenDeviceData::m_RestoreStatus);
    type.Required("m_Message", &ScreenDeviceData::m_Message);
    type.Required("m_SignInMessage", &ScreenDeviceData::m_SignInMessage);
    type.Required("m_ErrorMessage", &ScreenDeviceData::m_ErrorMessage);
}

// Reads the whole document and writes it back, so the other attributes are kept.
void ScreenDeviceData::SetRootAttribute(std::string_view attribName, std::string_view value) {
    const XmlNode document = ReadDocument();
    document.SetAttribute(attribName, value);
    Prefs().SetString(PrefsKey, document.OuterXml());
}

std::string ScreenDeviceData::GetRootAttribute(std::string_view attribName, std::string_view defaultValue) {
    return GetAttributeValue(ReadDocument(), attribName, defaultValue);
}

// Gives 0 when no member is stored, which the rest of the screen takes as signed out.
int ScreenDeviceData::UserAccountID() {
    return ParseInt(GetRootAttribute("DeviceUserID", "0"));
}

void ScreenDeviceData::OnCreate() {
    mSelf = this;
    m_Button_SignIn->OnMouseUp.Add(this, &ScreenDeviceData::m_Button_SignIn_OnMouseUp);
    m_Button_RegisterDevice->OnMouseUp.Add(this, &ScreenDeviceData::m_Button_RegisterDevice_OnMouseUp);
    m_Button_Back->OnMouseUp.Add(this, &ScreenDeviceData::m_Button_Back_OnMouseUp);
    // OnStart and the sign-in button use the dialog and the prompt without a null test, so they
    // must be made here, before either can run.
    Instantiate(*m_SignInDialogPrefab);
    Instantiate(*m_ConfirmationPromptPrefab);
    m_Message->SetText(
        fmt::format("This feature enables you to register up to {} devices to your\n"
                    "Tarnwick member account. Save data from registered\n"
                    "devices can then be downloaded to a new device in the event\n"
                    "you've upgraded or lost the registered device.",
                    m_maxDevices));
}

// An error from an earlier visit must not show again when the screen is reopened.
void ScreenDeviceData::OnEnable() {
    m_ErrorMessage->SetActive(false);
}

void ScreenDeviceData::OnStart() {
    DeviceDataSignInDialog::mSelf->OnSignInComplete.Add(
        this, [this](DeviceDataSignInDialog&, int id, const std::string& name) { SignInComplete(id, name); });
    ConfirmationPrompt::mSelf->OnResponse.Add(this, &ScreenDeviceData::mSelf_OnResponse);
    // Without the service the screen still opens, but it gets no device check and no list.
    if (WebInterface* web = WebInterface::mSelf) {
        web->OnCheckMemberDeviceIDComplete.Add(this, &ScreenDeviceData::mSelf_OnCheckMemberDeviceIDComplete);
        web->OnRegisterDeviceComplete.Add(this, [this] { RequestDevices(); });
        web->OnGetMemberDevicesComplete.Add(this, &ScreenDeviceData::mSelf_OnGetMemberDevicesComplete);
        // Started only after the handlers are added, so that its reply finds them.
        web->StartCheckMemberDeviceID();
    }
    // The stored member takes the same path as a new sign-in. With none stored, the id is 0 and
    // the call does nothing.
    SignInComplete(UserAccountID(), GetRootAttribute("DeviceUserName", ""));
}

void ScreenDeviceData::SignInComplete(int userID, const std::string& userName) {
    if (userID <= 0) return;
    SetMember(userID, userName);
    RequestDevices();
}

// The rows go with the member, since they list that member's devices.
void ScreenDeviceData::SignOutUser() {
    SetMember(0, "");
    DestroyRows();
}

// Keeps the field, the stored document and the sign-in texts in step, for signing out as well,
// where the id is 0 and the name is empty. Change the member only through here.
void ScreenDeviceData::SetMember(int userID, const std::string& userName) {
    m_UserAccountID = userID;
    SetRootAttribute("DeviceUserID", std::to_string(userID));
    SetRootAttribute("DeviceUserName", userName);
    m_SignInMessage->SetActive(userID <= 0);
    m_Button_SignIn->m_Text->SetText(userID > 0 ? "Sign Out" : "Sign In");
}

void ScreenDeviceData::RequestDevices() const {
    if (m_UserAccountID > 0 && WebInterface::mSelf) WebInterface::mSelf->StartGetMemberDevices(m_UserAccountID);
}

// A reply may arrive after the member has signed out; dropping it keeps the former member's
// devices off the screen.
void ScreenDeviceData::mSelf_OnGetMemberDevicesComplete(const std::string& reply) {
    if (m_UserAccountID > 0) LoadDevices(reply);
}

void ScreenDeviceData::LoadDevices(std::string_view xml) {
    // An empty reply means an empty list, so the old rows go.
    if (xml.empty()) return DestroyRows();
    const std::vector<XmlNode> devices = XmlNode::Parse(xml).Children();
    // A reply with text but no child elements leaves the rows as they are, instead of clearing a
    // good list.
    if (devices.empty()) return;
    DestroyRows();
    for (const XmlNode& device : devices) {
        DeviceDataRow& row = Instantiate(*m_DatarowPrefab);
        // The row is added to the list only further down, so the size is the number of rows above
        // it: the first stays at the prefab's place and the third moves down by 2 times ySpacing.
        // This needs the list emptied beforehand.
        row.Owner().Translate({0.f, -ySpacing * static_cast<float>(m_DeviceDataRows.size()), 0.f});
        row.Show(GetAttributeValue_Int(device, "IDMemberDevice"), GetAttributeValue(device, "DeviceModel"),
                 GetAttributeValue(device, "LastUpdate"), ParseBool(GetAttributeValue(device, "HasData")),
                 GetAttributeValue_Int(device, "InstallID"));
        m_DeviceDataRows.emplace_back(&row);
    }
    // The test of the button leaves the status alone when registering is already off, so a device
    // known to be registered keeps its own message.
    if (std::ssize(devices) >= m_maxDevices && m_Button_RegisterDevice->IsEnabled()) {
        ShowStatus(fmt::format("The maximum of {} devices are already registered.", m_maxDevices), kRed);
        m_Button_RegisterDevice->SetEnabled(false);
    }
}

// Each row is an object of its own, so it is destroyed by its owner; clearing the list drops the
// dead handles and starts the placing from the top again.
void ScreenDeviceData::DestroyRows() {
    for (DeviceDataRow* row : m_DeviceDataRows) Destroy(row->Owner());
    m_DeviceDataRows.clear();
}

// An id above zero means that the service knows this device. Registering again is then switched
// off; otherwise the button's object is made visible.
void ScreenDeviceData::mSelf_OnCheckMemberDeviceIDComplete(int memberDeviceID) {
    if (memberDeviceID > 0) {
        ShowStatus("This device is registered.", kYellow);
        m_Button_RegisterDevice->SetEnabled(false);
    } else {
        ShowStatus("This device has not been registered.", kRed);
        m_Button_RegisterDevice->Owner().SetActive(true);
    }
}

void ScreenDeviceData::ShowStatus(std::string_view status, Color color) {
    m_RestoreStatus->SetText(status);
    m_RestoreStatus->SetColor(color);
}

void ScreenDeviceData::ShowFailedMessage(std::string_view message) {
    m_ErrorMessage->SetActive(true);
    // The message object is only a holder, so the text is looked for among its children and may be
    // missing.
    if (TextMesh* text = m_ErrorMessage->GetInChildren<TextMesh>()) text->SetText(message);
}

void ScreenDeviceData::m_Button_SignIn_OnMouseUp() {
    // A question about a device must not outlast the member whose device it is.
    ConfirmationPrompt::mSelf->Hide();
    // One button serves both ways, and SetMember keeps its caption in step with the id tested
    // here.
    m_UserAccountID > 0 ? SignOutUser() : DeviceDataSignInDialog::mSelf->Show(&Owner());
}

void ScreenDeviceData::m_Button_RegisterDevice_OnMouseUp() {
    // A press without a signed-in member does nothing, as a device is registered to an account.
    if (m_UserAccountID > 0 && WebInterface::mSelf) WebInterface::mSelf->StartRegisterDevice(m_UserAccountID);
}

void ScreenDeviceData::m_Button_Back_OnMouseUp() {
    // Nobody has set the scene when the game was started at this one.
    const std::string scene = mReturnToScene.empty() ? "SpaceSplash" : mReturnToScene;
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut(scene, 1.f);
}

void ScreenDeviceData::mSelf_OnResponse(Prompt& prompt, bool cancelled) {
    // The pointer form of any_cast gives null instead of throwing when the prompt carries no int,
    // so an answer to some other question starts no restore. DeviceDataRow puts the id there.
    const int* memberDeviceID = std::any_cast<int>(&prompt.Args());
    if (!cancelled && memberDeviceID && WebInterface::mSelf) WebInterface::mSelf->StartRestoreDevice(*memberDeviceID);
}
