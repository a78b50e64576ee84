#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace service {

/// One SQLite file. Values only ever reach a statement as bound parameters. A failure throws std::runtime_error.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    /// The text of each column, by its name.
    using Row = std::map<std::string, std::string>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with a value for each parameter, and gives its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});
    /// The only column of the first row; empty without a row.
    std::string One(const char* sql, std::initializer_list<Value> values = {});

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace service
