#include "HtmlView.h"

#include "FreedMemory.h"
#include "HtmlScheme.h"

#include <QFile>
#include <QHideEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A page the program navigates away from leaves its documents to the renderer's garbage collector, which
// waits for seconds without page work before it runs. A learner going from mode page to mode page, each
// page loaded afresh, never leaves it those seconds, and the one renderer of all our pages grows by the
// documents of every page shown. So half a second after a load the renderer is asked to collect once, the
// loads of that half second sharing it; any of our running pages can ask, since they share the renderer and
// its script heap. A page let go while hidden leaves its document behind the same way. Values written into
// a page and the page's reports leave garbage too (each write is a script of its own), and a learner
// playing question after question loads no page at all: two seconds after such traffic the renderer is
// asked to collect as well, however long the traffic goes on.
class RendererCollection : public QObject {
public:
    static constexpr int kAfterLoadMs = 500;
    static constexpr int kAfterTrafficMs = 2000;

    explicit RendererCollection(QObject* parent) : QObject(parent)
    {
        m_quiet.setSingleShot(true);
        connect(&m_quiet, &QTimer::timeout, this, [this] { collect(); });
    }

    void add(QWebEnginePage* page) { m_pages.emplace_back(page); }
    void afterLoad() { collectWithin(kAfterLoadMs); }
    void afterRelease() { collectWithin(kAfterLoadMs); }
    void afterTraffic() { collectWithin(kAfterTrafficMs); }

private:
    void collectWithin(int ms)
    {
        if (!m_quiet.isActive() || m_quiet.remainingTime() > ms)
            m_quiet.start(ms);
    }

    void collect()
    {
        std::erase_if(m_pages, [](const QPointer<QWebEnginePage>& page) { return page.isNull(); });
        const auto running = std::find_if(m_pages.begin(), m_pages.end(), [](const auto& page) {
            return page->lifecycleState() == QWebEnginePage::LifecycleState::Active;
        });
        if (running == m_pages.end())
            return;
        const QString function = QLatin1String(html::kCollectGarbageFunction);
        (*running)->runJavaScript(QStringLiteral("typeof %1 === 'function' && %1();").arg(function),
                                  HtmlView::kBridgeWorld);
    }

    QTimer m_quiet;
    std::vector<QPointer<QWebEnginePage>> m_pages;
};

// One for all views; it goes with the profile, before the engine shuts down.
RendererCollection& rendererCollection()
{
    static QPointer<RendererCollection> collection;
    if (!collection)
        collection = new RendererCollection(html::engineProfile());
    return *collection;
}

// The bridge's source, run once in each document of our pages. The engine runs it as the page's script as
// each document is made; it keeps a page's scripts badly across letting a page go and bringing it back
// (copies that ran two or more times in one document, each with a channel of its own on the one transport,
// or none at all), so the source makes one bridge a document however often it runs, and every completed load
// runs it once more for a document that was left without one.
const QString& bridgeSource()
{
    static const QString source =
        QStringLiteral("(function () {\nif (window.__pelorinBridgeInstalled)\n    return;\n"
                       "window.__pelorinBridgeInstalled = true;\n") +
        readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n') +
        readResource(QStringLiteral(":/pelorin/bridge.js"))
            .replace(QLatin1String("%SCHEME%"), QLatin1String(html::kSchemeName)) +
        QStringLiteral("\n})();\n");
    return source;
}

QJsonObject bindingJson(const HtmlMirror::Entry& entry)
{
    return QJsonObject { { "id", QString::fromStdString(entry.id) },
                         { "kind", QString(QChar(HtmlBridge::kindLetter(entry.kind))) } };
}

}  // namespace

HtmlView::HtmlView(QWidget* parent, Pages pages) : QWidget(parent), m_pages(pages)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_releaseWhileHidden.setSingleShot(true);
    connect(&m_releaseWhileHidden, &QTimer::timeout, this, [this] { releaseHiddenPage(); });
}

