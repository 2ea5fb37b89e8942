#pragma once
// The learner's own study at a glance, as the home page shows it in its middle: where to go on (the lesson
// to continue at its position, the next question not yet done right), each chapter's progress, the last mock
// exam, and the wrong questions and favourites waiting. Read from the records the program holds for the
// catalogue and, for where the learner left off, from the study records; nothing is written.
//
// Each entry is a link the main window's page events take to its place: a lesson (class "homeLesson", id
// "lesson" and its place in the subject's lesson list), a question ("homeQuestion", "question" and its
// number), a chapter's exercise list ("homeChapter", "chapter" and its id) or lesson list
// ("homeChapterLessons", "lessons" and its id), the mock exams ("HomeExam"), the wrong questions
// ("ButtonErrors"), the favourites ("ButtonFavorite") and the study plan ("ButtonPlan").
#include <string>
#include <vector>

class CKM;
class CTM;
class CTest;
class CVideo;

namespace homestudy {

struct ChapterProgress {
    int id { 0 };
    std::string name;
    int lessons { 0 };
    int lessonsHeard { 0 };    // heard to the end
    int questions { 0 };
    int questionsRight { 0 };  // completed, with one method or every one
};

struct Study {
    // Anything to go on from: a lesson heard, a question tried or an exam sat. Without, the page shows where
    // to start.
    bool begun { false };
    bool withLessons { true };
    // The lesson to go on with: the last one played while it is heard only in part, else the next one not
    // heard to the end; the first lesson for a learner who has heard none. Null when every lesson is heard.
    const CVideo* lesson { nullptr };
    int lessonNumber { 0 };    // its place in the subject's lesson list, from 1
    int resumeSeconds { 0 };   // where the player takes it up (0: from its start)
    // The next question not done right, from the one practised last on in catalogue order; null when every
    // question is done right.
    const CTM* question { nullptr };
    // The paper of the latest mock exam; null before the first.
    const CTest* lastExam { nullptr };
    std::vector<ChapterProgress> chapters;
    int wrongQuestions { 0 };  // as the wrong-question list counts them: started and not done right
    int favourites { 0 };
};

// The study of `subject` over the question list `questions` (catalogue order); `withLessons` false leaves
// the lessons out, as a course without its video folder has none to offer.
Study ReadStudy(const CKM& subject, const std::vector<CTM*>& questions, bool withLessons);

// The markup of the study, UTF-8, for the middle of the home page.
std::string StudyPanel(const Study& study);

// A question counts as done right once completed (status 1, or 2 with every method).
bool DoneRight(const CTM& question);

// The number an entry's element id carries after its prefix ("lesson3" gives 3); 0 when it has none.
int EntryNumber(const std::string& elementId, const char* prefix);

}  // namespace homestudy
