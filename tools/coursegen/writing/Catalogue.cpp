// Course catalogue step: content/catalogue/*.txt (UTF-8, the catalogue's own line format, '#' comments and
// blank lines allowed, files taken in name order) becomes dat/tmdb/0000.dat, GBK with CR LF, as the
// program reads it. A question whose source states its requirement shows that requirement as its
// description (the last field of its line), and a lesson the course build plans is as long as its plan
// times it (Lessons.h). The content folder the program writes into is created here too.
#include "CourseStep.h"

#include "Gbk.h"
#include "Labels.h"
#include "Lessons.h"
#include "Paths.h"
#include "TaggedFields.h"
#include "QuestionSource.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The reader takes at most this many bytes per line including its line end; a longer line would be cut.
constexpr std::size_t kMaxLineBytes = 1022;

std::vector<fs::path> sourceFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool isRecordLine(const std::string& line)
{
    return !line.empty() && line[0] != '#';
}

// The requirements the question sources state, by question number, with their button names resolved.
class Requirements {
public:
    bool load(const fs::path& content, std::string& error)
    {
        const fs::path questions = content / "questions";
        if (!fs::is_directory(questions))
            return true;
        coursegen::LabelTable labels;
        if (!labels.load(content / "labels", error))
            return false;
        for (const fs::directory_entry& entry : fs::directory_iterator(questions)) {
            const std::string name = entry.path().filename().string();
            std::string text;
            if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit) ||
                !paths::readWholeFile((entry.path() / "question.txt").string(), text))
                continue;
            coursegen::QuestionSource source;
            if (!coursegen::parseQuestionSource(text, std::stoi(name), source, error) ||
                !coursegen::applyLabels(source, labels, error)) {
                error = "question " + name + ": " + error;
                return false;
            }
            if (source.requirement.find_first_of("<>") != std::string::npos) {
                error = "question " + name + ": a requirement holds no field brackets";
                return false;
            }
            if (!source.requirement.empty())
                m_byNumber[name] = source.requirement;
        }
        return true;
    }

    // A question line with its description replaced by the question's own requirement, if it states one.
    std::string applied(const std::string& line) const
    {
        const auto id = line.find("<tmid:");
        const auto desc = line.find("<tmdesc:");
        if (line.rfind("<type:tm>", 0) != 0 || id == std::string::npos || desc == std::string::npos)
            return line;
        const auto end = line.find('>', id);
        const auto found = m_byNumber.find(line.substr(id + 6, end - id - 6));
        return found == m_byNumber.end() ? line : line.substr(0, desc) + "<tmdesc:" + found->second + ">";
    }

private:
    std::map<std::string, std::string> m_byNumber;
};

// A lesson line with the length its plan gives, if it has one.
std::string lessonLengthApplied(const std::string& line)
{
    const auto name = fields::value(line, "<filename:");
    const auto length = line.find("<length:");
    if (line.rfind("<type:video>", 0) != 0 || !name || length == std::string::npos)
        return line;
    const auto seconds = coursegen::plannedLessonSeconds(std::string(fields::trim(*name)));
    const auto end = line.find('>', length);
    if (!seconds || end == std::string::npos)
        return line;
    return line.substr(0, length) + "<length:" + std::to_string(*seconds) + line.substr(end);
}

bool appendFile(const fs::path& file, const Requirements& requirements, std::string& out, std::size_t& records,
                std::string& error)
{
    std::string text;
    if (!paths::readWholeFile(file.string(), text)) {
        error = "cannot read " + file.string();
        return false;
    }
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!isRecordLine(line))
            continue;
        const std::string where = file.filename().string() + ":" + std::to_string(lineNo);
        if (line.find("<type:") == std::string::npos) {
            error = where + ": a record line needs a <type:...> field";
            return false;
        }
        line = lessonLengthApplied(requirements.applied(line));
        bool ok = true;
        const std::string bytes = gbk::fromUtf8(line, &ok);
        if (!ok) {
            error = where + ": text that GBK cannot hold";
            return false;
        }
        if (bytes.size() + 1 > kMaxLineBytes) {
            error = where + ": longer than the reader's line of " + std::to_string(kMaxLineBytes) + " bytes";
            return false;
        }
        out += bytes;
        out += "\r\n";
        ++records;
    }
    return true;
}

bool buildCatalogue(const coursegen::Options& options, std::string& error)
{
    const fs::path sources = options.content / "catalogue";
    const std::vector<fs::path> files = sourceFiles(sources);
    if (files.empty()) {
        error = "no catalogue sources in " + sources.string();
        return false;
    }
    Requirements requirements;
    if (!requirements.load(options.content, error))
        return false;
    std::string catalogue;
    std::size_t records = 0;
    for (const fs::path& file : files) {
        if (!appendFile(file, requirements, catalogue, records, error))
            return false;
    }
    std::error_code ec;
    fs::create_directories(options.out / "dat" / "tmdb", ec);
    fs::create_directories(options.out / "pf_blue", ec);
    const fs::path target = options.out / "dat" / "tmdb" / "0000.dat";
    if (!paths::writeFileAtomically(target.string(), catalogue)) {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

// After the lesson plans, which time the lessons.
COURSEGEN_STEP(1020, "catalogue", buildCatalogue);

}  // namespace
