#pragma once
// Which catalogue questions the exercise list shows: a chapter, a study status and a keyword that is either
// a question number or a piece of the requirement text.
#include <string>

class CTM;

namespace exercise {

// The status choices of the list page's radio group, in the page's order.
enum StatusFilter { kAll = 0, kNotDone = 1, kNotCompleted = 2, kCompleted = 3, kMastered = 4 };

bool PassesStatus(int filter, int status);
// A keyword that starts with a non-zero number names a question; any other keyword (empty included) must
// occur in the requirement text.
bool PassesKeyword(const std::string& keyword, int questionNumber, const std::string& requirement);
// Whether `keyword` occurs in `text` starting on a character of the two-byte code page, never on the
// second byte of one (both UTF-8 in memory).
bool ContainsAsGbk(const std::string& text, const std::string& keyword);
// chapter 0 means every chapter.
bool IsListed(const CTM& question, int chapter, int filter, const std::string& keyword);

}  // namespace exercise
