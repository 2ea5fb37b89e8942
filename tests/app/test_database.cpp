/*
 * Exercises the program's record database on real SQLite files in a temporary folder. The fixture
 * builds a template from the schema script and points the global application path and session id
 * at that folder. A test then calls OpenConnection, which copies the template when no database
 * exists, and writes through ExecSql or the window token functions of InstanceRecord. Results are
 * checked on a separate connection, in the raw file bytes or in the trace file. The connection,
 * path and session id are process-wide globals, so the fixture has to put them back and close the
 * connection before the folder goes.
 */
#include "Gbk.h"
#include "Globals.h"
#include "InstanceRecord.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the comparison of database files and the search
// for a "\r\n" line both need. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The script comes from the source tree through a macro the build must define, so the result does
// not depend on the working directory.
std::string schemaScript()
{
    return readFile(fs::path(PELORIN_SOURCE_DIR) / "resources" / "schema.sql");
}

// A temporary application folder with its content folder and the template database, as the course build
// lays them out; the globals point at it for the length of one test.
class RecordDatabaseTest : public ::testing::Test {
protected:
    // Only the template is created here, not the database itself, so a test starts in the state of
    // a first start unless it adds a database of its own.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_app = m_dir.path().toStdString();
        // The old globals have to be saved before the next lines overwrite them; TearDown writes
        // them back.
        m_savedAppPath = g_strAppPath;
        m_savedSession = g_strSessionID;
        g_strAppPath = m_app;
        // This id is also the trace file's name: traceLog() spells out the same text, so the two
        // must change together.
        g_strSessionID = "vyq20240102-030405";
        fs::create_directories(fs::path(m_app) / "pf_blue");
        fs::create_directories(fs::path(m_app) / "dat" / "tmdb");
        std::string error;
        ASSERT_TRUE(db::createDatabase(templatePath(), schemaScript(), &error)) << error;
    }
    // Runs before m_dir is destroyed, so the database file is closed before its folder is deleted.
    // The pointer may be null here, and a test may already have closed the connection, so close()
    // has to bear a second call.
    void TearDown() override
    {
        if (g_pConnection)
            g_pConnection->close();
        g_pConnection.reset();
        g_strAppPath = m_savedAppPath;
        g_strSessionID = m_savedSession;
    }
    std::string templatePath() const { return m_app + "/dat/tmdb/0001.dat"; }
    // Despite its extension this is an SQLite file: it starts as a byte-for-byte copy of the
    // template, and the tests query sqlite_master in it.
    std::string databasePath() const { return m_app + "/oprecord.mdb"; }
    std::string traceLog() const { return readFile(fs::path(m_app) / "pf_blue" / "vyq20240102-030405.txt"); }

    // Reads one integer with a fresh connection, so nothing of the program's connection hides a lost write.
    std::int64_t countRows(const std::string& sql, const std::vector<db::Value>& params = {})
    {
        // The statement must name its result column n. A failed open or query returns -1, which no
        // count can equal, so a test that expects 0 rows still fails when the file or table cannot
        // be read.
        auto connection = db::Connection::open(databasePath());
        db::Recordset rows;
        if (!connection || !rows.open(*connection, sql, params))
            return -1;
        return rows.getInt("n");
    }

    // Owns the folder on disk and deletes it with its content when the fixture object is
    // destroyed, after TearDown.
    QTemporaryDir m_dir;
    std::string m_app;
    std::string m_savedAppPath;
    std::string m_savedSession;
};

// The trace is compared as raw bytes, so the expected text is converted from the UTF-8 of this
// source to GBK and ends in "\r\n".
const std::string kOpenFailedLine = gbk::fromUtf8("打开题库oprecord.mdb失败") + "\r\n";

