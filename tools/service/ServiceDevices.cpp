// Cloud copies of the saves, and a member's devices.

#include "service/Replies.h"
#include "service/Service.h"

namespace service {

// A known device keeps its row id while its model and install are refreshed. The conflict updates
// rather than does nothing because RETURNING gives no row for an insert that was skipped. Actions
// that call this can therefore write, even when they otherwise only read.
std::int64_t Service::Device(const Form& form) {
    return ParseNumber(
        m_Database.One("INSERT INTO devices (uniqueId, model, install) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (uniqueId) DO UPDATE SET model = ?2, install = ?3 RETURNING id",
                       {form.EscapedText("did"), form.EscapedText("dm"), form.Number("installid")}));
}

std::string Service::SaveGameData(const Form& form) {
    // The values are worked out before the statement runs, so Device has made the row by the time
    // the UPDATE looks for it. The time saved is local, unlike the UTC defaults of the other
    // tables.
    m_Database.Run(
        "UPDATE devices SET save = ?, saved = strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime') WHERE id = ?",
        {CheckedXml(form.EscapedText("data")), Device(form)});
    return "True";
}

// The game reloads its title with every copy that it gets, and then asks again: a device gets its copy only once.
std::string Service::GetGameSaveData(const Form& form) {
    const bool hasOwnSaves = form.Number("forced") != 0;
    const std::int64_t device = Device(form);
    // Returns before the device is noted below, so a device with saves of its own does not use up
    // its one copy.
    if (hasOwnSaves && !m_Options.returnCopies) return "";
    // insert reports false for a device already in the set. The set lives in memory only, so a
    // restart lets each device have its copy again.
    if (!m_CopiesHandedOut.insert(device).second) return "";
    // A device marked for clearing gets no save back. A NULL save gives the same empty reply as no
    // row.
    return m_Database.One("SELECT save FROM devices WHERE id = ? AND NOT toClear", {device});
}

std::string Service::CheckMemberDeviceID(const Form& form) {
    // The id tells the game that the device is registered, and 0 that it is not.
    return m_Database.One("SELECT iif(member IS NULL, 0, id) FROM devices WHERE id = ?", {Device(form)});
}

std::string Service::SaveMemberDevice(const Form& form) {
    constexpr std::size_t kMostDevices = 5;
    const std::int64_t member = Member(form), device = Device(form);
    // The device itself is not counted, so a member with five devices can register one of them
    // again, while a sixth is refused.
    if (m_Database.Run("SELECT 1 FROM devices WHERE member = ? AND id <> ?", {member, device}).size() >= kMostDevices)
        return "False";
    m_Database.Run("UPDATE devices SET member = ? WHERE id = ?", {member, device});
    return "True";
}

std::string Service::GetMemberDevices(const Form& form) {
    const auto rows = m_Database.Run(
        "SELECT id AS IDMemberDevice, model AS DeviceModel, saved AS LastUpdate, uniqueId AS DeviceID,"
        " save IS NOT NULL AS HasData, install AS InstallID FROM devices WHERE member = ? ORDER BY id",
        {Member(form)});
    return RowsAsXml("Devices", "Device", rows);
}

// The game never uploads its add-ins, so a backup holds none.
std::string Service::RestoreMemberDevice(const Form& form) {
    const std::string save =
        m_Database.One("SELECT save FROM devices WHERE id = ? AND member IS NOT NULL", {form.Number("mdid")});
    // One gives an empty text both for no matching row and for a NULL save, so a single test
    // covers both. The save can be nested below because CheckedXml stored it without a
    // declaration.
    if (save.empty()) throw BadRequest("no registered device with a save has that id");
    return "<Backup><GameSave>" + save + "</GameSave></Backup>";
}

std::string Service::SaveDataClearQueue(const Form& form) {
    // A device cannot mark itself, and an unregistered one cannot be marked. The reply is the same
    // when no row matched.
    m_Database.Run("UPDATE devices SET toClear = 1 WHERE id = ? AND id <> ? AND member IS NOT NULL",
                   {form.Number("mdtc"), Device(form)});
    return "True";
}

std::string Service::CheckDataClearQueue(const Form& form) {
    return m_Database.One("SELECT iif(toClear, id, 0) FROM devices WHERE id = ?", {Device(form)});
}

std::string Service::CompleteDataClearQueue(const Form& form) {
    // Both ids must name the same row, so a device completes only its own entry. Requiring toClear
    // means that a repeated request leaves a save uploaded since then alone.
    m_Database.Run("UPDATE devices SET toClear = 0, save = NULL, saved = NULL WHERE id = ? AND id = ? AND toClear",
                   {form.Number("qid"), Device(form)});
    return "True";
}

}  // namespace service
