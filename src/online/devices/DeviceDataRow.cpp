/*
 * Fills one row of the device list and asks for confirmation before a restore. Show sets the texts
 * and switches the restore button off for this installation and for a device without data. The
 * button only opens the prompt; ScreenDeviceData starts the restore when the answer comes.
 */
#include "online/devices/DeviceDataRow.h"

#include <fmt/format.h>

#include "core/AppGlobal.h"
#include "core/shared/Parsers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/dialogs/ConfirmationPrompt.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(DeviceDataRow);

namespace {

/// "03/09/14 03:04 PM"; empty for a text that is no date.
std::string FormatBackupTime(std::string_view text) {
    const DateTime time = ParseDateTime(text);
    if (time == DateTime()) return "";
    // The hour turns to the 12-hour clock without a zero: 0 gives 12 AM, 12 gives 12 PM and 15
    // gives 3 PM.
    return fmt::format("{:02}/{:02}/{:02} {:02}:{:02} {}", time.month, time.day, time.year % 100,
                       (time.hour + 11) % 12 + 1, time.minute, time.hour < 12 ? "AM" : "PM");
}

}  // namespace

void DeviceDataRow::Describe(Description<DeviceDataRow>& type) {
    type.Required("m_Button_Restore", &DeviceDataRow::m_Button_Restore);
    type.Required("m_DeviceModel", &DeviceDataRow::m_DeviceModel);
    type.Required("m_LastUpdated", &DeviceDataRow::m_LastUpdated);
}

void DeviceDataRow::OnCreate() {
    m_Button_Restore->OnMouseUp.Add(this, &DeviceDataRow::m_Button_Restore_OnMouseUp);
}

// Expects a newly made row, since it disables the restore button but never enables it again.
void DeviceDataRow::Show(int memberDeviceID, std::string_view model, std::string_view updated, bool hasData,
                         int installID) {
    Owner().SetActive(true);
    m_MemberDeviceID = memberDeviceID;
    m_DeviceModel->SetText(model);
    m_LastUpdated->SetText(FormatBackupTime(updated));
    // Tested before the data, so this device cannot be restored onto itself even when it has a
    // backup.
    if (installID == AppGlobal::InstallID()) {
        m_Button_Restore->SetEnabled(false);
        m_DeviceModel->SetText("Current Device (cannot restore to self)");
    } else if (!hasData) {
        m_Button_Restore->SetEnabled(false);
        m_DeviceModel->SetText(fmt::format("{} (No Data Exists)", model));
        m_LastUpdated->SetText("");
    }
}

void DeviceDataRow::m_Button_Restore_OnMouseUp() {
    if (!ConfirmationPrompt::mSelf) return;
    // The id travels with the prompt and is read back as an int by ScreenDeviceData, so its type
    // must stay the same there. The label still holds the plain model name, because the rows that
    // change it have their button disabled.
    ConfirmationPrompt::mSelf->Show(
        fmt::format("Are you sure you want to download the most recent\nsave data from \"{}\"\n"
                    "This process will overwrite all data on the\ncurrent device and cannot be undone!",
                    m_DeviceModel->Text()),
        m_MemberDeviceID);
}
