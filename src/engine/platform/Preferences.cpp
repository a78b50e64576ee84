/*
 * Keeps the values in a map that is filled from an SQLite table at the start and written back by
 * Commit. The constructor takes the folder's lock before it loads; a failed load leaves the map
 * empty and either moves the file aside or bars later writes. Set and DeleteKey change the map and
 * note the key in m_Changed, and Commit turns those keys into one transaction. A failure drops the
 * connection, so the next Commit opens another.
 */
#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Carries SQLite's result code with the message, so that the constructor of Preferences can tell a
// damaged file from one out of reach.
struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// As opposed to a sound file that cannot be reached. A plain error comes from tables that are not ours.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}
// SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must outlive the
// statement. Query's arguments do: it finalizes the statement before it returns.
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The value column has no declared type, so SQLite keeps each value as it was bound: 3 comes back
// as an int and 3.0 as a float.
Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

}  // namespace

/// One connection. Every failure is a DatabaseError, and closing it rolls back what was not committed.
class Preferences::Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(file.c_str(), &connection);
        // A failed open usually still yields a connection, so it is owned first: Fail reads its
        // message, and the unwinding closes it.
        m_Connection.reset(connection);
        if (result != SQLITE_OK) Fail(result);
    }

    template <class OnRow, class... Arguments>
    void Query(OnRow onRow, const char* sql, const Arguments&... arguments) {
        sqlite3_stmt* prepared = nullptr;
        int result = sqlite3_prepare_v2(m_Connection.get(), sql, -1, &prepared, nullptr);
        // Finalizes the statement on each way out, an exception included. SQLite refuses to close
        // a connection that still has statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
        if (result != SQLITE_OK) Fail(result);
        [[maybe_unused]] int index = 0;
        (Bind(prepared, ++index, arguments), ...);
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) onRow(prepared);
        if (result != SQLITE_DONE) Fail(result);
    }

    template <class... Arguments>
    void Run(const char* sql, const Arguments&... arguments) {
        Query([](sqlite3_stmt*) {}, sql, arguments...);
    }

    std::string FirstText(const char* sql) {
        std::string text;
        Query([&text](sqlite3_stmt* row) { text = text.empty() ? TextAt(row, 0) : text; }, sql);
        return text;
    }

private:
    [[noreturn]] void Fail(int code) const { throw DatabaseError(code, sqlite3_errmsg(m_Connection.get())); }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Connection{nullptr, &sqlite3_close};
};

/// The lock is on the folder itself, so that it works on a read-only one and ends with the process.
class Preferences::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_Folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Only a lock held elsewhere stops the start. A folder that cannot be opened, or a file
        // system without locks, lets the game go on without one.
        if (m_Folder < 0 || flock(m_Folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        // No destructor runs for a constructor that throws.
        close(m_Folder);
        throw StartError(fmt::format("The game is already running with the saves in {}.", folder.native()));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_Folder >= 0) close(m_Folder);
    }

private:
    int m_Folder;
};

Preferences::Preferences(fs::path folder, Notify notify) : m_File(folder / kFileName), m_Notify(std::move(notify)) {
    // A folder that cannot be made is no error yet. It shows when the file in it is opened.
    std::error_code leftToCommit;
    fs::create_directories(folder, leftToCommit);
    m_Lock = std::make_unique<FolderLock>(folder);
    try {
        Load();
    } catch (const DatabaseError& error) {
        Log::Warning("{} cannot be read: {}", m_File.native(), error.what());
        m_Database.reset();
        // The load may have failed halfway, so the rows read until then go too.
        m_Values.clear();
        // Set before the move, and cleared only when that succeeds.
        m_Unread = true;
        if (error.IsDamage()) MoveDamagedFileAside();
        if (m_Unread) m_Notify("Your saved games cannot be read.\nProgress will not be saved.");
    }
}

Preferences::~Preferences() = default;

void Preferences::Load() {
    std::error_code unreachable;
    // Only a file that is surely absent means a fresh start. One that cannot be looked up goes on
    // to fail as unreadable.
    if (fs::status(m_File, unreachable).type() == fs::file_type::not_found) return;
    m_Database = std::make_unique<Database>(m_File);
    if (const std::string verdict = m_Database->FirstText("PRAGMA integrity_check(1)"); verdict != "ok")
        throw DatabaseError(SQLITE_CORRUPT, verdict.c_str());
    // A first commit that was cut short leaves a file without tables.
    if (m_Database->FirstText("SELECT name FROM sqlite_master").empty()) return;
    m_Database->Query([this](sqlite3_stmt* row) { m_Values[TextAt(row, 0)] = ValueAt(row, 1); },
                      "SELECT key, value FROM preferences");
}

void Preferences::MoveDamagedFileAside() {
    std::error_code error;
    fs::path kept;
    // Takes the first free number: if .damaged-1 exists, the file becomes
    // preferences.db.damaged-2. The empty path forces the first round.
    for (int number = 1; kept.empty() || fs::exists(kept, error); ++number)
        kept = fmt::format("{}.damaged-{}", m_File.native(), number);
    fs::rename(m_File, kept, error);
    if (error) return;
    m_Unread = false;
    m_Notify(fmt::format("Your saved games were damaged, so the game starts afresh.\nThe old file is kept as {}.",
                         kept.filename().native()));
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value causes no disk write. The type counts as well: the float 1 over the int 1 is
    // a change.
    if (const auto found = m_Values.find(key); found != m_Values.end() && found->second == value) return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    // A key noted here but absent from the map is what Commit takes for a deletion.
    m_Changed.emplace(key);
    m_Values.erase(found);
}

bool Preferences::Commit() {
    if (m_Changed.empty()) return true;
    if (m_Unread) return false;
    try {
        if (!m_Database) m_Database = std::make_unique<Database>(m_File);
        // Takes the write lock at once. The table is created inside the transaction, so it appears
        // together with its first rows or not at all.
        m_Database->Run("BEGIN IMMEDIATE");
        m_Database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        for (const std::string& key : m_Changed) {
            const auto store = [&](const auto& value) {
                m_Database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value);
            };
            // The value is looked up only now, so a key set five times since the last commit is
            // written once, with its latest value.
            const auto found = m_Values.find(key);
            found == m_Values.end() ? m_Database->Run("DELETE FROM preferences WHERE key = ?", key)
                                    : std::visit(store, found->second);
        }
        m_Database->Run("COMMIT");
    } catch (const DatabaseError& error) {
        // The next try opens the file anew, in case it has become writable.
        m_Database.reset();
        // Only the first of several failures in a row is told. m_Changed stays as it is, so the
        // next call tries the same keys again.
        if (!std::exchange(m_Failing, true)) {
            Log::Warning("{} cannot be written: {}", m_File.native(), error.what());
            m_Notify("Your progress cannot be saved: the disk is full or read-only.\nThe game will keep trying.");
        }
        return false;
    }
    m_Changed.clear();
    if (std::exchange(m_Failing, false)) m_Notify("Your progress has been saved.");
    return true;
}

}  // namespace engine
