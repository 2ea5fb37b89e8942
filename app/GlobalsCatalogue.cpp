// The course catalogue reader: one record per line of "dat/tmdb/0000.dat", each linked to the records
// read before it.
#include "Globals.h"
#include "GlobalsCatalogue.h"

#include "Gbk.h"
#include "KM.h"
#include "Paths.h"
#include "TM.h"
#include "TaggedFields.h"
#include "Test.h"
#include "TestTM.h"
#include "TextModeFile.h"
#include "Video.h"
#include "ZSD.h"
#include "Zhangjie.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace {

using Field = std::optional<std::string_view>;

// An absent field stays absent instead of becoming 0, so the readers can tell a line they must
// drop from one whose field really says 0.
std::optional<int> number(Field value)
{
    if (!value)
        return std::nullopt;
    return fields::toInt(*value);
}

// Returns a string of its own, so the record no longer depends on the line the view points into.
// Blanks at either end are kept, unlike in trimmedText.
std::string text(std::string_view gbkBytes)
{
    return gbk::toUtf8(gbkBytes);
}

std::string trimmedText(std::string_view gbkBytes)
{
    return gbk::toUtf8(fields::trim(gbkBytes));
}

// Running state of one pass over the file.
struct ReadState {
    // Counts each question line, including those dropped afterwards.
    int questionLines { 0 };
    // Chapter number of the last question kept; it decides when the numbering starts over.
    int lastChapter { 1 };
    // The number the next question kept gets in its label, counted from 1 within a run of the same
    // chapter.
    int runningNumber { 1 };
};

// No field is required here: a subject without a number or a name still joins the catalogue with
// the defaults of its class.
void readSubject(std::string_view line, std::size_t typeAt)
{
    auto subject = std::make_unique<CKM>();
    // The subject number is looked for only after the type field, so a stray "<id:" before it is ignored.
    if (Field id = fields::value(line, "<id:", typeAt))
        subject->m_nID = fields::toInt(fields::trim(*id));
    if (Field name = fields::value(line, "<name:"))
        subject->m_strName = trimmedText(*name);
    if (auto version = number(fields::value(line, "<version:")))
        subject->m_nVersion = *version;
    CKM* added = subject.release();
    g_arrKM.push_back(added);
    // Only the first subject read becomes the current one. Later subjects leave it alone, and
    // readLesson hangs the lessons on it.
    if (!g_pCurKM)
        g_pCurKM = added;
    // Comes last, when the number, name and version are set and the subject is already in the
    // catalogue.
    added->LoadCommonArchives();
}

// The subject must have been read earlier, otherwise the chapter is dropped. A chapter number that
// occurs twice gives two chapters, of which the lookups below use the first.
void readChapter(std::string_view line)
{
    auto kmid = number(fields::value(line, "<kmid:"));
    auto zjid = number(fields::value(line, "<zjid:"));
    if (!kmid || !zjid)
        return;
    for (CKM* subject : g_arrKM) {
        if (subject->m_nID != *kmid)
            continue;
        auto chapter = std::make_unique<CZhangjie>();
        chapter->m_nKmID = *kmid;
        chapter->m_nID = *zjid;
        if (Field name = fields::value(line, "<name:"))
            chapter->m_strName = trimmedText(*name);
        chapter->m_pKM = subject;
        subject->m_arZhangjie.push_back(chapter.release());
        // Only the first subject of that number receives the chapter, so one chapter object never
        // sits in two lists.
        return;
    }
}

// Null when no subject read so far has such a chapter.
CZhangjie* firstChapter(int kmid, int zjid)
{
    for (CKM* subject : g_arrKM) {
        if (subject->m_nID != kmid)
            continue;
        for (CZhangjie* chapter : subject->m_arZhangjie) {
            if (chapter->m_nID == zjid)
                return chapter;
        }
    }
    return nullptr;
}

// The four numbers are required and the description is optional. A point whose chapter has not
// been read yet is dropped, so chapter lines must precede their points.
void readKnowledgePoint(std::string_view line)
{
    auto kmid = number(fields::value(line, "<kmid:"));
    auto zjid = number(fields::value(line, "<zjid:"));
    auto id = number(fields::value(line, "<id:"));
    auto require = number(fields::value(line, "<require:"));
    if (!kmid || !zjid || !id || !require)
        return;
    CZhangjie* chapter = firstChapter(*kmid, *zjid);
    if (!chapter)
        return;
    auto point = std::make_unique<CZSD>();
    point->m_nKmID = *kmid;
    point->m_nZjID = *zjid;
    point->m_nID = *id;
    point->m_nRequire = *require;
    if (Field desc = fields::value(line, "<desc:"))
        point->m_strDesc = trimmedText(*desc);
    point->m_pZhangjie = chapter;
    chapter->m_arZSD.push_back(point.release());
}

