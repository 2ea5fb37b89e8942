#pragma once
// A web page view for the program's pages: navigation the way the program names pages (plain paths and
// "file://" URLs of the application folder, "about:blank", http pages), element events reported by element
// id and class, and a synchronous copy of the page values the program exchanges.
//
// Our own pages (the application folder's scheme) get the bridge; remote pages get none: their events are
// not heard and their values never reach the program. No page ever shows the engine's context menu.
//
// The engine's view and page are made when the view is first shown (or asked for): a page that is never
// shown costs no engine page and no page load. Until then the last navigation waits, and the values
// exchanged live in the synchronous copy alone.
//
// The learner's mouse reaches a page only once it has loaded and has its values: while a load is under way
// a click finds the view itself, never the page being replaced nor the one half drawn.
//
// An own page hidden for a second gives its document back to the engine (the engine's "discarded" state),
// unless the learner typed into it or the engine advises against it (a load under way). Shown again, it
// loads the same address afresh, gets every known value again, as after any load, and is scrolled where it
// was: a hidden page costs next to nothing, and nothing the program wrote into it is lost.
#include "HtmlBridge.h"
#include "HtmlMirror.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebEngineScript>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWebChannel;
class QWebEnginePage;
class QWebEngineView;

class HtmlView : public QWidget {
    Q_OBJECT
public:
    // Called with the URL and whether it loaded, after the view has written the bound values into the page.
    using LoadFinishedHandler = std::function<void(const std::string& url, bool ok)>;
    // Called for the event's target and then each parent up to the document until it answers true: this is
    // the walk an event table by element id or class makes. `id` is empty for an element without one.
    using ElementEventHandler =
        std::function<bool(const std::string& event, const std::string& id, const std::string& cls)>;

    // Own: the program's pages, with the bridge. RemoteOnly: pages from web servers only (adverts), in a
    // profile of their own that keeps nothing, with no bridge, no access to local files, no other scheme
    // (navigations to anything but http and https are refused), no new windows and no downloads.
    enum class Pages { Own, RemoteOnly };

    explicit HtmlView(QWidget* parent = nullptr, Pages pages = Pages::Own);
    ~HtmlView() override;

    // Makes the engine's view now, before the first show: for a page that is to be shown at once, so that
    // its load runs while the rest of the start goes on.
    void createEngineView();
    bool hasEngineView() const { return m_view != nullptr; }

    void navigate(const std::string& target);
    // Shows a page given as text (UTF-8), e.g. a dialog's first page before anything is navigated to.
    void showHtml(const std::string& page);
    std::string currentUrl() const;
    bool isLoaded() const { return m_loaded; }
    // Whether a click reaches the page: it has loaded, and one of the program's own has shown itself drawn
    // since (a page laid out but not yet shown would take a click on what the learner cannot see).
    bool takesInput() const { return m_takesInput; }
    // Completed loads of own pages since the view was made, each counted once its values were written into it.
    int completedLoads() const { return m_completedLoads; }
    bool isOwnPage() const;
    Pages pages() const { return m_pages; }

    // Thin flat scroll bars when set; none at all (the page still scrolls with the wheel) when clear.
    void setFlatScrollBars(bool flat);
    bool flatScrollBars() const { return m_flatScrollBars; }

    void setLoadFinishedHandler(LoadFinishedHandler handler) { m_onLoadFinished = std::move(handler); }
    void setElementEventHandler(ElementEventHandler handler) { m_onElementEvent = std::move(handler); }

    // Exchanged values. Reads come from the copy at once: nothing when neither side has set the value yet.
    void bindElement(const std::string& id, HtmlBinding kind);
    std::optional<std::string> elementText(const std::string& id, HtmlBinding kind) const;
    std::string elementValue(const std::string& id) const;
    bool elementChecked(const std::string& id) const;
    std::string elementInnerText(const std::string& id) const;
    std::string radioValue(const std::string& groupName) const;

    // Writes go to the copy at once and to the page as soon as it can take them; after every completed load
    // every known value is written into the new page again.
    void setElementText(const std::string& id, HtmlBinding kind, const std::string& text);
    void setElementValue(const std::string& id, const std::string& value);
    void setElementChecked(const std::string& id, bool checked);
    void setElementInnerText(const std::string& id, const std::string& text);
    void setRadioValue(const std::string& groupName, const std::string& value);
    void pushBoundValues();

    // The engine's view, made on the spot when it is not there yet.
    QWebEngineView* webView();

    static constexpr int kReleaseHiddenPageAfterMs = 1000;
    // The script world of the bridge and of the view's own scripts (its requests to collect garbage among
    // them), apart from the world of the page's scripts.
    static constexpr int kBridgeWorld = QWebEngineScript::ApplicationWorld;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the view is to show once its engine view exists: a target to navigate to, or a page as text.
    struct PendingLoad {
        std::string target;
        bool isHtml { false };
    };

    void request(PendingLoad load);
    void acceptInput(bool accept);
    void loadNow(const PendingLoad& load);
    QUrl urlOf(const std::string& target) const;
    QUrl pageUrl() const;
    void installBridge();
    void installBridgeScript();
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void onPageValues(const std::vector<HtmlMirror::Reported>& values, int appliedWrite);
    void onPageEvent(const std::string& event, const std::vector<HtmlBridge::PathElement>& path);
    void sendToPage(bool allValues, const HtmlMirror::Entry* single);
    bool mayReleasePage() const;
    void releaseHiddenPage();
    void discardHiddenPage(const QVariantList& scrolledSpots);
    bool pageIsReleased() const;

    Pages m_pages { Pages::Own };
    QWebEngineView* m_view { nullptr };
    QWebEnginePage* m_page { nullptr };
    QWebChannel* m_channel { nullptr };
    HtmlBridge* m_bridge { nullptr };
    HtmlMirror m_mirror;
    std::optional<PendingLoad> m_pendingLoad;
    bool m_loaded { false };
    int m_completedLoads { 0 };
    bool m_takesInput { false };
    int m_loadsEnded { 0 };  // the number the page's report of its first frame after a load carries
    bool m_flatScrollBars { false };
    bool m_hiddenByProgram { false };
    QString m_scrollBack;   // where a page let go was scrolled, as the page told it
    LoadFinishedHandler m_onLoadFinished;
    ElementEventHandler m_onElementEvent;
    QTimer m_releaseWhileHidden;
};