void HtmlView::createEngineView()
{
    if (m_view)
        return;
    m_view = new QWebEngineView(this);
    acceptInput(m_takesInput);
    m_page = m_pages == Pages::Own ? new QWebEnginePage(html::engineProfile(), m_view)
                                 : html::makeRemoteOnlyPage(m_view);
    m_view->setPage(m_page);
    // The engine's own menu is never offered; the page script also cancels the request inside the page.
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(m_view);

    if (m_pages == Pages::Own) {
        installBridge();
        rendererCollection().add(m_page);
    }
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { onLoadStarted(); });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) { onLoadFinished(ok); });
    if (std::optional<PendingLoad> pending = std::exchange(m_pendingLoad, std::nullopt))
        loadNow(*pending);
}

QWebEngineView* HtmlView::webView()
{
    createEngineView();
    return m_view;
}

void HtmlView::showEvent(QShowEvent* event)
{
    m_hiddenByProgram = false;
    m_releaseWhileHidden.stop();
    createEngineView();
    QWidget::showEvent(event);
}

// Only a hide the program makes: a window minimised by the learner keeps its pages as they are.
void HtmlView::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous() && m_pages == Pages::Own && m_page) {
        m_hiddenByProgram = true;
        m_releaseWhileHidden.start(kReleaseHiddenPageAfterMs);
    }
    QWidget::hideEvent(event);
}

bool HtmlView::mayReleasePage() const
{
    return m_page && m_hiddenByProgram && !isVisible() &&
           m_page->lifecycleState() == QWebEnginePage::LifecycleState::Active;
}

// A page the learner typed into stays as it is: what was typed and not sent yet may not have reached the
// engine's copy of the page's state, and would be lost with the document. Nor may the engine's copy hold
// where the page was scrolled: the page tells, and gets it back once loaded again.
void HtmlView::releaseHiddenPage()
{
    if (!mayReleasePage())
        return;
    const QString ask =
        QStringLiteral("typeof __pelorinScrolledSpots === 'function' ? __pelorinScrolledSpots() : null");
    m_page->runJavaScript(ask, kBridgeWorld, [view = QPointer<HtmlView>(this)](const QVariant& spots) {
        if (view && spots.typeId() == QMetaType::QVariantList)
            view->discardHiddenPage(spots.toList());
    });
}

// The engine advises in steps: a hidden page it may freeze, a frozen one it may discard. A page it would
// only freeze (a load under way, say) goes back to running as it was.
void HtmlView::discardHiddenPage(const QVariantList& scrolledSpots)
{
    using State = QWebEnginePage::LifecycleState;
    if (!mayReleasePage() || m_page->recommendedState() != State::Frozen)
        return;
    m_page->setLifecycleState(State::Frozen);
    if (m_page->recommendedState() != State::Discarded) {
        m_page->setLifecycleState(State::Active);
        return;
    }
    m_page->setLifecycleState(State::Discarded);
    m_loaded = false;
    acceptInput(false);
    m_scrollBack = scrolledSpots.isEmpty()
                       ? QString()
                       : QString::fromUtf8(QJsonDocument::fromVariant(scrolledSpots).toJson(QJsonDocument::Compact));
    rendererCollection().afterRelease();
    freedmemory::returnSoon();
}

bool HtmlView::pageIsReleased() const
{
    return m_page && m_page->lifecycleState() == QWebEnginePage::LifecycleState::Discarded;
}

void HtmlView::installBridge()
{
    m_bridge = new HtmlBridge(this);
    m_bridge->setValuesHandler([this](const auto& values, int applied) { onPageValues(values, applied); });
    m_bridge->setEventHandler([this](const auto& event, const auto& path) { onPageEvent(event, path); });
    m_bridge->setPaintedHandler([this](int load) {
        // A report of a document the view has left since, or of one it has let go, opens nothing.
        if (m_loaded && load == m_loadsEnded)
            acceptInput(true);
    });
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("pelorinBridge"), m_bridge);
    // The channel lives in the program's own script world: page scripts never see its transport.
    m_page->setWebChannel(m_channel, kBridgeWorld);
    installBridgeScript();
}

