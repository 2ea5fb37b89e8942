#pragma once
// A temporary application folder with the catalogue folder and the content folder: g_strAppPath points at
// it, the catalogue and the record database are built in code or copied from the course the build makes,
// and everything is undone afterwards.
#include "Database.h"
#include "Gbk.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "support/TempFolder.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>

namespace testsupport {

class CourseFolder {
public:
    explicit CourseFolder(const std::string& prefix = "pelorin-course") : m_folder(prefix), m_root(m_folder.path())
    {
        std::filesystem::create_directories(m_root / "dat" / "tmdb");
        std::filesystem::create_directories(m_root / "pf_blue");
        m_savedAppPath = g_strAppPath;
        g_strAppPath = m_root.string();
    }
    ~CourseFolder()
    {
        FreeCatalogue();
        g_pConnection.reset();
        g_strAppPath = m_savedAppPath;
    }
    CourseFolder(const CourseFolder&) = delete;
    CourseFolder& operator=(const CourseFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path content(const std::string& name) const { return m_root / "pf_blue" / name; }

    // Copies file or folder `relative` of the course the build makes to the same place here, making the
    // folders on the way.
    void copyFromBuild(const std::string& relative) const
    {
        std::filesystem::create_directories((m_root / relative).parent_path());
        std::filesystem::copy(std::filesystem::path(PELORIN_BUILD_DIR) / relative, m_root / relative,
                              std::filesystem::copy_options::recursive);
    }

    static void writeBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string readBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // UTF-8 lines written as GBK with CR LF, as the course ships them.
    static void writeGbkLines(const std::filesystem::path& path, std::initializer_list<std::string> lines)
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += gbk::fromUtf8(line) + "\r\n";
        writeBytes(path, bytes);
    }

    void writeCatalogue(std::initializer_list<std::string> lines) const
    {
        writeGbkLines(m_root / "dat" / "tmdb" / "0000.dat", lines);
    }

    void loadCatalogue(std::initializer_list<std::string> lines) const
    {
        writeCatalogue(lines);
        Globals::LoadKMFromXML();
    }

    // How many lessons the course's catalogue sources list: the films a built course holds.
    static std::size_t lessonsOfTheSources()
    {
        std::size_t lessons = 0;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PELORIN_SOURCE_DIR) / "content" / "catalogue")) {
            std::istringstream lines(readBytes(entry.path()));
            for (std::string line; std::getline(lines, line);)
                lessons += line.starts_with("<type:video>") ? 1 : 0;
        }
        return lessons;
    }

    // A record database with the shipped schema, opened as the program opens it.
    void openDatabase() const
    {
        const std::string path = (m_root / "oprecord.mdb").string();
        sqlite3* raw = nullptr;
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::string schema = readBytes(std::filesystem::path(PELORIN_SOURCE_DIR) / "resources" / "schema.sql");
        sqlite3_exec(raw, schema.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        g_pConnection = db::Connection::open(path);
    }

    // Runs a statement directly, to set up or inspect the tables.
    static void exec(const std::string& sql) { g_pConnection->execute(sql); }

    static std::int64_t queryInt(const std::string& sql)
    {
        db::Recordset rows;
        if (!rows.open(*g_pConnection, sql) || rows.isEOF())
            return -999;
        return rows.getInt("v");
    }

    static std::string queryText(const std::string& sql)
    {
        db::Recordset rows;
        if (!rows.open(*g_pConnection, sql) || rows.isEOF())
            return "(no row)";
        return rows.getText("v");
    }

private:
    TempFolder m_folder;
    std::filesystem::path m_root;
    std::string m_savedAppPath;
};

}  // namespace testsupport
