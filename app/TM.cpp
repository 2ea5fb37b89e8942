/*
 * Turns the line-break markers of a question's stored requirement text into CR LF for display.
 */
#include "TM.h"

namespace {

std::string replaceEvery(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so it is not scanned again; an empty `from`
    // would loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string CTM::RequirementLines() const
{
    return replaceEvery(replaceEvery(m_strTmDesc, "<BR>", "\r\n"), "<br>", "\r\n");
}
