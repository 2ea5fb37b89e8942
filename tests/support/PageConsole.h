#pragma once
// The script errors the page engine reports while a PageConsoleErrors lives (its "js" category at error
// level: uncaught exceptions and console.error), so that a test can require our pages to show none.
// One at a time.
#include <string>
#include <vector>

namespace testsupport {

class PageConsoleErrors {
public:
    PageConsoleErrors();
    ~PageConsoleErrors();
    PageConsoleErrors(const PageConsoleErrors&) = delete;
    PageConsoleErrors& operator=(const PageConsoleErrors&) = delete;

    // The errors reported since the last call, oldest first.
    std::vector<std::string> take();
};

}  // namespace testsupport
