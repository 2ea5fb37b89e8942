/*
 * Keeps the one installed page set in a function-local static, created at first use. Installing
 * another set destroys the old one, so pointers fetched earlier must not be kept.
 */
#include "ModePages.h"

namespace {

std::unique_ptr<ModePages>& installed()
{
    static std::unique_ptr<ModePages> pages;
    return pages;
}

}  // namespace

ModePages* GetModePages()
{
    return installed().get();
}

void InstallModePages(std::unique_ptr<ModePages> pages)
{
    installed() = std::move(pages);
}
