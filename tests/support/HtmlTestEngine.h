#pragma once
// Web engine set-up for test binaries. prepareHtmlEngineForTests() must run before any QApplication exists
// (including HtmlEngineAtStart.h does it); the application itself comes from ensureApplication()
// (TestHost.h).
#include "support/Patience.h"

#include <QVariant>
#include <QWebEngineScript>

#include <functional>
#include <string>

class QWebEnginePage;

namespace testsupport {

// Offscreen platform, no sandbox (tests run as root), no GPU; then the engine's own start-up needs.
// Variables already set by the caller are kept.
void prepareHtmlEngineForTests();

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it holds. The default is
// the generous one of Patience.h: with the suite running in parallel, the page engine can take well over ten
// seconds to load a main window's first pages.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = kPatienceMs);

// Runs a script in the page's own script world (the one page scripts use), or in `world`, and waits for its
// result.
QVariant evaluateInPage(QWebEnginePage* page, const std::string& script, quint32 world = QWebEngineScript::MainWorld);

}  // namespace testsupport
