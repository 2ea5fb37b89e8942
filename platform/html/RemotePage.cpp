// Pages from web servers (the advert panels): their own profile and a page that refuses every navigation but
// to http and https, so a remote page reaches neither local files nor the program's own pages and bridge.
#include "HtmlScheme.h"

#include <QCoreApplication>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace html {

namespace {

class RemoteOnlyPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return remotePageMayLoad(url); }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

QWebEngineProfile* remoteProfile()
{
    static QWebEngineProfile* profile = [] {
        // No storage name: off the record, nothing written to disk.
        auto* created = new QWebEngineProfile(QCoreApplication::instance());
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        created->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings* settings = created->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setDefaultTextEncoding(QStringLiteral("GBK"));
        QObject::connect(created, &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
        return created;
    }();
    return profile;
}

}  // namespace

bool remotePageMayLoad(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    // The panel's first page before any advert: blank, or given inline by the program.
    return scheme == QLatin1String("about") || scheme == QLatin1String("data");
}

QWebEnginePage* makeRemoteOnlyPage(QObject* parent)
{
    return new RemoteOnlyPage(remoteProfile(), parent);
}

}  // namespace html