TEST_F(RecordDatabaseTest, FirstStartCopiesTheTemplateAndRecordsIntoTheCopy)
{
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    // This comparison has to come before the first insert, which changes the copy and makes the
    // two files differ.
    EXPECT_EQ(readFile(databasePath()), readFile(templatePath()));
    Globals::ExecSql("insert into tb_op_login (f_sessionid,f_kmid,f_userid,f_start,f_end,f_jifen) values(?,?,?,?,?,?)",
                     { g_strSessionID, std::int64_t(32), std::string("default"),
                       std::string("2024-01-02 03:04:05"), std::string("2024-01-02 04:09:14"), std::int64_t(1) });
    EXPECT_EQ(countRows("select count(*) as n from tb_op_login"), 1);
    // Counts the schema's entries in the copy, not only its tables. A change to the schema script
    // that adds or removes an entry needs a new number here.
    EXPECT_EQ(countRows("select count(*) as n from sqlite_master"), 13);
    EXPECT_EQ(traceLog().find(kOpenFailedLine), std::string::npos);
    // The copy was made under a temporary name and renamed: nothing of it is left beside the database.
    for (const auto& entry : fs::directory_iterator(m_app))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(RecordDatabaseTest, AReadOnlyTemplateGivesADatabaseThatTakesRecords)
{
    // Replacing the permissions takes away the write bits. The delete below finds no rows but
    // still needs write access, so its success shows that the copy did not keep the template's
    // read-only state.
    fs::permissions(templatePath(), fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    EXPECT_TRUE(Globals::ExecSql("delete from tb_rawdata"));
}

TEST_F(RecordDatabaseTest, AnExistingDatabaseIsNeverReplacedByTheTemplate)
{
    // Both files differ from the template, so a replacement would show in their bytes. The empty
    // file must be refused, while a valid database opens even though it lacks most of the tables.
    struct Case {
        const char* name;
        std::string schema;  // empty: an empty file
        bool opens;
    } cases[] = {
        {"empty file", "", false},
        {"another version with one table", "CREATE TABLE tb_op_login (f_sessionid TEXT, f_start TEXT);", true},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left; in the first pass there is nothing to remove, which
        // is not an error.
        fs::remove(databasePath());
        // The temporary stream creates a file of zero bytes and closes it at once.
        if (c.schema.empty())
            std::ofstream(databasePath(), std::ios::binary);
        else
            ASSERT_TRUE(db::createDatabase(databasePath(), c.schema)) << c.name;
        // The bytes are taken before opening and compared only after closing, so a change made at
        // any point between the two is seen.
        const std::string before = readFile(databasePath());

        Globals::OpenConnection();
        EXPECT_EQ(bool(g_pConnection), c.opens) << c.name;
        // In the empty-file case the pointer is null at this call, so CloseConnection has to
        // accept that.
        Globals::CloseConnection();
        g_pConnection.reset();
        EXPECT_EQ(readFile(databasePath()), before) << c.name;
    }
    // The trace file gathers the lines of both cases, so one check after the loop is enough to
    // find the refusal.
    EXPECT_NE(traceLog().find(kOpenFailedLine), std::string::npos);
}

TEST_F(RecordDatabaseTest, WithoutTemplateOrDatabaseTheRunHasNoConnectionAndATraceLine)
{
    // With the template gone and no database made yet, OpenConnection has nothing to open and
    // nothing to copy.
    fs::remove(templatePath());
    Globals::OpenConnection();
    EXPECT_FALSE(g_pConnection);
    EXPECT_FALSE(fs::exists(databasePath()));
    const std::string log = traceLog();
    // Guards the subtraction below: with a shorter log the unsigned difference would wrap round
    // and substr would throw instead of giving a readable failure. The failure line must be the
    // last thing in the log.
    ASSERT_GE(log.size(), kOpenFailedLine.size());
    EXPECT_EQ(log.substr(log.size() - kOpenFailedLine.size()), kOpenFailedLine);
    Globals::ExecSql("delete from tb_rawdata");  // nothing to run it on, nothing happens
    EXPECT_FALSE(InstanceRecord::readStoredWindowToken());
}

TEST_F(RecordDatabaseTest, AMissingTableOnlyFailsTheStatementsOnIt)
{
    // The table is dropped from the template before the first start, so the copy made by
    // OpenConnection already lacks it.
    ASSERT_TRUE(db::Connection::open(templatePath())->execute("drop table tb_st_video"));
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    // The learner sees nothing; the trace file names the failed statement.
    EXPECT_FALSE(Globals::ExecSql("insert into tb_st_video(f_userid,f_filename) values (?,?)",
                                  { std::string("default"), std::string("a.wmv") }));
    EXPECT_NE(traceLog().find("insert into tb_st_video"), std::string::npos);
    // A statement on another table must still succeed over the same connection after the failure.
    // The count below then finds exactly this row by its id and status.
    EXPECT_TRUE(Globals::ExecSql("insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values(?,?,?,?,?,?)",
                                 { std::string("default"), std::int64_t(32), std::int64_t(1), std::int64_t(1),
                                   std::int64_t(3001), std::int64_t(2) }));
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tm where f_id = ? and f_status = ?",
                        { std::int64_t(3001), std::int64_t(2) }),
              1);
}

