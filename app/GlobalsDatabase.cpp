// The record database: one connection from start-up to shut-down, or none when the file cannot be opened,
// in which case the study records go to the text files instead.
#include "Globals.h"

#include "Paths.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::string databasePath()
{
    return Globals::DataFilePath("oprecord.mdb");
}

std::string templatePath()
{
    return Globals::AppFilePath("dat/tmdb/0001.dat");
}

// The first start copies the empty template; an existing database, whatever it holds, is never replaced.
// The copy takes the database's name only once it is whole on the disk, so a start killed half-way leaves
// no cut database behind to be kept for ever.
void copyTemplateWhenMissing()
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(databasePath(), ec)))
        return;
    if (!paths::copyFileNoOverwrite(templatePath(), databasePath()))
        return;  // a missing template shows up as a failed open
    // A template installed read-only would otherwise give a database nothing can be recorded in.
    fs::permissions(databasePath(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
}

}  // namespace

void Globals::OpenConnection()
{
    copyTemplateWhenMissing();
    g_pConnection = db::Connection::open(databasePath());
    if (!g_pConnection)
        WriteLog("打开题库oprecord.mdb失败");
}

void Globals::CloseConnection()
{
    // The pointer stays set: later statements find a closed connection and fail quietly.
    if (g_pConnection)
        g_pConnection->close();
}

bool Globals::ExecSql(const char* sql, const std::vector<db::Value>& params)
{
    if (!g_pConnection || !sql)
        return false;
    std::string error;
    if (g_pConnection->execute(sql, params, &error))
        return true;
    WriteLog(("执行SQL失败: " + error + " [" + sql + "]").c_str());
    return false;
}
