/*
 * Each request runs straight through method check, folder lookup, size-capped read, page rewrite
 * and reply, and every way out either fails the job or answers it.
 */
#include "HtmlSchemeHandler.h"

#include "HtmlScheme.h"
#include "Paths.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace {

bool isPage(const std::string& path)
{
    std::string type = html::mimeTypeFor(path);
    // Only the start is compared, because the type may carry a charset after "text/html".
    return type.rfind("text/html", 0) == 0;
}

}  // namespace

HtmlSchemeHandler::HtmlSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void HtmlSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // The query is left out and escapes are decoded before the lookup: "/a%20b.htm?x=1" is looked
    // up as "/a b.htm".
    std::string relative = job->requestUrl().path(QUrl::FullyDecoded).toStdString();
    std::optional<std::string> file = html::resolveInsideFolders(html::pageFolders(), relative);
    std::string bytes;
    if (!file || !paths::readWholeFile(*file, bytes, kMaxServedBytes)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    if (isPage(*file))
        bytes = html::transformLegacyPage(bytes);
    // The job reads the buffer on the engine's side until it is done; it owns the buffer.
    auto* body = new QBuffer(job);
    body->setData(QByteArray::fromStdString(bytes));
    job->reply(QByteArray::fromStdString(html::mimeTypeFor(*file)), body);
}
