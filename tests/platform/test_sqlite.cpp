/*
 * Exercises the SQLite wrapper on real database files: which files Connection::open accepts, how
 * values pass through bound parameters into a Recordset and back, and what a closed connection
 * refuses. Each test gets its own folder holding template.db, built from the program's schema.sql,
 * so tests may damage, lock or fill it freely. Failures are expected to come back as a false or
 * null result, mostly together with a reason in the error string.
 */
#include "Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads in binary so that database files come through byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the file again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SqliteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string schema = readText(fs::path(PELORIN_SOURCE_DIR) / "resources" / "schema.sql");
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on
        // template.db being there.
        ASSERT_TRUE(db::createDatabase(path("template.db"), schema, &error)) << error;
    }
    void TearDown() override
    {
        // A test may leave the folder read-only; the folder's removal needs it writable again.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    }
    std::string path(const char* name) const { return (m_dir / name).string(); }
    std::shared_ptr<db::Connection> openTemplate()
    {
        std::string error;
        auto connection = db::Connection::open(path("template.db"), &error);
        // An ASSERT cannot be used in a function that returns a value, so a failure does not stop
        // the test here. Callers must check the pointer before they use it.
        EXPECT_TRUE(connection) << error;
        return connection;
    }

    // The folder must be declared before m_dir, which is initialised from its path.
    testsupport::TempFolder m_folder { "pelorin-sqlite" };
    fs::path m_dir { m_folder.path() };
};

TEST_F(SqliteTest, OpenRefusesFilesThatAreNoRecordDatabase)
{
    // The bytes of a good database serve as raw material for the broken ones. The first 100 bytes
    // are SQLite's file header, so the "header only" file looks right at its start and has nothing
    // behind it.
    const std::string valid = readText(path("template.db"));
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
    } cases[] = {
        {"missing file", [](const std::string&) {}},
        {"empty file (SQLite would take it as an empty database)", [](const std::string& f) { writeBytes(f, ""); }},
        {"text file", [](const std::string& f) { writeBytes(f, std::string(4096, 'x')); }},
        {"header only", [&](const std::string& f) { writeBytes(f, valid.substr(0, 100)); }},
        {"truncated after the first page", [&](const std::string& f) { writeBytes(f, valid.substr(0, 4096)); }},
        {"damaged pages", [&](const std::string& f) {
             std::string bytes = valid;
             // The first 4096 bytes stay intact, so the header is still valid and the damage must
             // be found in the pages after it.
             for (std::size_t i = 4096; i < bytes.size(); i += 7)
                 bytes[i] = char(0xA5);
             writeBytes(f, bytes);
         }},
        {"database without tables", [](const std::string& f) { ASSERT_TRUE(db::createDatabase(f, "")); }},
        {"folder", [](const std::string& f) { fs::create_directory(f); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own file name, case1, case2 and so on, so none finds what another
        // left.
        const std::string file = path(("case" + std::to_string(++n)).c_str());
        c.make(file);
        std::string error;
        EXPECT_EQ(db::Connection::open(file, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Opening never creates or changes the file.
        EXPECT_EQ(fs::exists(file), std::string(c.name) != "missing file") << c.name;
    }
}

TEST_F(SqliteTest, OpenRefusesADatabaseLockedByAnotherProgram)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("template.db").c_str(), &other), SQLITE_OK);
    // The transaction is left open on purpose: its exclusive lock lasts until the COMMIT below. A
    // second connection in this process plays the other program.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO tb_rawdata VALUES (1, NULL);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    std::string error;
    EXPECT_EQ(db::Connection::open(path("template.db"), &error), nullptr);
    EXPECT_FALSE(error.empty());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same file opens once the lock is gone, so the lock was the reason for the refusal.
    EXPECT_NE(db::Connection::open(path("template.db")), nullptr);
}

