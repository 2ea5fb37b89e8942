/*
 * Decides whether a question belongs in a list. Chapter, keyword and status must all accept it for
 * IsListed to do so. Text is compared in the two-byte code page after conversion from UTF-8, and
 * nothing is kept between calls.
 */
#include "ExerciseFilter.h"

#include "ConfigFile.h"
#include "Gbk.h"
#include "TM.h"

#include <array>

namespace exercise {

namespace {

struct StatusChoice {
    int filter;
    int status;
};

constexpr std::array<StatusChoice, 4> kStatusChoices { {
    { kNotDone, 0 },
    { kNotCompleted, -1 },
    { kCompleted, 1 },
    { kMastered, 2 },
} };

bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte != 0xFF;
}

}  // namespace

bool PassesStatus(int filter, int status)
{
    for (const StatusChoice& choice : kStatusChoices)
        if (choice.filter == filter)
            return choice.status == status;
    // Reached for kAll and for a value the table does not hold, so both accept whatever status the
    // question has.
    return true;
}

bool ContainsAsGbk(const std::string& text, const std::string& keyword)
{
    const std::string haystack = gbk::fromUtf8(text);
    const std::string needle = gbk::fromUtf8(keyword);
    if (needle.empty())
        return true;
    for (std::size_t at = 0; at + needle.size() <= haystack.size();) {
        if (haystack.compare(at, needle.size(), needle) == 0)
            return true;
        // Stepping over both bytes of a character keeps a match from starting on its second byte:
        // in B0 A1 B0 A1 the positions tried are 0 and 2, so A1 B0 is not found.
        at += isLeadByte(static_cast<unsigned char>(haystack[at])) ? 2 : 1;
    }
    return false;
}

bool PassesKeyword(const std::string& keyword, int questionNumber, const std::string& requirement)
{
    const int number = cfg::leadingInteger(keyword);
    if (!keyword.empty() && number != 0)
        return questionNumber == number;
    return ContainsAsGbk(requirement, keyword);
}

bool IsListed(const CTM& question, int chapter, int filter, const std::string& keyword)
{
    return (chapter == 0 || chapter == question.m_nZjID) && PassesKeyword(keyword, question.m_nTmID, question.m_strTmDesc)
        && PassesStatus(filter, question.m_nStatus);
}

}  // namespace exercise
