/*
 * Wraps SQLite connections and forward-only result sets, and creates database files from a schema
 * script. Connection::open() accepts a file only after probe() has checked it. Statements from
 * callers then pass through prepare(), which takes a single statement and binds its values. A
 * Recordset stands on its first row once opened, moveNext() advances it, and the getters read the
 * current row by column name. The connection's mutex is held while statements are prepared and
 * stepped; a Recordset keeps only a weak reference, so it does not keep its connection alive.
 */
#include "Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace db {

namespace {

// A database file that SQLite waits on longer than this is treated as locked by another program.
constexpr int kBusyTimeoutMs = 2000;

// Callers that don't want the text pass null, as hasTable() does.
void setError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// With a connection, the text belongs to its most recent call, so fetch it before finalizing or
// closing anything. Without one, only the general text for the code is available.
std::string describe(sqlite3* db, int code)
{
    const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text ? text : sqlite3_errstr(code);
}

// Folds A to Z only; bytes outside ASCII must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Decides whether anything follows the first statement. For "SELECT 1; ;" the remainder is blank
// and passes; for "SELECT 1; SELECT 2" it is not. A comment after the semicolon counts as text
// too. Null counts as blank.
bool onlyBlanks(const char* text)
{
    for (; text && *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';')
            return false;
    }
    return true;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's values need not outlive the call.
// Lengths are passed explicitly, which keeps zero bytes inside text, and an empty string is bound
// as empty text rather than NULL.
int bindValue(sqlite3_stmt* stmt, int index, const Value& value)
{
    struct Binder {
        sqlite3_stmt* stmt;
        int index;
        int operator()(const Null&) const { return sqlite3_bind_null(stmt, index); }
        int operator()(std::int64_t v) const { return sqlite3_bind_int64(stmt, index, v); }
        int operator()(double v) const { return sqlite3_bind_double(stmt, index, v); }
        int operator()(const std::string& v) const
        {
            return sqlite3_bind_text64(stmt, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        int operator()(const Blob& v) const
        {
            // An empty vector has no data pointer, and a null pointer would bind NULL instead of zero bytes.
            if (v.empty())
                return sqlite3_bind_zeroblob(stmt, index, 0);
            return sqlite3_bind_blob64(stmt, index, v.data(), v.size(), SQLITE_TRANSIENT);
        }
    };
    return std::visit(Binder { stmt, index }, value);
}

// Prepares exactly one statement and binds its values; the caller owns the returned statement.
sqlite3_stmt* prepare(sqlite3* db, std::string_view sql, const std::vector<Value>& params, std::string* error)
{
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // The length is passed because a string_view need not end in a zero byte.
    int rc = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &stmt, &tail);
    // SQLite reports success with a null statement when the text holds only blanks or comments, so
    // that case is caught separately.
    if (rc != SQLITE_OK || !stmt) {
        setError(error, rc != SQLITE_OK ? describe(db, rc) : "empty statement");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // Only one statement per call: a value that slipped into the text must never run a second one.
    std::string rest(tail, sql.data() + sql.size() - tail);
    if (!onlyBlanks(rest.c_str())) {
        setError(error, "more than one statement");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // SQLite would treat an unbound parameter as NULL without complaint, so a mismatch is refused
    // before anything runs.
    if (sqlite3_bind_parameter_count(stmt) != int(params.size())) {
        setError(error, "statement expects " + std::to_string(sqlite3_bind_parameter_count(stmt)) +
                            " values, " + std::to_string(params.size()) + " given");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1: params[0] goes to index 1.
        rc = bindValue(stmt, int(i + 1), params[i]);
        if (rc != SQLITE_OK) {
            setError(error, describe(db, rc));
            sqlite3_finalize(stmt);
            return nullptr;
        }
    }
    return stmt;
}

// The file must be a database this program can record into: readable, writable, structurally sound and
// holding tables. A single missing table is tolerated; statements on it fail one by one.
bool probe(sqlite3* db, std::string* error)
{
    // Opening for read and write falls back to read-only when the file is write-protected, and
    // still reports success; this is where it shows.
    if (sqlite3_db_readonly(db, "main") == 1) {
        setError(error, "the database file is read-only");
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    // Opening does not yet read the file, so a file that is no database first fails here. The
    // argument 1 ends the check at the first problem; a sound file gives the single row "ok".
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        setError(error, describe(db, rc));
        sqlite3_finalize(stmt);
        return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // Copied because finalizing the statement frees the column text.
    std::string result = verdict ? verdict : "";
    sqlite3_finalize(stmt);
    if (result != "ok") {
        setError(error, "the database file is damaged: " + result);
        return false;
    }
    // A zero-length file is a valid empty database to SQLite and passes the check above; the table
    // count turns it away.
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    const bool hasTables = rc == SQLITE_ROW && sqlite3_column_int64(stmt, 0) > 0;
    if (rc != SQLITE_ROW)
        setError(error, describe(db, rc));
    else if (!hasTables)
        setError(error, "the file holds no tables");
    sqlite3_finalize(stmt);
    return hasTables;
}

}  // namespace

std::shared_ptr<Connection> Connection::open(const std::string& path, std::string* error)
{
    std::error_code ec;
    // With the error code overload, a missing path or a failed lookup gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(path, ec)) {
        setError(error, "no database file at " + path);
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        setError(error, describe(db, rc));
        // SQLite usually returns a handle even when opening fails, and it has to be closed, after
        // its message has been read.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Set before probe(), whose first read may already meet another program's lock.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!probe(db, error)) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Shared ownership is required: Recordset::open() takes a weak reference from the connection.
    return std::shared_ptr<Connection>(new Connection(db));
}

Connection::~Connection()
{
    close();
}

bool Connection::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_db != nullptr;
}

// May be called repeatedly, as closing a null handle does nothing. The null handle is also what
// the other methods test to report a closed connection.
void Connection::close()
{
    std::lock_guard lock(m_mutex);
    // close_v2 defers the release while a reader still holds a statement, so a reader left open is safe.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Connection::execute(std::string_view sql, const std::vector<Value>& params, std::string* error)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        setError(error, "the connection is closed");
        return false;
    }
    sqlite3_stmt* stmt = prepare(m_db, sql, params, error);
    if (!stmt)
        return false;
    // Starting from SQLITE_ROW makes the loop step at least once. Rows the statement returns are
    // discarded, and stepping goes on until it is done or fails.
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        setError(error, describe(m_db, rc));
    else
        m_nChanges = sqlite3_changes(m_db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Matches the name regardless of ASCII case and ignores views. A closed connection or a failed
// query also gives false.
bool Connection::hasTable(std::string_view table)
{
    std::lock_guard lock(m_mutex);
    if (!m_db)
        return false;
    sqlite3_stmt* stmt = prepare(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                                 { std::string(table) }, nullptr);
    const bool found = stmt && sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

Recordset::~Recordset()
{
    close();
}

bool Recordset::open(Connection& connection, std::string_view sql, const std::vector<Value>& params,
                     std::string* error)
{
    // Releases the previous result and sets m_eof, which is why a query without rows can return
    // true below while already standing at the end.
    close();
    std::lock_guard lock(connection.m_mutex);
    if (!connection.m_db) {
        setError(error, "the connection is closed");
        return false;
    }
    m_stmt = prepare(connection.m_db, sql, params, error);
    if (!m_stmt)
        return false;
    m_connection = connection.weak_from_this();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_eof = false;
        return true;
    }
    if (rc != SQLITE_DONE) {
        setError(error, describe(connection.m_db, rc));
        // close() takes no lock itself, so calling it with the mutex held is fine.
        close();
        return false;
    }
    return true;
}

// False means an error, not the end: stepping past the last row returns true and sets m_eof.
// Calling it again after that is an error.
bool Recordset::moveNext(std::string* error)
{
    if (m_eof || !m_stmt) {
        setError(error, "no current row");
        return false;
    }
    // This reference keeps the connection alive during the step. It is declared before the lock,
    // so the mutex is released before what may be the last reference goes.
    std::shared_ptr<Connection> connection = m_connection.lock();
    if (!connection) {
        setError(error, "the connection is closed");
        close();
        return false;
    }
    std::lock_guard lock(connection->m_mutex);
    // The connection object still exists but was closed; finalizing the statement lets SQLite
    // complete the release that close() deferred.
    if (!connection->m_db) {
        setError(error, "the connection is closed");
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_eof = true;
        return false;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    m_eof = true;
    if (rc == SQLITE_DONE)
        return true;
    setError(error, describe(connection->m_db, rc));
    return false;
}

void Recordset::close()
{
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_eof = true;
    m_connection.reset();
}

// Gives -1 for an unknown name and also when there is no current row, so the getters return their
// defaults instead of reading a finished statement. With duplicate names, as a join can produce,
// the first column wins.
int Recordset::columnIndex(std::string_view field) const
{
    if (!m_stmt || m_eof)
        return -1;
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(m_stmt, i);
        if (name && equalsIgnoringCase(name, field))
            return i;
    }
    return -1;
}

// An unknown field counts as null, the same as a stored NULL.
bool Recordset::isNull(std::string_view field) const
{
    const int index = columnIndex(field);
    return index < 0 || sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

// SQLite converts other types, so the text "12abc" reads as 12. NULL reads as 0; only isNull()
// tells the two apart.
std::int64_t Recordset::getInt(std::string_view field) const
{
    const int index = columnIndex(field);
    return index < 0 ? 0 : sqlite3_column_int64(m_stmt, index);
}

double Recordset::getDouble(std::string_view field) const
{
    const int index = columnIndex(field);
    return index < 0 ? 0.0 : sqlite3_column_double(m_stmt, index);
}

std::string Recordset::getText(std::string_view field) const
{
    const int index = columnIndex(field);
    if (index < 0)
        return {};
    // The text is fetched before its length, because fetching may convert the value and change its
    // byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(m_stmt, index))) : std::string();
}

Blob Recordset::getBlob(std::string_view field) const
{
    const int index = columnIndex(field);
    if (index < 0)
        return {};
    // SQLite returns a null pointer for a zero-length blob, so an empty blob and NULL both come
    // back empty.
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_stmt, index));
    return bytes ? Blob(bytes, bytes + sqlite3_column_bytes(m_stmt, index)) : Blob();
}

// Works on its own short-lived handle, and refuses an existing path so that no present file is
// altered.
bool createDatabase(const std::string& path, std::string_view schemaScript, std::string* error)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        setError(error, "the file exists already: " + path);
        return false;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // sqlite3_exec needs zero-terminated text, hence the copy. It runs the script's statements
        // in order and stops at the first failure.
        const std::string script(schemaScript);
        char* message = nullptr;
        rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            setError(error, message ? message : describe(db, rc));
            // SQLite allocated the message, so it is freed here, once setError() has taken its
            // copy.
            sqlite3_free(message);
        }
    } else {
        setError(error, describe(db, rc));
    }
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

}  // namespace db
