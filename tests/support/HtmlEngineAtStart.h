#pragma once
// Included by a test file that shows pages: the page engine takes its set-up while the binary starts, before
// any test's QApplication exists, and once however many of the binary's files include this.
#include "support/HtmlTestEngine.h"

namespace testsupport {

inline const bool kHtmlEnginePrepared = (prepareHtmlEngineForTests(), true);

}  // namespace testsupport
