#pragma once
// The random exam paper: 40 questions drawn with the run-time library's classic generator from the whole
// question list, the questions not yet completed drawn from first; the paper joins the subject's papers
// for the rest of the run and its items go to the record database. Each build also exports a full random set of
// papers over every question as ".mnkc.sql" and ".mnkc.txt" in the content folder (never read back).
#include <string>
#include <vector>

class CKM;
class CTM;
class CTest;

namespace randomtest {

constexpr int kPaperItems = 40;

// Where a draw r (0 to 32767) falls in a pool of `poolSize` records; -1 when the pool is empty.
int DrawIndex(int poolSize, int r);

// The records to draw from: every record not completed (status 0 or below), then, only while fewer than
// 40, every record of status 1, then, only while still fewer, all the rest.
std::vector<CTM*> BuildPool(const std::vector<CTM*>& questions);

// Builds the subject's next paper (the last paper's number plus one) from `questions` and appends it to the
// subject's papers; the generator is seeded with the current time. The paper keeps what could be drawn.
CTest* CreateRandomTest(CKM& subject, const std::vector<CTM*>& questions);

// The two export files for a subject; false when either cannot be created (nothing is then written).
bool ExportPaperSet(int subjectId, const std::vector<CTM*>& questions);

// The left page's 随机组卷: a paper for the current subject, the export, and the papers page again.
void CreateForCurrentSubject();

}  // namespace randomtest
