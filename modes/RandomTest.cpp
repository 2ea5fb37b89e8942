/*
 * Draws random exam papers and writes the export files. A build seeds the generator, gathers a
 * pool of question pointers, and takes records out of it one by one, so that a paper holds no pool
 * entry twice. The export seeds again and draws from the whole list, whatever the status,
 * refilling its pool when it runs dry. The question records stay shared: the pools copy pointers
 * only.
 */
#include "RandomTest.h"

#include "ExamDlg.h"
#include "ExerciseRun.h"
#include "Globals.h"
#include "KM.h"
#include "Lcg.h"
#include "StudioWindow.h"
#include "StudyRecords.h"
#include "TM.h"
#include "Test.h"
#include "TestTM.h"
#include "TimeText.h"

#include <cstdio>
#include <fstream>

namespace randomtest {

namespace {

constexpr int kRandomPaper = 2;

void seedWithTheTime()
{
    crtSrand(unsigned(std::uint64_t(timetext::timeNow())));
}

// Moves every record of `copy` that `take` accepts into `pool`, walking from the last record to the first.
template <class Predicate>
void takeFromTheEnd(std::vector<CTM*>& copy, std::vector<CTM*>& pool, Predicate take)
{
    // Erasing at i moves only records already visited, so the backward walk skips none; records 1,
    // 2, 3, all accepted, enter the pool as 3, 2, 1.
    for (std::size_t i = copy.size(); i-- > 0;) {
        if (take(*copy[i])) {
            pool.push_back(copy[i]);
            copy.erase(copy.begin() + std::ptrdiff_t(i));
        }
    }
}

CTM* drawFrom(std::vector<CTM*>& pool)
{
    const int index = DrawIndex(int(pool.size()), crtRand());
    if (index < 0)
        return nullptr;
    CTM* drawn = pool[std::size_t(index)];
    pool.erase(pool.begin() + index);
    return drawn;
}

std::string line(const char* format, int subject, int paper, int index, int question)
{
    char text[160];
    std::snprintf(text, sizeof text, format, subject, paper, index, question);
    return text;
}

}  // namespace

int DrawIndex(int poolSize, int r)
{
    if (poolSize <= 0)
        return -1;
    int index = int(double(poolSize * r) / double(kCrtRandMax));
    // Only r equal to kCrtRandMax gets here: a pool of 40 then gives index 40, which becomes 39.
    if (index == poolSize)
        index = poolSize - 1;
    return index >= 0 && index < poolSize ? index : -1;
}

std::vector<CTM*> BuildPool(const std::vector<CTM*>& questions)
{
    std::vector<CTM*> copy = questions;
    std::vector<CTM*> pool;
    takeFromTheEnd(copy, pool, [](const CTM& q) { return q.m_nStatus <= 0; });
    // With 30 records of status 0 and 15 of status 1 the pool grows to 45, the rest stay out, and
    // a draw treats all 45 alike.
    if (pool.size() < std::size_t(kPaperItems))
        takeFromTheEnd(copy, pool, [](const CTM& q) { return q.m_nStatus == 1; });
    if (pool.size() < std::size_t(kPaperItems))
        pool.insert(pool.end(), copy.begin(), copy.end());
    return pool;
}

CTest* CreateRandomTest(CKM& subject, const std::vector<CTM*>& questions)
{
    seedWithTheTime();
    auto* paper = new CTest;  // owned by the subject's paper list from here on
    paper->m_nKmID = subject.m_nID;
    // The number is taken before the paper is appended; afterwards back() would be the new paper
    // itself.
    paper->m_nID = subject.m_arTests.empty() ? 1 : subject.m_arTests.back()->m_nID + 1;
    paper->m_bRandom = kRandomPaper;
    subject.m_arTests.push_back(paper);

    std::vector<CTM*> pool = BuildPool(questions);
    for (int draw = 1; draw <= kPaperItems; ++draw) {
        CTM* drawn = drawFrom(pool);
        // A list shorter than 40 gives a shorter paper, and an empty list a paper without items
        // that still joins the subject.
        if (!drawn)
            break;
        auto* item = new CTestTM;  // owned by the paper
        item->m_nKmID = paper->m_nKmID;
        item->m_nTestID = paper->m_nID;
        item->m_nIndex = draw;
        item->m_nTmID = drawn->m_nTmID;
        item->m_pTM = drawn;
        paper->m_arTestTM.push_back(item);
        // A refused row changes nothing: the paper keeps the item.
        StudyRecords::RecordRandomPaperItem(paper->m_nKmID, paper->m_nID, draw, drawn->m_nTmID);
    }
    return paper;
}

bool ExportPaperSet(int subjectId, const std::vector<CTM*>& questions)
{
    std::ofstream sql(Globals::UserContentPath(".mnkc.sql"), std::ios::binary | std::ios::trunc);
    std::ofstream text(Globals::UserContentPath(".mnkc.txt"), std::ios::binary | std::ios::trunc);
    if (!sql || !text)
        return false;
    seedWithTheTime();
    std::vector<CTM*> pool = questions;
    std::vector<CTM*> used;
    sql << "delete from tb_test;\r\n";
    // Rounds up: 85 questions give 124 / 40 = 3 papers, no questions give 39 / 40 = 0.
    const int papers = (int(questions.size()) + kPaperItems - 1) / kPaperItems;
    for (int paper = 1; paper <= papers; ++paper) {
        for (int position = 1; position <= kPaperItems; ++position) {
            CTM* drawn = drawFrom(pool);
            if (!drawn)
                break;
            // The refill comes before the drawn record joins `used`, so that record cannot come up
            // again at once. With 85 questions the 85th draw brings back the other 84, which fill
            // the 35 places left in paper 3.
            if (pool.empty()) {
                pool.swap(used);
                used.clear();
            }
            used.push_back(drawn);
            sql << line("insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (%d,%d,%d,%d,1);\r\n",
                        subjectId, paper, position, drawn->m_nTmID);
            text << line("<type:test><kmid:%d><testid:%d><tmindex:%d ><tmid:%d><jifen:1>\r\n", subjectId, paper,
                         position, drawn->m_nTmID);
        }
    }
    return bool(sql) && bool(text);
}

void CreateForCurrentSubject()
{
    CStudioWindow* main = exerciserun::MainWindow();
    CKM* subject = g_pCurKM;
    if (!subject)
        return;
    CreateRandomTest(*subject, g_arrTM);
    ExportPaperSet(subject->m_nID, g_arrTM);
    // The export's result does not matter here: the new paper is listed even when the files could
    // not be created.
    if (main && main->m_pExamDlg)
        main->m_pExamDlg->ShowPapers();
}

}  // namespace randomtest
