#pragma once
// The question factory: a question number becomes a playable question. Every question class registers
// its number in one table from its own source file, so a class is added without touching a list here:
//
//     // questions/34xx/CTM3434.cpp
//     REGISTER_QUESTION(CTM3434, 3434)
//
// The numbers 3001-3434 and 3441-3461 have classes; a number whose class is not built (or registered)
// yet gives no question, as does any other number.
#include <map>

class CFrameMgr;
class CTM;
class CWnd;

class CQuestionFactory {
public:
    using PFN_NEW = CFrameMgr* (*)();

    static constexpr bool IsQuestionNumber(int n) { return (n >= 3001 && n <= 3434) || (n >= 3441 && n <= 3461); }
    // Lies between the two ranges, so no class ever takes it: benchmarks register their own question here.
    static constexpr int kBenchmarkNumber = 3438;

    // False (and nothing registered) for a number outside the question ranges (other than the benchmarks'
    // own) or one already taken.
    static bool Register(int nQuestion, PFN_NEW pfnNew);
    static PFN_NEW Find(int nQuestion);
    static bool Unregister(int nQuestion);  // for tests that register classes of their own

private:
    static std::map<int, PFN_NEW>& Table();
};

template <class Question>
struct CQuestionRegistrar {
    explicit CQuestionRegistrar(int nQuestion)
    {
        m_bRegistered = CQuestionFactory::Register(nQuestion, [] { return static_cast<CFrameMgr*>(new Question); });
    }
    bool m_bRegistered { false };
};

#define REGISTER_QUESTION(Class, number) \
    static const CQuestionRegistrar<Class> s_questionRegistrar_##Class(number);

// The current question g_pCurTM is written here only: CreateQuestion makes a question current and
// DeleteCurrentQuestion ends it.
//
// Constructs the question of nQuestion and makes it g_pCurTM: record linked, archive extracted, frame
// script read, frame windows built (hidden). Null, and g_pCurTM null, for a number without a class. The
// question stays the caller's until it ends it with DeleteCurrentQuestion. nMode is accepted and not used.
// This form links the first record of g_arrTM with that number.
CFrameMgr* CreateQuestion(CWnd* pOwner, int x, int y, int nMode, int nQuestion);
// The same with the record the caller plays it for (none: the question has no record).
CFrameMgr* CreateQuestion(CWnd* pOwner, int x, int y, int nMode, int nQuestion, CTM* pRecord);

// Deletes the current question, if any (its destructor destroys its frames and every window and object it
// owns). g_pCurTM is null while it is destroyed; g_pCurTM and g_pCurFrame are null afterwards.
void DeleteCurrentQuestion();

// A question being destroyed stops being current, however it was deleted.
void ForgetCurrentQuestion(const CFrameMgr& question);
