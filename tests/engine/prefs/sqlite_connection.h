#pragma once
// A second connection to a preferences file, as another program (or a hand edit) would have.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class Connection {
public:
    explicit Connection(const std::string& path) { sqlite3_open(path.c_str(), &_db); }
    ~Connection() { sqlite3_close(_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const std::string& sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    }
    // The first column of the first row as text.
    std::string Query(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr);
        std::string text;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* column = sqlite3_column_text(statement, 0);
            text = column ? reinterpret_cast<const char*>(column) : "NULL";
        }
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* _db = nullptr;
};