HtmlView::~HtmlView()
{
    m_hiddenByProgram = false;   // an answer the page still owes finds nothing to let go
    // The page must go before its profile, and before the channel it refers to.
    if (m_view)
        m_view->setPage(nullptr);
    delete m_page;
}

void HtmlView::installBridgeScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("pelorin-bridge"));
    script.setSourceCode(bridgeSource());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(kBridgeWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
}

void HtmlView::navigate(const std::string& target)
{
    request({ target, false });
}

void HtmlView::showHtml(const std::string& page)
{
    request({ page, true });
}

void HtmlView::acceptInput(bool accept)
{
    // Passed over, the learner's mouse finds this widget instead of the engine's, which takes none.
    m_takesInput = accept;
    if (m_view)
        m_view->setAttribute(Qt::WA_TransparentForMouseEvents, !accept);
}

void HtmlView::request(PendingLoad load)
{
    m_loaded = false;
    // Until the new page is there, what stands in the view is the old one or a page half drawn: a click on
    // it would act on what is not meant any more, or not yet.
    acceptInput(false);
    m_scrollBack.clear();   // another page, or the same one written again: it starts at its top
    if (m_view)
        loadNow(load);
    else
        m_pendingLoad = std::move(load);
}

QUrl HtmlView::urlOf(const std::string& target) const
{
    // A remote-only page refuses the address itself unless it is http(s).
    return m_pages == Pages::RemoteOnly ? QUrl(QString::fromStdString(target))
                                        : html::navigationUrl(target, html::pageFolders());
}

void HtmlView::loadNow(const PendingLoad& load)
{
    if (load.isHtml)
        m_page->setHtml(QString::fromStdString(load.target));
    else
        m_page->load(urlOf(load.target));
}

// Before the engine view exists, the page it is to load: the one a navigation named, none for a page given
// as text.
QUrl HtmlView::pageUrl() const
{
    if (m_page)
        return m_page->url();
    if (!m_pendingLoad || m_pendingLoad->isHtml)
        return {};
    return urlOf(m_pendingLoad->target);
}

std::string HtmlView::currentUrl() const
{
    return pageUrl().toString().toStdString();
}

bool HtmlView::isOwnPage() const
{
    return html::isOwnPage(pageUrl());
}

void HtmlView::setFlatScrollBars(bool flat)
{
    m_flatScrollBars = flat;
    if (m_loaded)
        sendToPage(false, nullptr);
}

void HtmlView::bindElement(const std::string& id, HtmlBinding kind)
{
    m_mirror.bind(id, kind);
}

std::optional<std::string> HtmlView::elementText(const std::string& id, HtmlBinding kind) const
{
    return m_mirror.text(id, kind);
}

std::string HtmlView::elementValue(const std::string& id) const
{
    return m_mirror.text(id, HtmlBinding::Value).value_or(std::string());
}

bool HtmlView::elementChecked(const std::string& id) const
{
    return m_mirror.text(id, HtmlBinding::Checked).value_or(std::string()) == "1";
}

std::string HtmlView::elementInnerText(const std::string& id) const
{
    return m_mirror.text(id, HtmlBinding::InnerText).value_or(std::string());
}

std::string HtmlView::radioValue(const std::string& groupName) const
{
    return m_mirror.text(groupName, HtmlBinding::RadioGroup).value_or(std::string());
}

void HtmlView::setElementText(const std::string& id, HtmlBinding kind, const std::string& text)
{
    m_mirror.write(id, kind, text);
    for (const HtmlMirror::Entry& entry : m_mirror.entries())
        if (entry.id == id && entry.kind == kind)
            sendToPage(false, &entry);
}

void HtmlView::setElementValue(const std::string& id, const std::string& value)
{
    setElementText(id, HtmlBinding::Value, value);
}

