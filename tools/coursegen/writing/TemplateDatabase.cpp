// The empty record database that the program copies to oprecord.mdb on its first start.
#include "CourseStep.h"
#include "Database.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The schema lives beside the content sources: <source root>/resources/schema.sql.
fs::path schemaPath(const coursegen::Options& options)
{
    const fs::path content = (options.content / "").parent_path();  // drops a trailing separator
    return content.parent_path() / "resources" / "schema.sql";
}

bool readFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool buildTemplateDatabase(const coursegen::Options& options, std::string& error)
{
    std::string schema;
    const fs::path schemaFile = schemaPath(options);
    if (!readFile(schemaFile, schema)) {
        error = "cannot read " + schemaFile.string();
        return false;
    }
    const fs::path target = options.out / "dat" / "tmdb" / "0001.dat";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // Always from scratch: a template left from an older schema must not survive a rebuild.
    fs::remove(target, ec);
    if (ec) {
        error = "cannot remove " + target.string() + ": " + ec.message();
        return false;
    }
    return db::createDatabase(target.string(), schema, &error);
}

COURSEGEN_STEP(20, "template database", buildTemplateDatabase);

}  // namespace
