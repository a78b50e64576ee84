/*
 * Runs SQL over one SQLite connection: each call prepares a statement, binds its values, steps
 * through the rows as text and finalizes it. Result codes go through Check, which throws with the
 * connection's latest error message.
 */
#include "service/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace service {

Database::Database(const std::filesystem::path& file) : m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because a failed open usually still gives a connection, which holds
    // the message and must be closed.
    m_Connection.reset(connection);
    Check(result == SQLITE_OK);
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(m_Connection.get()));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        const auto* text = std::get_if<std::string>(&value);
        const int bound =
            text ? sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                 : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(value));
        Check(bound == SQLITE_OK);
    }

    std::vector<Row> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // NULL becomes an empty text, so callers cannot tell the two apart.
            row[sqlite3_column_name(statement, column)] = text ? text : "";
        }
    }
    Check(step == SQLITE_DONE);
    return rows;
}

std::string Database::One(const char* sql, std::initializer_list<Value> values) {
    const std::vector<Row> rows = Run(sql, values);
    return rows.empty() ? "" : rows.front().begin()->second;
}

}  // namespace service
