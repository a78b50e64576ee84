/*
 * Shows the installation id and opens the support page in the browser, with details of the device
 * in the address. Show fills in the texts each time it activates the dialog, and the close button
 * plays its sound and hides it. ContactUrl builds the address from the service's page, and an
 * empty result makes the contact button do nothing.
 */
#include "online/addins/AddInsSupportDialog.h"

#include <fmt/format.h>

#include "core/AppGlobal.h"
#include "core/Sounds.h"
#include "core/shared/Service.h"
#include "engine/platform/Device.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(AddInsSupportDialog);

void AddInsSupportDialog::Describe(Description<AddInsSupportDialog>& type) {
    type.Required("m_Caption", &AddInsSupportDialog::m_Caption);
    type.Required("m_IIDText", &AddInsSupportDialog::m_IIDText);
    type.Required("m_Button_Close", &AddInsSupportDialog::m_Button_Close);
    type.Required("m_Button_Contact", &AddInsSupportDialog::m_Button_Contact);
    type.Field("m_OpenDialog", &AddInsSupportDialog::m_OpenDialog);
    type.Field("m_CloseDialog", &AddInsSupportDialog::m_CloseDialog);
}

std::string AddInsSupportDialog::ContactUrl() {
    const std::string page = ServiceUrl_Support();
    if (page.empty()) return "";
    const int installID = AppGlobal::InstallID();
    // The texts are escaped because they may hold characters that would break the query. The
    // serial is computed from the same two ids that are sent as inid and gid, so these must change
    // together.
    return fmt::format("{}?did={}&inid={}&sid={}&dif={}&gid={}", page, EscapeUrl(Device::UniqueId()), installID,
                       EscapeUrl(CreateSerial(fmt::format("{}:{}", installID, mGameID))),
                       EscapeUrl(Device::OperatingSystem()), mGameID);
}

void AddInsSupportDialog::OnCreate() {
    mSelf = this;
    m_Button_Close->OnMouseUp.Add(this, &AddInsSupportDialog::m_Button_Close_OnMouseUp);
    m_Button_Contact->OnMouseUp.Add(this, [] {
        // The address is built at the press, so it follows the service page as it is then.
        if (const std::string url = ContactUrl(); !url.empty()) Device::OpenUrl(url);
    });
}

void AddInsSupportDialog::Show() {
    Owner().SetActive(true);
    PlayClip(m_OpenDialog);
    m_IIDText->SetText(fmt::format("IID: {}", AppGlobal::InstallID()));
    m_Caption->SetText(
        "Is an add-in missing, or not doing what it should?\n"
        "Contact opens our support page in your browser.\n"
        "Please mention the number below.");
}

void AddInsSupportDialog::m_Button_Close_OnMouseUp() {
    PlayClip(m_CloseDialog);
    Hide();
}