TEST_F(RecordDatabaseTest, AFileNameWithASingleQuoteIsStored)
{
    Globals::OpenConnection();
    // The name holds two quotes. It travels as a bound value; pasted into the SQL text, the first
    // quote would end the literal after the O.
    const std::string name = "O'Neil's lesson.wmv";
    Globals::ExecSql("delete from  tb_st_video where f_filename =?", { name });
    Globals::ExecSql("insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,f_timeused,"
                     "f_startpos,f_endpos,f_status) values (?,?,?,?,?,?,?,?,?,?)",
                     { std::string("default"), std::int64_t(32), std::int64_t(1), std::int64_t(2), name,
                       std::int64_t(1700000000), std::int64_t(60), std::int64_t(0), std::int64_t(100),
                       std::int64_t(1) });
    EXPECT_EQ(countRows("select count(*) as n from tb_st_video where f_filename = ?", { name }), 1);
}

TEST_F(RecordDatabaseTest, StatementsAfterCloseDoNothing)
{
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    Globals::CloseConnection();
    // A non-null pointer therefore does not mean an open connection, and the calls below go
    // through that pointer on purpose.
    EXPECT_TRUE(g_pConnection);  // the pointer keeps its value; users test only the pointer
    Globals::ExecSql("insert into tb_localversion(f_filename,f_path,f_version) values(?,?,?)",
                     { std::string("autoupdate.exe"), std::string(), std::int64_t(20240101) });
    // A second close in a row must be harmless.
    Globals::CloseConnection();
    InstanceRecord::storeWindowToken(1234);
    EXPECT_FALSE(InstanceRecord::readStoredWindowToken());
    // Reads the file through a new connection. The result has to be 0 and not -1, which also shows
    // that the database is still readable after the calls on the closed connection.
    EXPECT_EQ(countRows("select count(*) as n from tb_localversion"), 0);
    EXPECT_EQ(countRows("select count(*) as n from tb_rawdata"), 0);
}

// Copies the integer in the machine's own byte order, so on a little-endian machine 4321 (hex
// 10E1) becomes the bytes E1 10 00 00.
db::Blob bytesOf(std::int32_t value)
{
    db::Blob bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Pins how the reader picks a token: values that are not four bytes long are skipped, the last
// four-byte one wins, and only then is 0 taken as no token. With 7 followed by 0 the 0 replaces
// the 7, so the answer is empty; a test for 0 inside the scan would wrongly return 7.
TEST_F(RecordDatabaseTest, OnlyAFourByteNonZeroValueInRowZeroIsAWindowToken)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, db::Value>> rows;  // f_id, f_data
        std::optional<std::int32_t> token;
    } cases[] = {
        {"no row", {}, std::nullopt},
        {"four bytes", {{0, bytesOf(4321)}}, 4321},
        {"three bytes", {{0, db::Blob {1, 2, 3}}}, std::nullopt},
        {"eight bytes", {{0, db::Blob(8, 1)}}, std::nullopt},
        {"zero bytes", {{0, db::Blob {}}}, std::nullopt},
        {"null", {{0, db::Null {}}}, std::nullopt},
        {"the value 0", {{0, bytesOf(0)}}, std::nullopt},
        {"another row number", {{1, bytesOf(4321)}}, std::nullopt},
        {"a later value of another length is ignored", {{0, bytesOf(7)}, {0, db::Blob(5, 1)}}, 7},
        {"the last four-byte value counts", {{0, bytesOf(7)}, {0, bytesOf(9)}}, 9},
        {"a last value of 0 counts too", {{0, bytesOf(7)}, {0, bytesOf(0)}}, std::nullopt},
    };
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    for (const Case& c : cases) {
        Globals::ExecSql("delete from tb_rawdata");
        // Rows go in one at a time in the listed order, because that order decides which value is
        // the last.
        for (const auto& [id, data] : c.rows)
            Globals::ExecSql("insert into tb_rawdata (f_id, f_data) values (?, ?)", { id, data });
        // An unusable value counts as no token, not as a database error, so the callback must stay
        // silent in all these cases.
        int errors = 0;
        EXPECT_EQ(InstanceRecord::readStoredWindowToken([&](const std::string&) { ++errors; }), c.token) << c.name;
        EXPECT_EQ(errors, 0) << c.name;
    }
}