void HtmlView::setElementChecked(const std::string& id, bool checked)
{
    setElementText(id, HtmlBinding::Checked, checked ? "1" : "0");
}

void HtmlView::setElementInnerText(const std::string& id, const std::string& text)
{
    setElementText(id, HtmlBinding::InnerText, text);
}

void HtmlView::setRadioValue(const std::string& groupName, const std::string& value)
{
    setElementText(groupName, HtmlBinding::RadioGroup, value);
}

void HtmlView::pushBoundValues()
{
    sendToPage(true, nullptr);
}

void HtmlView::onLoadStarted()
{
    m_loaded = false;
    acceptInput(false);
}

void HtmlView::onLoadFinished(bool ok)
{
    m_loaded = true;
    // A page the program loaded into a hidden view is let go again in turn.
    if (m_hiddenByProgram && !m_releaseWhileHidden.isActive())
        m_releaseWhileHidden.start(kReleaseHiddenPageAfterMs);
    if (m_pages == Pages::RemoteOnly) {
        acceptInput(true);
        if (m_onLoadFinished)
            m_onLoadFinished(currentUrl(), ok);
        return;
    }
    m_page->runJavaScript(bridgeSource(), kBridgeWorld);
    sendToPage(true, nullptr);
    if (!m_scrollBack.isEmpty())
        m_page->runJavaScript(QStringLiteral("window.__pelorinScrollTo && __pelorinScrollTo(%1);")
                                  .arg(std::exchange(m_scrollBack, QString())),
                              kBridgeWorld);
    rendererCollection().afterLoad();
    // The program's own page takes clicks once it reports a frame drawn; another has no bridge to report by.
    ++m_loadsEnded;
    if (isOwnPage())
        m_page->runJavaScript(QStringLiteral("window.__pelorinAfterPaint && __pelorinAfterPaint(%1);").arg(m_loadsEnded),
                              kBridgeWorld);
    else
        acceptInput(true);
    if (m_onLoadFinished)
        m_onLoadFinished(currentUrl(), ok);
    ++m_completedLoads;
}

void HtmlView::onPageValues(const std::vector<HtmlMirror::Reported>& values, int appliedWrite)
{
    if (m_pages != Pages::Own || !isOwnPage())
        return;
    m_mirror.acceptFromPage(values, appliedWrite);
    rendererCollection().afterTraffic();
}

void HtmlView::onPageEvent(const std::string& event, const std::vector<HtmlBridge::PathElement>& path)
{
    if (m_pages != Pages::Own || !isOwnPage())
        return;
    rendererCollection().afterTraffic();
    if (!m_onElementEvent)
        return;
    for (const HtmlBridge::PathElement& element : path)
        if (m_onElementEvent(event, element.id, element.cls))
            return;
}

// Writes go in order with every other script call, so the page applies them in the order they were made.
void HtmlView::sendToPage(bool allValues, const HtmlMirror::Entry* single)
{
    // No script of ours ever runs in a remote page; a page not made yet, or let go while hidden, gets all
    // at its next load.
    if (m_pages != Pages::Own || !m_page || pageIsReleased())
        return;
    QJsonObject message { { "flat", m_flatScrollBars }, { "upTo", m_mirror.lastWrite() } };
    QJsonArray bindings;
    QJsonArray writes;
    for (const HtmlMirror::Entry& entry : m_mirror.entries()) {
        bindings.append(bindingJson(entry));
        if (entry.text && (allValues || &entry == single)) {
            QJsonObject write = bindingJson(entry);
            write.insert("text", QString::fromStdString(*entry.text));
            writes.append(write);
        }
    }
    message.insert("bindings", bindings);
    message.insert("writes", writes);
    QString json = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    m_page->runJavaScript(QStringLiteral("window.__pelorinApply && window.__pelorinApply(%1);").arg(json),
                          kBridgeWorld);
    rendererCollection().afterTraffic();
}
