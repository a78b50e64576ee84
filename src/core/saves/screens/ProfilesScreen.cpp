/*
 * Runs the profile screen, which shows the list, the name entry, the delete question or an error
 * message. ShowList and ShowInput switch between the first two, while the prompts are opened after
 * HideAll and call back into this screen when answered. The list is read anew from the document
 * each time it is shown. Typed characters reach the entry through OnFrame, and only while its
 * panel is active.
 */
#include "core/AppGlobal.h"
#include "core/ScreenFade.h"
#include "core/saves/ProfileDocument.h"
#include "core/saves/Profiles.h"
#include "core/saves/screens/DeleteProfilePrompt.h"
#include "core/saves/screens/InputScreen.h"
#include "core/saves/screens/ProfileErrorMessage.h"
#include "core/shared/XmlHelpers.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "online/devices/ScreenDeviceData.h"
#include "online/leaderboard/TickerTape.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/text/Characters.h"
#include "ui/text/InputField.h"

using namespace engine;

ENGINE_COMPONENT(Profiles);

namespace {

void SetAllActive(const std::vector<Handle<Clickable3DObject>>& buttons, bool active) {
    for (Clickable3DObject* button : buttons) button->Owner().SetActive(active);
}

}  // namespace

void Profiles::Describe(Description<Profiles>& type) {
    type.Field("m_ProfileButtons", &Profiles::m_ProfileButtons);
    type.Field("m_DeleteButtons", &Profiles::m_DeleteButtons);
    type.Required("m_Heading", &Profiles::m_Heading);
    type.Required("m_Version", &Profiles::m_Version);
    type.Required("m_IID", &Profiles::m_IID);
    type.Required("m_InputScreen", &Profiles::m_InputScreen);
    type.Required("m_ExitButton", &Profiles::m_ExitButton);
    type.Required("m_RestoreButton", &Profiles::m_RestoreButton);
    type.Field("m_TickerTapePrefab", &Profiles::m_TickerTapePrefab);
}

void Profiles::OnCreate() {
    mSelf = this;
    // Stops at the shorter list, since each handler reads the name from the profile button of its
    // own row at the time of the press.
    for (std::size_t row = 0; row < m_DeleteButtons.size() && row < m_ProfileButtons.size(); ++row) {
        m_DeleteButtons[row]->OnMousePressed.Add(this, [this, row] {
            if (!ScreenFade::IsFading()) ShowDeleteConfirmationPrompt(m_ProfileButtons[row]->m_Text->Text());
        });
    }
    m_Version->SetText(AppGlobal::VersionMessage());
    m_ExitButton->OnMouseUp.Add(this, [] {
        if (!ScreenFade::IsFading()) Device::Quit();
    });
    m_RestoreButton->OnMouseUp.Add(this, [] {
        ScreenDeviceData::mReturnToScene = "SpaceSplash";
        if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("DeviceData", 1.f);
    });
    // No second one is made when a ticker tape is already there.
    if (!TickerTape::mSelf && m_TickerTapePrefab) Instantiate(*m_TickerTapePrefab);
}

void Profiles::OnStart() {
    m_InputDelayStart = Time::Now();
    ShowList();
    // The prompts set mSelf in their own OnCreate; one that has not done so is passed over.
    if (DeleteProfilePrompt::mSelf) DeleteProfilePrompt::mSelf->Owner().SetActive(false);
    if (ProfileErrorMessage::mSelf) ProfileErrorMessage::mSelf->Owner().SetActive(false);
    m_IID->SetText("IID# " + std::to_string(AppGlobal::InstallID()));
}

void Profiles::OnFrame() {
    if (!m_InputScreen->Owner().IsActive()) return;
    for (const std::string& character : Input::TypedCharacters()) Type(character);
}

void Profiles::Type(const std::string& character) {
    TextMesh& entry = *m_InputScreen->m_TextMesh;
    const std::string text = entry.Text();
    if (character == "\b") {
        // Backspace takes off the last character as Characters counts them. An empty text is left
        // alone, as the count would fall below 0.
        if (!text.empty()) entry.SetText(Characters::First(text, Characters::Count(text) - 1));
    } else if (character != "\r" && character != "\n" && !IsCharIgnored(character)) {
        entry.SetText(text + character);
    }
}

bool Profiles::IsCharIgnored(std::string_view character) {
    // Searching for an empty string succeeds at position 0, so that is ignored as well.
    return character == " " || InputField::kDefaultIgnoredCharacters.find(character) != std::string_view::npos;
}

std::string Profiles::GetTypeProfileName() const {
    std::string name = m_InputScreen->m_TextMesh->Text();
    std::erase_if(name, [](const char& character) { return IsCharIgnored({&character, 1}); });
    return name;
}

bool Profiles::IgnoreInput() const {
    // The wait starts in OnStart and lasts one second by default.
    return !Time::Reached(Time::Now(), m_InputDelayStart + m_InputDelayDuration);
}

void Profiles::ShowList() {
    // ShowInput(false) leaves the delete buttons as they are; LoadProfileButtons then sets them
    // row by row.
    ShowInput(false);
    LoadProfileButtons();
}

void Profiles::LoadProfileButtons() {
    const std::vector<XmlNode> profiles = ProfileDocument::Read().Children();
    for (std::size_t row = 0; row < m_ProfileButtons.size(); ++row) {
        // With one profile and three buttons, row 0 shows its name, and rows 1 and 2 show "Create
        // New" without a delete button.
        const bool taken = row < profiles.size();
        m_ProfileButtons[row]->m_Text->SetText(taken ? SharedCode::GetAttributeValue(profiles[row], "Name")
                                                     : "Create New");
        if (row < m_DeleteButtons.size()) m_DeleteButtons[row]->Owner().SetActive(taken);
    }
}

void Profiles::ShowInput(bool show) {
    SetAllActive(m_ProfileButtons, !show);
    if (show) SetAllActive(m_DeleteButtons, false);
    m_InputScreen->Owner().SetActive(show);
    // Emptied in both directions, so a name left half typed does not return.
    m_InputScreen->m_TextMesh->SetText("");
    m_Heading->Owner().SetActive(true);
    m_Heading->SetText(show ? "Enter your profile name" : "Select a Profile");
}

void Profiles::ShowDeleteConfirmationPrompt(const std::string& profileName) {
    // Checked before HideAll, which would otherwise leave the player with an empty screen.
    if (!DeleteProfilePrompt::mSelf) return;
    HideAll();
    DeleteProfilePrompt::mSelf->Initialize(profileName);
}

void Profiles::ShowErrorMessage(const std::string& message) {
    // Here too, nothing is hidden unless there is a message box to show instead.
    if (!ProfileErrorMessage::mSelf) return;
    HideAll();
    ProfileErrorMessage::mSelf->Initialize(message);
}

void Profiles::HideAll() {
    SetAllActive(m_ProfileButtons, false);
    SetAllActive(m_DeleteButtons, false);
    m_InputScreen->Owner().SetActive(false);
    m_Heading->Owner().SetActive(false);
}
