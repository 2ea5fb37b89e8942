/*
 * Puts a script into a page that counts calls to the collect function and follows one garbage
 * object through a weak reference. install() registers the script for documents to come and also
 * runs it in the one shown, and setRequests() repeats this to change the mode. The state sits in
 * window.__collectionWatch, so each document has its own count, which the other methods reach
 * through evaluateInPage().
 */
#include "CollectionWatch.h"

#include "HtmlScheme.h"
#include "HtmlView.h"
#include "support/HtmlTestEngine.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace testsupport {

namespace {

const QString kScriptName = QStringLiteral("pelorin-test-collection-watch");

void removeScript(QWebEnginePage* page)
{
    // find() returns a list of its own, so removing from the collection does not disturb the loop.
    for (const QWebEngineScript& script : page->scripts().find(kScriptName))
        page->scripts().remove(script);
}

}  // namespace

CollectionWatch::CollectionWatch(QWebEnginePage* page, Requests requests) : m_page(page), m_requests(requests)
{
    install();
}

CollectionWatch::~CollectionWatch()
{
    // The page must still exist here. Only the registration goes; the document shown keeps its
    // counting function.
    removeScript(m_page);
}

void CollectionWatch::setRequests(Requests requests)
{
    m_requests = requests;
    install();
}

void CollectionWatch::leaveGarbage()
{
    evaluateInPage(m_page, "window.__collectionWatch.leave(); 1", HtmlView::kBridgeWorld);
}

CollectionWatch::Seen CollectionWatch::seen() const
{
    const QVariantList state = evaluateInPage(m_page,
                                              "(function () { var w = window.__collectionWatch;"
                                              " return w ? [w.requests, w.left.deref() === undefined] : [-1, false]; })()",
                                              HtmlView::kBridgeWorld)
                                   .toList();
    // Without an answer in time the list is empty, and the defaults of Seen stand.
    if (state.size() != 2)
        return {};
    return { .requests = state[0].toInt(), .collected = state[1].toBool() };
}

// Made once a document; run again it only changes whether requests pass.
std::string CollectionWatch::source() const
{
    const std::string collect = html::kCollectGarbageFunction;
    const std::string passOn = m_requests == Requests::PassedOn ? "true" : "false";
    return "(function () {\n"
           "  var w = window.__collectionWatch;\n"
           "  if (!w) {\n"
           "    var collect = window." + collect + ";\n"
           "    w = window.__collectionWatch = { requests: 0, left: null };\n"
           "    w.leave = function () { w.left = new WeakRef({ bulk: new Array(1000).fill(7) }); };\n"
           "    w.leave();\n"
           "    if (typeof collect === 'function')\n"
           "      window." + collect + " = function () { ++w.requests; if (w.passOn) collect(); };\n"
           "  }\n"
           "  w.passOn = " + passOn + ";\n"
           "})(); 1";
}

void CollectionWatch::install()
{
    // Scripts of the same name can coexist, so the old one must go before the new mode is
    // registered.
    removeScript(m_page);
    QWebEngineScript script;
    script.setName(kScriptName);
    script.setSourceCode(QString::fromStdString(source()));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(HtmlView::kBridgeWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
    // Injection at document creation comes too late for the document already shown.
    evaluateInPage(m_page, source(), HtmlView::kBridgeWorld);
}

}  // namespace testsupport
