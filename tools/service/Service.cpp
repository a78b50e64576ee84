/*
 * Prepares the database and dispatches requests to the actions. Post finds the handler by the
 * field "act", checks the request's hash and runs the handler through InTransaction, which holds
 * the mutex and commits or rolls back. Handlers read their fields from the form, work on the
 * shared database and return the reply's text; an exception from one undoes its database changes
 * and passes on to the caller.
 */
#include "service/Service.h"

#include "service/Replies.h"

namespace service {
namespace {

// A registered device has a member; its row's id is then the protocol's member device id, and that of its entry in the
// data-clear queue.
constexpr const char* kSchema[] = {
    "PRAGMA synchronous = OFF",
    "CREATE TABLE IF NOT EXISTS members (id INTEGER PRIMARY KEY, name TEXT UNIQUE)",
    "CREATE TABLE IF NOT EXISTS installs (id INTEGER PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY, uniqueId TEXT UNIQUE, model TEXT, install INTEGER,"
    " member INTEGER, save TEXT, saved TEXT, toClear INTEGER DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS uploads (member INTEGER, score INTEGER, kills INTEGER, seconds INTEGER,"
    " shardsCollected INTEGER, shardsLost INTEGER, time TEXT DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS bests (member INTEGER, mission INTEGER, score INTEGER, PRIMARY KEY (member, mission))",
    "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY, text TEXT UNIQUE,"
    " created TEXT DEFAULT CURRENT_TIMESTAMP)",
};

// The hash covers three fields joined by dashes. For "1", "A" and "2" the text is "1-A-2", its
// code units add up to 254, and the check string is "524535502".
void CheckStandardFields(const Form& form) {
    const std::string checked = form.Text("timestamp") + "-" + form.EscapedText("dm") + "-" + form.Text("gid");
    if (form.EscapedText("newhash") != CheckString(checked)) throw BadRequest("newhash is wrong");
}

}  // namespace

Service::Service(const std::filesystem::path& databaseFile, ServiceOptions options)
    : m_Database(databaseFile), m_Options(std::move(options)) {
    // Run on every start, one statement at a time because a prepare compiles only the first in its
    // text. Tables that exist are left as they are, so a column changed in the schema does not
    // reach an older database file.
    for (const char* statement : kSchema) m_Database.Run(statement);
    // A known name keeps its row and id, and with them its scores and devices. A member no longer
    // among the options stays in the table, but SignIn looks only at the options.
    for (const auto& [name, password] : m_Options.passwords)
        m_Database.Run("INSERT OR IGNORE INTO members (name) VALUES (?)", {name});
    // The text is unique, so a message given again at the next start keeps its id and is not new
    // to a game that has seen it.
    for (const std::string& message : m_Options.messages)
        m_Database.Run("INSERT OR IGNORE INTO messages (text) VALUES (?)", {message});
}

std::string Service::Post(const Form& form) {
    static const std::map<std::string, Action> kActions{
        {"SIUE", &Service::SignIn},
        {"GetAppVersion", &Service::GetAppVersion},
        {"CreateInstallID", &Service::CreateInstallID},
        {"GetPushNotifications", &Service::GetPushNotifications},
        {"SaveDemoActivity", &Service::DiscardReport},
        {"SaveGameError", &Service::DiscardReport},
        {"SaveFPSReading", &Service::DiscardReport},
        {"SaveGameData", &Service::SaveGameData},
        {"GetGameSaveData", &Service::GetGameSaveData},
        {"CheckMemberDeviceID", &Service::CheckMemberDeviceID},
        {"SaveMemberDevice", &Service::SaveMemberDevice},
        {"GetMemberDevices", &Service::GetMemberDevices},
        {"RestoreMemberDevice", &Service::RestoreMemberDevice},
        {"SaveDataClearQueue", &Service::SaveDataClearQueue},
        {"CheckDataClearQueue", &Service::CheckDataClearQueue},
        {"CompleteDataClearQueue", &Service::CompleteDataClearQueue},
        {"US", &Service::UploadStatistics},
        {"UMS", &Service::UploadMissionScore},
        {"GetLB", &Service::GetLeaderboard},
        {"GetLBMS", &Service::GetMissionScores},
    };
    const auto action = kActions.find(form.Text("act"));
    if (action == kActions.end()) throw BadRequest("the action is unknown");
    // SignIn is exempt because it checks a hash of its own, in the field "PE".
    if (action->second != &Service::SignIn) CheckStandardFields(form);
    return InTransaction(action->second, form);
}

std::string Service::Get(const Form& query) {
    if (query.Text("act") != "GetLB") throw BadRequest("the action must be posted");
    return InTransaction(&Service::GetLeaderboard, query);
}

std::string Service::InTransaction(Action action, const Form& form) {
    // Held from BEGIN to COMMIT, since all threads share one connection and so one transaction.
    // The mutex is not recursive: an action must not call Post or Get.
    const std::lock_guard lock(m_Mutex);
    m_Database.Run("BEGIN");
    try {
        std::string reply = (this->*action)(form);
        m_Database.Run("COMMIT");
        return reply;
    } catch (const std::exception&) {
        // Also reached when COMMIT itself fails, so that the next BEGIN does not meet an open
        // transaction.
        m_Database.Run("ROLLBACK");
        throw;
    }
}

std::int64_t Service::Member(const Form& form) {
    const std::int64_t member = form.Number("uid");
    if (m_Database.Run("SELECT 1 FROM members WHERE id = ?", {member}).empty()) throw BadRequest("no such member");
    return member;
}

std::string Service::SignIn(const Form& form) {
    const std::string &name = form.Text("UID"), &time = form.Text("TS"), &check = form.Text("PE");
    const auto member = m_Options.passwords.find(name);
    // The password is not sent; the client proves that it knows it through the check string of
    // time, password and name, in that order. An unknown name and a wrong password get the same
    // reply.
    if (member == m_Options.passwords.end() || check != CheckString(time + member->second + name))
        return "The member name or the password is wrong.=0";
    // The member's id follows the equals sign, where a failed sign-in has 0.
    return "Signed in=" + m_Database.One("SELECT id FROM members WHERE name = ?", {name});
}

std::string Service::GetAppVersion(const Form&) {
    return m_Options.newestVersion;
}

std::string Service::CreateInstallID(const Form&) {
    return m_Database.One("INSERT INTO installs DEFAULT VALUES RETURNING id");
}

std::string Service::GetPushNotifications(const Form& form) {
    // The game labels these times as PST.
    const auto rows = m_Database.Run(
        "SELECT id AS IDPushNotification, strftime('%Y-%m-%dT%H:%M:%S', created, '-8 hours') AS Created,"
        " text AS Message FROM messages WHERE id > ? ORDER BY id",
        {form.Number("lastid")});
    return RowsAsXml("Messages", "Entry", rows, Columns::AsElements);
}

std::string Service::DiscardReport(const Form&) {
    // An empty reply still counts as success, so the game's reports are accepted and dropped.
    return "";
}

}  // namespace service
