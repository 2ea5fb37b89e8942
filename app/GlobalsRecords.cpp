// The learner's progress: loaded after the catalogue, saved as it changes and again at exit, through the
// study records.
#include "Globals.h"

#include "MethodMarks.h"
#include "StudyRecords.h"

// Stays null until other code installs a provider; LoadMethodStats tests it and loads nothing
// without one.
PFN_GETMETHODMARKS g_pfnGetMethodMarks = nullptr;

void Globals::loadTMStatus()
{
    StudyRecords::LoadQuestionStatuses();
}

void Globals::saveTMStatus()
{
    StudyRecords::SaveQuestionStatuses();
}

bool Globals::saveQuestionStatus(CTM& question)
{
    return StudyRecords::SaveQuestionStatus(question);
}

void Globals::saveAllRecords()
{
    StudyRecords::SaveAll();
}

void Globals::loadTestStatus()
{
    StudyRecords::LoadPaperResults();
}

void Globals::saveTestStatus(bool evenWithDatabase)
{
    StudyRecords::SavePaperResults(evenWithDatabase);
}

void Globals::loadVideoStatus()
{
    StudyRecords::LoadLessonStatuses();
}

void Globals::saveVideoStatus()
{
    StudyRecords::SaveLessonStatuses();
}

void Globals::loadFavorites()
{
    StudyRecords::LoadFavorites();
}

void Globals::saveFavorites()
{
    StudyRecords::SaveFavorites();
}

// Marks again the methods that the study records hold for question nTmID. Without a connection
// object or a marks object it returns early and changes nothing.
void Globals::LoadMethodStats(int nTmID)
{
    if (!g_pConnection)
        return;
    MethodMarks* marks = g_pfnGetMethodMarks ? g_pfnGetMethodMarks() : nullptr;
    if (!marks)
        return;
    StudyRecords::ForEachSavedMethod(nTmID, [marks](std::int64_t frame, std::int64_t method) {
        // Frames and methods count from 1. The checks run on the 64-bit values before the casts to
        // int, and the frame comes first so that MethodCount is asked only about a frame that
        // exists: with two frames, a saved frame 3 is skipped.
        if (frame < 1 || frame > marks->FrameCount())
            return;
        if (method < 1 || method > marks->MethodCount(int(frame)))
            return;
        marks->MarkSaved(int(frame), int(method));
    });
}
