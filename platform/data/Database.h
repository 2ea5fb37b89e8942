#pragma once
// A small ADO-shaped layer over SQLite: a connection that is never created implicitly, statements that
// always take bound parameters, and a forward reader with fields by name.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

using Blob = std::vector<std::uint8_t>;
struct Null {};
using Value = std::variant<Null, std::int64_t, double, std::string, Blob>;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Opens an existing database file for reading and writing; never creates one. Returns null (and the
    // reason in `error`) when the file is missing, read-only, locked, damaged, not a database at all, or a
    // database without any table (an empty file is a valid but empty database to SQLite).
    static std::shared_ptr<Connection> open(const std::string& path, std::string* error = nullptr);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement that returns no rows. Values are bound to the '?' placeholders in order; a
    // placeholder count that differs from the values, or text after the first statement, is an error.
    bool execute(std::string_view sql, const std::vector<Value>& params = {}, std::string* error = nullptr);
    // Rows changed by the last successful `execute`.
    int changes() const { return m_nChanges; }
    // Closes the file; later statements fail with an error instead of touching a closed handle.
    void close();
    bool isOpen() const;
    bool hasTable(std::string_view table);
    sqlite3* handle() const { return m_db; }

private:
    friend class Recordset;
    explicit Connection(sqlite3* db) : m_db(db) {}
    // Statements may come from the update worker while the user-interface thread closes the file.
    mutable std::mutex m_mutex;
    sqlite3* m_db { nullptr };
    int m_nChanges { 0 };
};

// Forward reader over the rows of one query, walked from the first row to the end.
class Recordset {
public:
    Recordset() = default;
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool open(Connection& connection, std::string_view sql, const std::vector<Value>& params = {},
              std::string* error = nullptr);
    bool isEOF() const { return m_eof; }
    // Steps to the next row; false with `error` set when the database reports an error mid-way or the
    // connection was closed meanwhile (the reader is then at its end).
    bool moveNext(std::string* error = nullptr);
    void close();

    // A field the query does not return reads as null.
    bool isNull(std::string_view field) const;
    // A null value reads as 0 / "" / empty, as the study-record loaders expect.
    std::int64_t getInt(std::string_view field) const;
    double getDouble(std::string_view field) const;
    std::string getText(std::string_view field) const;
    Blob getBlob(std::string_view field) const;

private:
    int columnIndex(std::string_view field) const;
    std::weak_ptr<Connection> m_connection;
    sqlite3_stmt* m_stmt { nullptr };
    bool m_eof { true };
};

// Creates a new database file from a schema script, replacing nothing: fails when the file exists. For the
// course build and tests only; the program itself never creates its database.
bool createDatabase(const std::string& path, std::string_view schemaScript, std::string* error = nullptr);

}  // namespace db