TEST_F(RecordDatabaseTest, StoringATokenReplacesRowZeroAndClearingRemovesIt)
{
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    // A row with another number is planted first, to show that storing and clearing touch row 0
    // only.
    Globals::ExecSql("insert into tb_rawdata (f_id, f_data) values (1, ?)", { db::Blob {9} });
    std::vector<std::string> errors;
    auto onError = [&](const std::string& message) { errors.push_back(message); };
    InstanceRecord::storeWindowToken(111, onError);
    // The second store must replace the first and not add a row, hence the count of 1 below. The
    // negative value shows that the sign survives the trip through four bytes.
    InstanceRecord::storeWindowToken(-222, onError);
    EXPECT_EQ(InstanceRecord::readStoredWindowToken(onError), -222);
    EXPECT_EQ(countRows("select count(*) as n from tb_rawdata where f_id = 0"), 1);
    InstanceRecord::clearWindowToken();
    EXPECT_EQ(InstanceRecord::readStoredWindowToken(onError), std::nullopt);
    EXPECT_EQ(countRows("select count(*) as n from tb_rawdata"), 1);  // other rows are not ours to touch
    EXPECT_TRUE(errors.empty());
}

TEST_F(RecordDatabaseTest, TokenErrorsAreReportedWithTheDatabaseText)
{
    ASSERT_TRUE(db::Connection::open(templatePath())->execute("drop table tb_rawdata"));
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    std::vector<std::string> errors;
    auto onError = [&](const std::string& message) { errors.push_back(message); };
    EXPECT_EQ(InstanceRecord::readStoredWindowToken(onError), std::nullopt);
    InstanceRecord::storeWindowToken(5, onError);
    InstanceRecord::clearWindowToken();  // silent
    // One message from the read and one from the store; the clear takes no callback and adds none.
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& message : errors)
        EXPECT_NE(message.find("tb_rawdata"), std::string::npos) << message;
}

