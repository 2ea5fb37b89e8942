/*
 * Turns a question's record into length-prefixed text in a file and back. Writing builds the whole
 * text in memory, puts it in a neighbouring file and renames that into place; reading loads the
 * whole file, checks its head and takes the fields off the front one by one. The text carries no
 * field names, so recordText and readRecordText must keep the same order of fields, and a change
 * to one needs the same change in the other.
 */
#include "QuestionRecord.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace coursegen {

namespace {

constexpr std::string_view kRecordHead = "question record 1\n";

// Each field its length in decimal on a line of its own, then its bytes (the demonstration's script is GBK,
// any field may hold line breaks).
void putField(std::string& out, std::string_view field)
{
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

// A count is itself a field, so 12 is stored as "2\n12": the length of its digits, then the
// digits.
void putCount(std::string& out, std::size_t count) { putField(out, std::to_string(count)); }

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : m_rest(text) {}

    bool field(std::string& value)
    {
        const std::size_t end = m_rest.find('\n');
        // Twelve digits at most keep the length computed below from overflowing a 64-bit size_t.
        if (end == std::string_view::npos || end == 0 || end > 12)
            return false;
        std::size_t length = 0;
        for (const char digit : m_rest.substr(0, end)) {
            if (digit < '0' || digit > '9')
                return false;
            length = length * 10 + std::size_t(digit - '0');
        }
        m_rest.remove_prefix(end + 1);
        // A field cut short has to be refused here: substr would quietly return fewer bytes, and
        // remove_prefix must not go past the end.
        if (length > m_rest.size())
            return false;
        value.assign(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        return true;
    }
    bool count(std::size_t& value)
    {
        std::string text;
        // With digits only and nine at most, stoul cannot throw; a "-1" is refused for its sign.
        if (!field(text) || text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        value = std::stoul(text);
        return true;
    }
    bool atEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

std::string recordText(const QuestionRecord& record)
{
    std::string out(kRecordHead);
    putCount(out, record.problems.size());
    for (const std::string& problem : record.problems)
        putField(out, problem);
    putField(out, record.judgedCells);
    // The optional is stored as a count of 0 or 1, which tells the reader whether the
    // demonstration's fields follow.
    putCount(out, record.demonstration ? 1 : 0);
    if (const auto& shown = record.demonstration) {
        putField(out, std::to_string(shown->number));
        putField(out, shown->requirement);
        putCount(out, shown->hints.size());
        for (const std::string& hint : shown->hints)
            putField(out, hint);
        putField(out, shown->script);
    }
    return out;
}

bool readRecordText(std::string_view text, QuestionRecord& record)
{
    if (!text.starts_with(kRecordHead))
        return false;
    FieldReader in(text.substr(kRecordHead.size()));
    std::size_t problems = 0, demonstrations = 0;
    if (!in.count(problems))
        return false;
    record.problems.resize(problems);
    for (std::string& problem : record.problems)
        if (!in.field(problem))
            return false;
    if (!in.field(record.judgedCells) || !in.count(demonstrations) || demonstrations > 1)
        return false;
    if (demonstrations == 1) {
        DemonstratedQuestion shown;
        std::size_t number = 0, hints = 0;
        if (!in.count(number) || !in.field(shown.requirement) || !in.count(hints))
            return false;
        // Fits an int, as count() lets through 999999999 at most.
        shown.number = int(number);
        shown.hints.resize(hints);
        for (std::string& hint : shown.hints)
            if (!in.field(hint))
                return false;
        if (!in.field(shown.script))
            return false;
        record.demonstration = std::move(shown);
    }
    // Bytes left over after the last field make the record damaged too.
    return in.atEnd();
}

}  // namespace

std::filesystem::path questionRecordPath(const std::filesystem::path& out, int number)
{
    return out / "question-records" / (std::to_string(number) + ".record");
}

bool writeQuestionRecord(const std::filesystem::path& file, const QuestionRecord& record, std::string& error)
{
    // Written aside and renamed into place, so that a process stopped halfway leaves no record cut short.
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    std::filesystem::path written = file;
    // Appends to the name itself, "7.record" becoming "7.record.new" in the same folder.
    written += ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << recordText(record);
        // Flushing brings out errors of buffered writes before the rename; a file that could not
        // be opened, for want of its folder say, also ends here.
        if (!out.flush()) {
            error = "cannot write " + written.string();
            return false;
        }
    }
    std::filesystem::rename(written, file, failed);
    if (failed) {
        error = "cannot write " + file.string() + ": " + failed.message();
        return false;
    }
    return true;
}

bool readQuestionRecord(const std::filesystem::path& file, QuestionRecord& record, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "no record " + file.string() + ": the question was not drawn (did every part of the run end?)";
        return false;
    }
    const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // readRecordText sets the demonstration only if the text has one, so an earlier one would
    // otherwise stay. After a failure the record may be partly filled.
    record = {};
    if (!readRecordText(text, record)) {
        error = "the record " + file.string() + " is damaged: draw the question again";
        return false;
    }
    return true;
}

}  // namespace coursegen