// Links the question to its subject and point in both directions. A question that finds no match
// stays in g_arrTM without the missing links, so a set m_pKM does not imply a set m_pZSD. If the
// point is not found, the search goes on to later subjects with the same number, and m_pKM ends at
// the last of them.
void linkQuestion(CTM* question)
{
    for (CKM* subject : g_arrKM) {
        if (subject->m_nID != question->m_nKmID)
            continue;
        question->m_pKM = subject;
        for (CZhangjie* chapter : subject->m_arZhangjie) {
            if (chapter->m_nID != question->m_nZjID)
                continue;
            for (CZSD* point : chapter->m_arZSD) {
                if (point->m_nID == question->m_nZsdID) {
                    question->m_pZSD = point;
                    point->m_arTM.push_back(question);
                    return;
                }
            }
            break;  // only the first chapter of that number is searched
        }
    }
}

void readQuestion(std::string_view line, ReadState& state)
{
    // Taken before any check, so a dropped line still uses up its number: if the third question
    // line is dropped, the fourth still gets 4.
    const int seq = ++state.questionLines;
    auto tmid = number(fields::value(line, "<tmid:"));
    auto kmid = number(fields::value(line, "<kmid:"));
    auto zjid = number(fields::value(line, "<zjid:"));
    auto zsdid = number(fields::value(line, "<zsdid:"));
    auto diff = number(fields::value(line, "<diff:"));
    auto disabled = number(fields::value(line, "<disabled:"));
    // The value 0 in the last field drops the line just as a missing field does; any other number
    // keeps it.
    if (!tmid || !kmid || !zjid || !zsdid || !diff || !disabled || *disabled == 0)
        return;
    auto jifen = number(fields::value(line, "<jifen:"));
    Field zsddesc = fields::value(line, "<zsddesc:");
    Field tmdesc = fields::valueToLastClose(line, "<tmdesc:");
    if (!jifen || !zsddesc || !tmdesc)
        return;

    auto question = std::make_unique<CTM>();
    question->m_nSeq = seq;
    question->m_nTmID = *tmid;
    question->m_nKmID = *kmid;
    question->m_nZjID = *zjid;
    question->m_nZsdID = *zsdid;
    question->m_nDiff = *diff;
    question->m_nJifen = *jifen;
    question->m_strZsdDesc = text(*zsddesc);
    question->m_strTmDesc = text(*tmdesc);

    // The numbering restarts at each change of chapter, also on a return to an earlier one: kept
    // questions of chapters 1, 1, 2, 1 are labelled 1-1, 1-2, 2-1 and 1-1 again. Questions of one
    // chapter must therefore stand together for their labels to be unique.
    if (question->m_nZjID != state.lastChapter) {
        state.lastChapter = question->m_nZjID;
        state.runningNumber = 1;
    }
    char label[32];
    std::snprintf(label, sizeof label, "%d-%d", question->m_nZjID, state.runningNumber++);
    question->m_strNo = label;

    CTM* added = question.release();
    // g_arrTM owns the question; the pointer linkQuestion puts into the point's list is only
    // borrowed.
    g_arrTM.push_back(added);
    linkQuestion(added);
}

// A lesson joins the current subject before its fields are read, so a line that lacks a field still
// leaves a partly filled lesson behind. Without a subject yet there is nothing to join: it is dropped.
void readLesson(std::string_view line)
{
    if (!g_pCurKM)
        return;
    auto* lesson = new CVideo;
    // The lesson goes to the current subject whatever its own subject number says; that number is
    // stored but does not choose the list.
    g_pCurKM->m_arVideos.push_back(lesson);
    auto kmid = number(fields::value(line, "<kmid:"));
    if (!kmid)
        return;
    lesson->m_nKmID = *kmid;
    auto zjid = number(fields::value(line, "<zjid:"));
    if (!zjid)
        return;
    lesson->m_nZjID = *zjid;
    Field filename = fields::value(line, "<filename:");
    if (!filename)
        return;
    lesson->m_strFileName = text(*filename);
    auto length = number(fields::value(line, "<length:"));
    // The fields are read in a fixed order, so a line without this one keeps the numbers and file
    // name read above but loses the two fields below, even if it has them.
    if (!length)
        return;
    lesson->m_nLength = *length;
    auto jifen = number(fields::value(line, "<jifen:"));
    if (!jifen)
        return;
    lesson->m_nJifen = *jifen;
    if (Field desc = fields::value(line, "<desc:"))
        lesson->m_strDesc = text(*desc);
}