// Every statement the program runs, in the form it runs it here, is accepted by the template; the date
// differences give days as the statistics pages expect.
TEST_F(RecordDatabaseTest, TheTemplateTakesEveryStatementOfTheProgram)
{
    const db::Value text = std::string("t"), number = std::int64_t(1);
    // The number beside a statement is its count of question marks and must be kept in step with
    // the text, because the loop below binds that many values.
    const std::vector<std::pair<const char*, int>> writes = {
        {"insert into tb_op_login (f_sessionid,f_kmid,f_userid,f_start,f_end,f_jifen) values(?,?,?,?,?,?)", 6},
        {"insert into tb_op_video (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_filename,f_startpos,f_endpos,"
         "f_start,f_end,f_jifen,f_result,f_desc) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)", 14},
        {"insert into tb_op_tm (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,f_end,f_jifen,f_result) "
         "values(?,?,?,?,?,?,?,?,?,?,?)", 11},
        {"insert into tb_op_tm_detail(f_userid,f_sessionid,f_opid,f_id,f_fmindex,f_method) values(?,?,?,?,?,?)", 6},
        {"insert into tb_op_test (f_sessionid,f_opid,f_kmid,f_userid,f_id,f_start,f_end,f_score,f_jifen) "
         "values(?,?,?,?,?,?,?,?,?)", 9},
        {"insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values(?,?,?,?,?,?)", 6},
        {"update tb_st_tm set f_status = ? where f_kmid = ? and f_id = ? and f_userid = ?", 4},
        {"insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values (?,?,?,?,?)", 5},
        {"insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values (?,?,?,?,?,?)", 6},
        {"delete from  tb_st_video where f_filename =?", 1},
        {"insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,f_timeused,f_startpos,"
         "f_endpos,f_status) values (?,?,?,?,?,?,?,?,?,?)", 10},
        {"insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values (?,?,?,?,?)", 5},
        {"insert into tb_randomtest(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (?,?,?,?,1)", 4},
        {"delete from tb_localversion where f_filename = ?", 1},
        {"insert into tb_localversion(f_filename,f_path,f_version) values(?,?,?)", 3},
        {"insert into tb_rawdata (f_id, f_data) values (?, ?)", 2},
        {"delete from tb_rawdata where f_id = 0", 0},
    };
    const char* reads[] = {
        "SELECT * FROM tb_rawdata where f_id = 0 ORDER BY rowid",
        "SELECT * FROM tb_st_tm ORDER BY rowid",
        "SELECT * FROM tb_st_test ORDER BY rowid",
        "SELECT * FROM tb_st_video ORDER BY rowid",
        "SELECT * FROM tb_testerror ORDER BY rowid",
        "SELECT f_fmindex,f_method FROM tb_st_tmmethod where f_id = 1 ORDER BY rowid",
        "select * from tb_op_login order by f_start",
        "select * from tb_op_video where f_sessionid ='t' order by f_start",
        "select * from tb_op_tm where f_sessionid ='t' and f_opid like 'op%' order by f_start",
        "select * from tb_op_test where f_sessionid ='t' order by f_start",
        "select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_video group by f_zjid",
        ("select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_tm where f_opid like 'op%' "
         "group by f_zjid"),
        "select f_id, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_test group by f_id",
    };
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    for (const auto& [sql, count] : writes) {
        std::vector<db::Value> params;
        // Values alternate, starting with text: a count of 3 binds "t", 1, "t". Only acceptance of
        // the statement is tested, not whether the values make sense for the columns.
        for (int i = 0; i < count; ++i)
            params.push_back(i % 2 ? number : text);
        std::string error;
        // Goes to the connection directly instead of through ExecSql, to get the error text for
        // the failure message.
        EXPECT_TRUE(g_pConnection->execute(sql, params, &error)) << sql << ": " << error;
    }
    // Runs after the writes, so the queries meet the rows just inserted. Their dates are the text
    // "t" or a number, which may give useless sums but must not give an error.
    for (const char* sql : reads) {
        db::Recordset rows;
        std::string error;
        EXPECT_TRUE(rows.open(*g_pConnection, sql, {}, &error)) << sql << ": " << error;
    }

    // Two runs: 1 h 5 min 9 s and 30 s long, first and last start 25 hours apart.
    Globals::ExecSql("delete from tb_op_login");
    for (auto [start, end] : { std::pair { "2024-01-01 08:00:00", "2024-01-01 09:05:09" },
                               std::pair { "2024-01-02 09:00:00", "2024-01-02 09:00:30" } })
        Globals::ExecSql("insert into tb_op_login (f_sessionid,f_start,f_end) values ('s',?,?)",
                         { std::string(start), std::string(end) });
    db::Recordset summary;
    ASSERT_TRUE(summary.open(*g_pConnection,
                             "select count(*) as total, sum(julianday(f_end) - julianday(f_start)) as diff, "
                             "julianday(max(f_start)) - julianday(min(f_start)) as span from tb_op_login"));
    EXPECT_EQ(summary.getInt("total"), 2);
    // julianday counts in days, so the sum times 86400 is seconds: 3600 + 300 + 9 = 3909 for the
    // first run and 30 for the second. The tolerance takes up floating-point rounding.
    EXPECT_NEAR(summary.getDouble("diff") * 86400, 3909 + 30, 0.01);
    // From 08:00 on the first day to 09:00 on the next is 25 hours; the ends of the runs play no
    // part in the span.
    EXPECT_NEAR(summary.getDouble("span") * 24, 25, 1e-6);
}

}  // namespace