TEST_F(SqliteTest, OpenRefusesAReadOnlyDatabase)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the super-user";
    // With replace, reading by the owner is the only permission left.
    fs::permissions(path("template.db"), fs::perms::owner_read, fs::perm_options::replace);
    std::string error;
    EXPECT_EQ(db::Connection::open(path("template.db"), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(SqliteTest, ValuesRoundTripThroughBoundParameters)
{
    auto connection = openTemplate();
    ASSERT_TRUE(connection);
    // Zero bytes at both ends show that the length travels with the data and that nothing stops at
    // a NUL.
    const db::Blob bytes { 0, 1, 0xFF, 0 };
    std::string error;
    // The file name holds an apostrophe, which would end a quoted literal if the value were put
    // into the SQL text; as a bound parameter it needs no escaping. The number is the lowest a
    // 32-bit integer can hold.
    ASSERT_TRUE(connection->execute("insert into tb_op_video (f_userid, f_filename, f_kmid, f_desc) values (?, ?, ?, ?)",
                                    { std::string("default"), std::string("第1课 it's.wmv"),
                                      std::int64_t(-2147483648LL), db::Null {} }, &error)) << error;
    ASSERT_TRUE(connection->execute("insert into tb_rawdata (f_id, f_data) values (?, ?)",
                                    { std::int64_t(7), bytes }, &error)) << error;
    ASSERT_TRUE(connection->execute("insert into tb_rawdata (f_id, f_data) values (?, ?)",
                                    { std::int64_t(8), db::Blob {} }, &error)) << error;

    db::Recordset video;
    ASSERT_TRUE(video.open(*connection, "select * from tb_op_video", {}, &error)) << error;
    ASSERT_FALSE(video.isEOF());
    EXPECT_EQ(video.getText("F_FILENAME"), "第1课 it's.wmv");  // column names are case-insensitive
    EXPECT_EQ(video.getInt("f_kmid"), -2147483648LL);
    EXPECT_TRUE(video.isNull("f_desc"));
    EXPECT_EQ(video.getText("f_desc"), "");
    // The insert gave f_zjid no value; it reads as 0, just as the null text above reads as empty.
    EXPECT_EQ(video.getInt("f_zjid"), 0);
    // An unknown column reads as null instead of failing, so a misspelt name goes unnoticed by the
    // caller.
    EXPECT_TRUE(video.isNull("no_such_field"));
    // Stepping past the last row succeeds and sets isEOF; only a further step from there fails.
    EXPECT_TRUE(video.moveNext(&error));
    EXPECT_TRUE(video.isEOF());
    EXPECT_FALSE(video.moveNext(&error));

    db::Recordset raw;
    ASSERT_TRUE(raw.open(*connection, "select f_data from tb_rawdata where f_id > ? order by f_id",
                         { std::int64_t(0) }, &error)) << error;
    // A successful open already stands on the first row, so no moveNext comes before this read.
    EXPECT_EQ(raw.getBlob("f_data"), bytes);
    ASSERT_TRUE(raw.moveNext());
    EXPECT_FALSE(raw.isNull("f_data"));  // zero bytes are a value, not a null
    EXPECT_TRUE(raw.getBlob("f_data").empty());
}

TEST_F(SqliteTest, MalformedStatementsFailWithAReason)
{
    auto connection = openTemplate();
    ASSERT_TRUE(connection);
    // The number of values must match the number of placeholders exactly, and the text must hold
    // exactly one statement.
    struct Case {
        const char* name;
        const char* sql;
        std::vector<db::Value> params;
    } cases[] = {
        {"syntax error", "insert into tb_rawdata values (", {}},
        {"unknown table", "delete from tb_nothing", {}},
        {"unknown column", "update tb_rawdata set f_nothing = 1", {}},
        {"too few values", "insert into tb_rawdata (f_id, f_data) values (?, ?)", { std::int64_t(1) }},
        {"too many values", "delete from tb_rawdata", { std::int64_t(1) }},
        {"a second statement", "delete from tb_rawdata; drop table tb_st_tm", {}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(connection->execute(c.sql, c.params, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // The table named in the refused second statement is still there, so its drop was not run.
    EXPECT_TRUE(connection->hasTable("tb_st_tm"));
    EXPECT_TRUE(connection->hasTable("TB_ST_TM"));
    EXPECT_FALSE(connection->hasTable("tb_nothing"));
}

TEST_F(SqliteTest, AClosedConnectionRefusesEveryOperation)
{
    auto connection = openTemplate();
    ASSERT_TRUE(connection);
    std::string error;
    for (int id = 1; id <= 3; ++id)
        ASSERT_TRUE(connection->execute("insert into tb_rawdata (f_id) values (?)", { std::int64_t(id) }));
    db::Recordset before;
    // The reader stands on the first of three rows when the connection closes, so it still has
    // rows to step to.
    ASSERT_TRUE(before.open(*connection, "select f_id from tb_rawdata order by f_id"));
    EXPECT_EQ(before.getInt("f_id"), 1);

    connection->close();
    EXPECT_FALSE(connection->isOpen());
    EXPECT_FALSE(connection->execute("delete from tb_rawdata", {}, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(before.moveNext(&error));  // a reader left open does not step on a closed file
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(before.isEOF());
    db::Recordset after;
    EXPECT_FALSE(after.open(*connection, "select * from tb_rawdata"));
    EXPECT_FALSE(connection->hasTable("tb_rawdata"));
    connection->close();  // twice is harmless

    auto reopened = openTemplate();
    ASSERT_TRUE(reopened);
    db::Recordset count;
    // The count needs the alias n because fields are read by name. Three rows show that the delete
    // refused after closing removed nothing.
    ASSERT_TRUE(count.open(*reopened, "select count(*) as n from tb_rawdata"));
    EXPECT_EQ(count.getInt("n"), 3);
}

TEST_F(SqliteTest, CreateDatabaseNeverWritesIntoAnExistingFile)
{
    // Even an empty file counts as existing: creation must fail and leave its size at 0.
    writeBytes(path("existing"), "");
    std::string error;
    EXPECT_FALSE(db::createDatabase(path("existing"), "CREATE TABLE t (a);", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fs::file_size(path("existing")), 0u);
    EXPECT_FALSE(db::createDatabase(path("bad"), "CREATE TABLE (", &error));
}

}  // namespace