// Searches from the end, so of several questions with the same number the one read last wins. Null
// when none was kept.
CTM* lastQuestionNumbered(int tmid)
{
    for (auto it = g_arrTM.rbegin(); it != g_arrTM.rend(); ++it) {
        if ((*it)->m_nTmID == tmid)
            return *it;
    }
    return nullptr;
}

CTestTM* copyOf(const CTestTM& item)
{
    auto* copy = new CTestTM;
    copy->m_nKmID = item.m_nKmID;
    copy->m_nTestID = item.m_nTestID;
    copy->m_nIndex = item.m_nIndex;
    copy->m_nTmID = item.m_nTmID;
    copy->m_pTM = item.m_pTM;
    return copy;
}

// The paper takes its identity from its first item, as the catalogue has no line kind for papers
// themselves.
CTest* newPaper(const CTestTM& item)
{
    auto* paper = new CTest;
    paper->m_nID = item.m_nTestID;
    paper->m_nKmID = item.m_nKmID;
    return paper;
}

void readPaperItem(std::string_view line)
{
    auto kmid = number(fields::value(line, "<kmid:"));
    auto testid = number(fields::value(line, "<testid:"));
    // "<tmindex" is matched without its colon; its value starts after "<tmindex:" all the same.
    auto tmindex = number(fields::valueAt(line, "<tmindex", 9));
    auto tmid = number(fields::value(line, "<tmid:"));
    if (!kmid || !testid || !tmindex || !tmid)
        return;
    CTestTM item;
    item.m_nKmID = *kmid;
    item.m_nTestID = *testid;
    item.m_nIndex = *tmindex;
    item.m_nTmID = *tmid;
    // Borrowed from g_arrTM, and null when the question was dropped or comes later in the file;
    // the item is added all the same.
    item.m_pTM = lastQuestionNumbered(*tmid);

    // Every paper that receives the item owns a copy of its own, so that no item is freed twice when a
    // subject number or a paper number occurs more than once.
    for (CKM* subject : g_arrKM) {
        if (subject->m_nID != item.m_nKmID)
            continue;
        bool joined = false;
        for (CTest* paper : subject->m_arTests) {
            if (paper->m_nID == item.m_nTestID) {
                paper->m_arTestTM.push_back(copyOf(item));
                joined = true;
            }
        }
        // The first item of a paper creates it; later items with the same paper number find it in
        // the loop above and are appended in file order.
        if (!joined) {
            CTest* paper = newPaper(item);
            paper->m_arTestTM.push_back(copyOf(item));
            subject->m_arTests.push_back(paper);
        }
    }
}

void readLine(std::string_view line, ReadState& state)
{
    const std::size_t typeAt = line.find("<type:");
    Field type = fields::value(line, "<type:");
    if (!type)
        return;
    // The kind is compared without regard to ASCII case, and a line of an unknown kind is skipped.
    const std::string kind = fields::asciiLower(*type);
    if (kind == "km")
        readSubject(line, typeAt);
    else if (kind == "zj")
        readChapter(line);
    else if (kind == "zsd")
        readKnowledgePoint(line);
    else if (kind == "tm")
        readQuestion(line, state);
    else if (kind == "video")
        readLesson(line);
    else if (kind == "test")
        readPaperItem(line);
}

}  // namespace

// Adds to whatever the catalogue already holds, so a second load needs FreeCatalogue first. If the
// file cannot be read, the lists stay as they were and the trace log gets a line.
void Globals::LoadKMFromXML()
{
    const std::string path = paths::resolvePath(AppFilePath("dat/tmdb/0000.dat"));
    std::vector<std::string> lines;
    if (!textfile::readPieces(path, lines)) {
        WriteLog("0000.dat 无法打开");
        return;
    }
    ReadState state;
    // One pass in file order, with links made only to records already read: subjects, then
    // chapters, points, questions and papers.
    for (const std::string& line : lines)
        readLine(line, state);
}

void FreeCatalogue()
{
    // Questions go first, so the pointers to them in points and paper items dangle while the
    // subjects are deleted; nothing torn down with a subject may follow them.
    for (CTM* question : g_arrTM)
        delete question;
    g_arrTM.clear();
    for (CKM* subject : g_arrKM)
        delete subject;
    g_arrKM.clear();
    // Must be null again, as readSubject picks a current subject only when there is none.
    g_pCurKM = nullptr;
}
