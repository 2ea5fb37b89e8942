#include "QuestionFactory.h"

#include "DBImage.h"
#include "FrameMgr.h"
#include "FreedMemory.h"
#include "Globals.h"
#include "KM.h"
#include "TM.h"

#include <algorithm>
#include <limits>

namespace {

// A question frees its pictures, windows and scripts at once; the freed pages go back to the system once the
// next question has been shown and its pictures decoded. By then a question opened again at once (started
// afresh for the learner after its demonstration) has taken its screenshots back from the recent pictures,
// and those of the questions left behind go too: a day of study holds the screenshots of the question that
// is open, not a store full of those played earlier. The shared pictures shrink to what they keep from one
// question to the next, those of the question now open being the most recently used.
void returnFreedMemorySoon()
{
    static const bool screenshotsGoFirst = [] {
        freedmemory::forgetFirst(&CDBImage::ForgetUnheldScreenshots);
        freedmemory::forgetFirst(&CDBImage::ForgetSharedPicturesBeyondQuietBudget);
        return true;
    }();
    (void)screenshotsGoFirst;
    freedmemory::returnSoon();
}

}  // namespace

std::map<int, CQuestionFactory::PFN_NEW>& CQuestionFactory::Table()
{
    // Registrars run during static initialisation, in no fixed order: the table is made on first use.
    static std::map<int, PFN_NEW> table;
    return table;
}

bool CQuestionFactory::Register(int nQuestion, PFN_NEW pfnNew)
{
    if (!(IsQuestionNumber(nQuestion) || nQuestion == kBenchmarkNumber) || !pfnNew)
        return false;
    return Table().emplace(nQuestion, pfnNew).second;
}

CQuestionFactory::PFN_NEW CQuestionFactory::Find(int nQuestion)
{
    const auto found = Table().find(nQuestion);
    return found == Table().end() ? nullptr : found->second;
}

bool CQuestionFactory::Unregister(int nQuestion)
{
    return Table().erase(nQuestion) > 0;
}

CFrameMgr* CreateQuestion(CWnd* pOwner, int x, int y, int nMode, int nQuestion)
{
    const auto record = std::find_if(g_arrTM.begin(), g_arrTM.end(),
                                     [nQuestion](const CTM* tm) { return tm->m_nTmID == nQuestion; });
    return CreateQuestion(pOwner, x, y, nMode, nQuestion, record == g_arrTM.end() ? nullptr : *record);
}

CFrameMgr* CreateQuestion(CWnd* pOwner, int x, int y, int, int nQuestion, CTM* pRecord)
{
    const CQuestionFactory::PFN_NEW pfnNew = CQuestionFactory::Find(nQuestion);
    if (!pfnNew) {
        g_pCurTM = nullptr;
        return nullptr;
    }
    CDBImage::CountSharedPicturesForANewQuestion();
    CFrameMgr* question = pfnNew();
    g_pCurTM = question;
    question->m_nID = nQuestion;
    question->m_pOwner = pOwner;
    question->m_nX = x;
    question->m_nY = y;
    question->m_pTMRecord = pRecord;
    question->m_strID = std::to_string(nQuestion);
    question->LoadQuestionArchive();
    question->m_nFrameCount = 0;
    question->ReadFrameScript();
    question->BuildFrames();
    if (g_pCurKM) {
        // The first frame is shown the moment the question opens: its ribbon, menu and gallery pictures are
        // decoded now, by a few threads at once, so that showing it only builds and paints. Decoded while the
        // frame is being built they made the first display late wherever it opens a large gallery.
        g_pCurKM->PrepareSharedImages(question->SharedPicturesOf(0, 1));
        question->DecodeAhead(g_pCurKM->EncodedImages(question->SharedPicturesOf(2, std::numeric_limits<int>::max())));
    } else
        question->DecodeAhead();
    return question;
}

void DeleteCurrentQuestion()
{
    CFrameMgr* question = g_pCurTM;
    g_pCurTM = nullptr;
    delete question;
    g_pCurFrame = nullptr;
    if (question)
        returnFreedMemorySoon();
}

void ForgetCurrentQuestion(const CFrameMgr& question)
{
    if (g_pCurTM != &question)
        return;
    g_pCurTM = nullptr;
    g_pCurFrame = nullptr;
}
