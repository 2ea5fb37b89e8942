#include "Gbk.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "support/TempFolder.h"
#include "support/CollectionWatch.h"
#include "support/HtmlEngineAtStart.h"
#include "support/PageConsole.h"
#include "support/QtInput.h"
#include "support/TestHost.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using testsupport::TempFolder;

using testsupport::evaluateInPage;
using testsupport::waitUntil;

class HtmlViewTest : public ::testing::Test {
protected:
    TempFolder app;
    std::unique_ptr<HtmlView> view;
    int loads { 0 };
    bool lastLoadOk { false };

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::kHtmlEnginePrepared);
        testsupport::ensureApplication();
        html::setApplicationFolderSource([this] { return app.path(); });
        view = std::make_unique<HtmlView>();
        view->resize(640, 400);
        view->show();
        view->setLoadFinishedHandler([this](const std::string&, bool ok) {
            ++loads;
            lastLoadOk = ok;
        });
    }
    void TearDown() override
    {
        view.reset();
        html::setApplicationFolderSource(nullptr);
    }

    // Navigates the way the program does (a plain path with its separators) and waits for the load.
    bool open(const std::string& target)
    {
        int before = loads;
        view->navigate(target);
        return waitUntil([&] { return loads > before; });
    }
    QVariant page(const std::string& script) { return evaluateInPage(view->webView()->page(), script); }

    // The ids of the elements clicked from now on, as the view reports them.
    std::vector<std::string> clicked;
    void recordClicks()
    {
        view->setElementEventHandler([this](const std::string& event, const std::string& id, const std::string&) {
            if (event == "click")
                clicked.push_back(id);
            return !id.empty();
        });
    }

    // A page (and a plain page a.htm to come from) whose button "go" covers the view's corner from 0,0 to
    // 200,100, with `script` after it; the page's path.
    std::string buttonPage(const std::string& name, const std::string& script = {})
    {
        app.write("pf_blue/a.htm", "<html><body>a</body></html>");
        return app.write("pf_blue/" + name,
                         "<html><body><button id=go style='position:absolute;left:0;top:0;width:200px;height:100px'>go</button>" +
                             script + "</body></html>");
    }

    // A real mouse click in the middle of the element, through the widget that takes the view's input.
    void click(const std::string& selector, Qt::MouseButton button = Qt::LeftButton)
    {
        QVariantList box = page("(function(){var r=document.querySelector('" + selector +
                                "').getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                               .toList();
        ASSERT_EQ(box.size(), 2) << selector;
        ASSERT_TRUE(waitUntil([&] { return view->webView()->focusProxy() != nullptr; }));
        QWidget* input = view->webView()->focusProxy();
        QPointF at(box[0].toDouble(), box[1].toDouble());
        QMouseEvent press(QEvent::MouseButtonPress, at, input->mapToGlobal(at), button, button, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, input->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(input, &press);
        QCoreApplication::sendEvent(input, &release);
    }
};

TEST_F(HtmlViewTest, ServesGbkPageWithItsLegacyBlocksAndStyleSheet)
{
    // Written as the program writes its pages: GBK, no charset declared, both legacy blocks, a style sheet
    // named in another case than on disk.
    app.write("pf_blue/css/Css.css", gbk::fromUtf8("/* 样式 */ #t { color: rgb(1, 2, 3); }"));
    app.write("pf_blue/.home.htm",
              gbk::fromUtf8("<html><head><link rel=stylesheet href=\"css/css.css\"></head><body>"
                            "<!--[if lte IE 6]><p>旧版</p><![endif]-->"
                            "<!--[if gte IE 7]><p id=t>我要练习</p><![endif]--></body></html>"));

    ASSERT_TRUE(open(app.path() + "\\pf_blue\\.home.htm"));
    EXPECT_TRUE(lastLoadOk);
    EXPECT_TRUE(view->isOwnPage());
    EXPECT_EQ(view->currentUrl(), "app:/pf_blue/.home.htm");
    EXPECT_EQ(page("document.body.innerText.trim()").toString().toStdString(), "我要练习");
    EXPECT_TRUE(waitUntil([&] {
        return page("getComputedStyle(document.getElementById('t')).color").toString() == "rgb(1, 2, 3)";
    }));
    EXPECT_EQ(page("typeof qt").toString(), "undefined") << "page scripts must not reach the bridge";
}

TEST_F(HtmlViewTest, MissingOrEscapingPageShowsTheEnginesErrorPage)
{
    app.write("pf_blue/a.htm", "<p>a</p>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    ASSERT_TRUE(lastLoadOk);

    ASSERT_TRUE(open(app.path() + "/pf_blue/help_9.htm"));
    EXPECT_FALSE(lastLoadOk);
    ASSERT_TRUE(open("app:/pf_blue/%2E%2E/%2E%2E/etc/passwd"));
    EXPECT_FALSE(lastLoadOk);
}

TEST_F(HtmlViewTest, ClicksReachTheHandlerByIdAndClassWalkingUp)
{
    app.write("pf_blue/.left.htm",
              "<html><body>"
              "<a href=\"#\" id=\"7\" class=\"btnHelp\">seven</a><br>"
              "<a href=\"#\" id=\"x\" class=\"btnHelp\">x</a><br>"
              "<a href=\"#\" class=\"btnHelp\">none</a><br>"
              "<a href=\"#\" id=\"1000\" class=\"btnExer\"><b id=\"inner\">thousand</b></a><br>"
              "<input type=image id=\"Login\" alt=\"login\">"
              "</body></html>");
    using Call = std::tuple<std::string, std::string, std::string>;
    std::vector<Call> calls;
    view->setElementEventHandler([&](const std::string& event, const std::string& id, const std::string& cls) {
        calls.emplace_back(event, id, cls);
        return cls == "btnHelp" || cls == "btnExer" || id == "Login";  // a small event table
    });
    ASSERT_TRUE(open(app.path() + "/pf_blue/.left.htm"));

    struct Case {
        const char* selector;
        std::vector<Call> expected;
    };
    const Case cases[] = {
        { "[id=\"7\"]", { { "click", "7", "btnHelp" } } },
        { "#x", { { "click", "x", "btnHelp" } } },
        { "a:not([id])", { { "click", "", "btnHelp" } } },
        { "#inner", { { "click", "inner", "" }, { "click", "1000", "btnExer" } } },
        { "#Login", { { "click", "Login", "" } } },
    };
    for (const Case& c : cases) {
        calls.clear();
        click(c.selector);
        EXPECT_TRUE(waitUntil([&] { return calls.size() >= c.expected.size(); })) << c.selector;
        EXPECT_EQ(calls, c.expected) << c.selector;
    }
}

TEST_F(HtmlViewTest, ValuesGoBothWaysAndReachEveryNewLoad)
{
    app.write("pf_blue/login.htm",
              "<html><body>"
              "<input id=seat value=\"from file\"><input type=checkbox id=login>"
              "<div id=tmdesc>file text</div>"
              "<input type=radio name=filter id=filter value=0 checked>"
              "<input type=radio name=filter id=filter value=1>"
              "<input type=radio name=filter id=filter value=2 class=pick>"
              "<button id=Go onclick=\"document.getElementById('seat').value='by script'\">go</button>"
              "</body></html>");
    view->setElementValue("seat", "12");
    view->setElementChecked("login", true);
    view->setElementInnerText("tmdesc", "3001.要求");
    view->bindElement("filter", HtmlBinding::RadioGroup);
    std::string seatSeenByHandler;
    view->setElementEventHandler([&](const std::string&, const std::string& id, const std::string&) {
        if (id == "Go")
            seatSeenByHandler = view->elementValue("seat");
        return !id.empty();
    });

    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load == 1 ? "first load" : "after reload");
        ASSERT_TRUE(open(app.path() + "/pf_blue/login.htm"));
        ASSERT_TRUE(waitUntil([&] { return page("document.getElementById('seat').value").toString() == "12"; }));
        EXPECT_TRUE(page("document.getElementById('login').checked").toBool());
        EXPECT_EQ(page("document.getElementById('tmdesc').innerText").toString(), QString::fromUtf8("3001.要求"));

        // The learner types: the copy follows without any event of the program's.
        page("var s=document.getElementById('seat');s.value='34';s.dispatchEvent(new Event('input',{bubbles:true}))");
        EXPECT_TRUE(waitUntil([&] { return view->elementValue("seat") == "34"; }));
        click(".pick");
        EXPECT_TRUE(waitUntil([&] { return view->radioValue("filter") == "2"; }));
        // A value the page's own script sets is in the copy when the click's handler runs.
        click("#Go");
        EXPECT_TRUE(waitUntil([&] { return !seatSeenByHandler.empty(); }));
        EXPECT_EQ(seatSeenByHandler, "by script");
        seatSeenByHandler.clear();

        view->setElementValue("seat", "12");
        view->setRadioValue("filter", "1");
        EXPECT_TRUE(waitUntil([&] {
            return page("document.querySelector('input[value=\"1\"]').checked").toBool();
        }));
        EXPECT_EQ(view->elementValue("seat"), "12") << "the program's write is read back at once";
    }
}

TEST_F(HtmlViewTest, OnlyTheLearnersOwnClicksAreCommands)
{
    app.write("pf_blue/a.htm", "<html><body><button id=b style='width:99px'>b</button></body></html>");
    std::vector<std::string> heard;
    view->setElementEventHandler([&](const std::string& event, const std::string& id, const std::string&) {
        heard.push_back(event + ":" + id);
        return true;
    });
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    page("var b=document.getElementById('b');b.click();b.dispatchEvent(new MouseEvent('click',{bubbles:true}));"
         "b.dispatchEvent(new Event('change',{bubbles:true}));");
    // Events reach the program in order: once the real click is heard, any scripted one would have been too.
    click("#b");
    ASSERT_TRUE(waitUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string> { "click:b" });
}

TEST_F(HtmlViewTest, OwnPagesCannotReadLocalFiles)
{
    TempFolder outside;
    outside.write("secret.js", "window.r='read';");
    app.write("pf_blue/a.htm", "<html><body><script src=\"file://" + outside.path()
                                   + "/secret.js\" onerror=\"window.r='refused'\"></script></body></html>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    ASSERT_TRUE(waitUntil([&] { return page("window.r||''").toString() != ""; }));
    EXPECT_EQ(page("window.r").toString(), "refused");
}

TEST_F(HtmlViewTest, RightClickShowsNoMenu)
{
    app.write("pf_blue/a.htm",
              "<html><body><p id=p style='height:200px'>text</p><script>"
              "window.addEventListener('contextmenu',function(e){window.menuPrevented=e.defaultPrevented;});"
              "</script></body></html>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    click("#p", Qt::RightButton);
    EXPECT_TRUE(waitUntil([&] { return page("window.menuPrevented").toBool(); }));
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu*>(widget) && widget->isVisible()) << "a context menu is shown";
}

TEST_F(HtmlViewTest, RemotePagesGetNoBridge)
{
    bool heard = false;
    view->bindElement("seat", HtmlBinding::Value);
    view->setElementEventHandler([&](const std::string&, const std::string&, const std::string&) {
        heard = true;
        return true;
    });
    ASSERT_TRUE(open("data:text/html,<input id=seat value=remote><button id=b style='width:99px'>b</button>"));
    EXPECT_FALSE(view->isOwnPage());
    click("#b");
    page("var s=document.getElementById('seat');s.value='x';s.dispatchEvent(new Event('input',{bubbles:true}))");
    // A local page loaded afterwards proves the channel works, so the silence above was the rule, not a fault.
    app.write("pf_blue/a.htm", "<button id=b>b</button>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    EXPECT_FALSE(heard);
    EXPECT_FALSE(view->elementText("seat", HtmlBinding::Value));
    click("#b");
    EXPECT_TRUE(waitUntil([&] { return heard; }));
}

}  // namespace

namespace {

// Pages that are never shown cost no engine page; once shown, a page loads what it was last told, with the
// values written meanwhile; all our own pages share one renderer process.
//
// The script engine left to itself collects only after seconds without page work, which a learner going from
// page to page never leaves it: the view asks it to collect after a load, after values go to a page and after
// a page is let go. Each test holds a request back first and then passes one on; how soon the requests come
// is bench_page_collection's figure.
using testsupport::CollectionWatch;
using Requests = CollectionWatch::Requests;

// The watch at the view's next request in the document shown, beyond the `requests` counted already, which
// it brings up to date.
std::optional<CollectionWatch::Seen> nextRequest(const CollectionWatch& watch, int& requests)
{
    CollectionWatch::Seen seen;
    if (!waitUntil([&] { return (seen = watch.seen()).requests > requests; }))
        return std::nullopt;
    requests = seen.requests;
    return seen;
}

// Whether the garbage was still there at a request, when one came.
std::optional<bool> garbageLeft(const std::optional<CollectionWatch::Seen>& atRequest)
{
    return atRequest ? std::optional(!atRequest->collected) : std::nullopt;
}

// The control, in the same run: with the view's request held back, the garbage is still there when the
// request comes, so the engine by itself would not have collected it by then. The engine's own collections
// come in short runs seconds apart; one that falls on the request makes the control run again, a few times
// at most. `attempt` makes fresh garbage and the event, and tells whether the garbage was left at the request.
::testing::AssertionResult controlHolds(const std::function<std::optional<bool>()>& attempt)
{
    for (int tries = 0; tries < 10; ++tries) {
        const std::optional<bool> left = attempt();
        if (!left)
            return ::testing::AssertionFailure() << "the view never asked";
        if (*left)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the engine collected by itself before every request";
}

TEST_F(HtmlViewTest, TheRendererCollectsGarbageSoonAfterALoad)
{
    app.write("pf_blue/a.htm", "<p>a</p>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    CollectionWatch watch(view->webView()->page(), Requests::HeldBack);
    // Each load makes a document with the watch's garbage in it, and its requests counted from none.
    auto load = [&]() -> std::optional<CollectionWatch::Seen> {
        int requests = 0;
        if (!open(app.path() + "/pf_blue/a.htm"))
            return std::nullopt;
        return nextRequest(watch, requests);
    };
    EXPECT_TRUE(controlHolds([&] { return garbageLeft(load()); }));

    watch.setRequests(Requests::PassedOn);
    const auto seen = load();
    ASSERT_TRUE(seen) << "the view never asked";
    EXPECT_TRUE(seen->collected);
}

// A learner playing question after question loads no page, but the values written into the player's page
// leave garbage all the same.
TEST_F(HtmlViewTest, TheRendererCollectsGarbageSoonAfterValuesGoToAPage)
{
    app.write("pf_blue/a.htm", "<input id=seat>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    CollectionWatch watch(view->webView()->page(), Requests::PassedOn);
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    int requests = 0;
    ASSERT_TRUE(nextRequest(watch, requests)) << "the view never asked after the load";
    int value = 0;
    auto write = [&] {
        watch.leaveGarbage();
        view->setElementValue("seat", std::to_string(++value));
        return nextRequest(watch, requests);
    };

    watch.setRequests(Requests::HeldBack);
    EXPECT_TRUE(controlHolds([&] { return garbageLeft(write()); }));

    watch.setRequests(Requests::PassedOn);
    const auto seen = write();
    ASSERT_TRUE(seen) << "the view never asked";
    EXPECT_TRUE(seen->collected);
}

// A page let go leaves its document to the collector too; the page still running asks for it (the first of
// the running pages, this test's view, made before the other).
TEST_F(HtmlViewTest, TheRendererCollectsGarbageSoonAfterAPageIsLetGo)
{
    using State = QWebEnginePage::LifecycleState;
    app.write("pf_blue/a.htm", "<p>a</p>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    CollectionWatch watch(view->webView()->page(), Requests::PassedOn);
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    int requests = 0;
    ASSERT_TRUE(nextRequest(watch, requests)) << "the view never asked after the load";

    // Every load of the other page is asked for before it goes: no request of a load is still to come then.
    HtmlView other;
    other.resize(320, 200);
    bool otherLoaded = false;
    other.setLoadFinishedHandler([&](const std::string&, bool) { otherLoaded = true; });
    auto showOther = [&] {
        otherLoaded = false;
        other.show();
        return waitUntil([&] { return otherLoaded; }) && nextRequest(watch, requests);
    };
    auto letGo = [&] {
        watch.leaveGarbage();
        other.hide();
        const auto seen = nextRequest(watch, requests);
        EXPECT_TRUE(waitUntil([&] { return other.webView()->page()->lifecycleState() == State::Discarded; }));
        return seen;
    };
    other.navigate(app.path() + "/pf_blue/a.htm");
    ASSERT_TRUE(showOther());

    watch.setRequests(Requests::HeldBack);
    EXPECT_TRUE(controlHolds([&]() -> std::optional<bool> {
        const std::optional<bool> left = garbageLeft(letGo());
        return left && showOther() ? left : std::nullopt;
    }));

    watch.setRequests(Requests::PassedOn);
    const auto seen = letGo();
    ASSERT_TRUE(seen) << "the view never asked";
    EXPECT_TRUE(seen->collected);
}

// No OpenGL driver is loaded for pages, yet they paint: the engine composes them in software.
TEST_F(HtmlViewTest, PagesPaintWithoutOpenGl)
{
    app.write("pf_blue/a.htm", "<body style='margin:0;background:#1060c0'></body>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    auto* surface = qobject_cast<QQuickWidget*>(view->webView()->focusProxy());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->quickWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    EXPECT_TRUE(waitUntil([&] { return view->grab().toImage().pixel(320, 200) == qRgb(0x10, 0x60, 0xc0); }));
}

// A page hidden by the program gives its document back after a moment; shown again it is loaded afresh
// with the values written meanwhile, scrolled where it was, and the bridge answers again. A quick hide and
// show keeps it as is.
TEST_F(HtmlViewTest, AHiddenPageIsLetGoAndComesBackWithItsValuesItsPlaceAndItsBridge)
{
    using State = QWebEnginePage::LifecycleState;
    app.write("pf_blue/a.htm", "<input id=seat><a href=# id=go>go</a>"
                               "<div id=box style='height:100px;overflow:auto'><div style='height:900px'></div></div>"
                               "<div style='height:3000px'></div>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    view->setElementValue("seat", "34");
    ASSERT_EQ(page("window.mark = 1").toInt(), 1);
    QWebEnginePage* engine = view->webView()->page();

    const int loadsBefore = loads;
    view->hide();
    view->show();
    EXPECT_FALSE(waitUntil([&] { return engine->lifecycleState() != State::Active; },
                           HtmlView::kReleaseHiddenPageAfterMs + 500));
    EXPECT_EQ(loads, loadsBefore);
    EXPECT_EQ(page("window.mark").toInt(), 1);

    ASSERT_EQ(page("document.getElementById('box').scrollTop = 40; scrollTo(0, 500); 1").toInt(), 1);
    view->hide();
    ASSERT_TRUE(waitUntil([&] { return engine->lifecycleState() == State::Discarded; }));
    EXPECT_FALSE(view->isLoaded());
    view->setElementValue("seat", "56");

    view->show();
    ASSERT_TRUE(waitUntil([&] { return loads > loadsBefore && view->isLoaded(); }));
    EXPECT_EQ(view->currentUrl(), "app:/pf_blue/a.htm");
    EXPECT_EQ(page("typeof window.mark").toString(), "undefined");
    EXPECT_TRUE(waitUntil([&] { return page("document.getElementById('seat').value").toString() == "56"; }));
    EXPECT_TRUE(waitUntil([&] {
        return page("[scrollY, document.getElementById('box').scrollTop].join()").toString() == "500,40";
    }));
    recordClicks();
    ASSERT_EQ(page("scrollTo(0, 0); 1").toInt(), 1);
    click("#go");
    EXPECT_TRUE(waitUntil([&] { return clicked == std::vector<std::string> { "go" }; }));
}

// A page that keeps its later part out of its first frame (a long list's rows, in a style element it takes
// away itself later) is made whole before it is scrolled back: the spot lies below its first frame's end.
TEST_F(HtmlViewTest, APageLetGoFarDownWhatItShowsLaterComesBackThere)
{
    using State = QWebEnginePage::LifecycleState;
    app.write("pf_blue/long.htm", "<style class=pelorin-later>#rest{display:none}</style>"
                                  "<div id=box style='height:100px;overflow:auto'><div style='height:300px'></div>"
                                  "<div id=rest style='height:3000px'></div></div>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/long.htm"));
    // As the page's own script would once its first frame stood.
    ASSERT_EQ(page("document.querySelector('style.pelorin-later').remove(); "
                   "document.getElementById('box').scrollTop = 2000; document.getElementById('box').scrollTop")
                  .toInt(),
              2000);
    QWebEnginePage* engine = view->webView()->page();
    view->hide();
    ASSERT_TRUE(waitUntil([&] { return engine->lifecycleState() == State::Discarded; }));

    view->show();
    ASSERT_TRUE(waitUntil([&] { return view->isLoaded(); }));
    EXPECT_TRUE(waitUntil([&] { return page("document.getElementById('box').scrollTop").toInt() == 2000; }));
}

// However often pages are let go and brought back, each document has one bridge: every click is heard
// once, the values reach it, and no reply meant for one channel reaches another.
TEST_F(HtmlViewTest, EachDocumentHasOneBridgeHoweverOftenItsPageIsLetGoAndBroughtBack)
{
    using State = QWebEnginePage::LifecycleState;
    testsupport::PageConsoleErrors console;
    app.write("pf_blue/a.htm", "<input id=seat><a href=# id=go>go</a>");
    app.write("pf_blue/b.htm", "<p>b</p>");
    // Several pages let go and brought back together, as the main window's pages are.
    std::vector<std::unique_ptr<HtmlView>> others;
    for (int i = 0; i < 4; ++i) {
        others.push_back(std::make_unique<HtmlView>());
        others.back()->resize(320, 200);
        others.back()->show();
        others.back()->navigate(app.path() + "/pf_blue/b.htm");
    }
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(others.begin(), others.end(), [](const auto& v) { return v->isLoaded(); });
    }));
    int clicks = 0;
    view->setElementEventHandler([&](const std::string& event, const std::string& id, const std::string&) {
        clicks += event == "click" && id == "go";
        return !id.empty();
    });
    QWebEnginePage* engine = view->webView()->page();
    for (int round = 1; round <= 3; ++round) {
        // Pages made and gone meanwhile, as a question's hint pages are.
        for (int i = 0; i < 3; ++i) {
            HtmlView passing;
            passing.resize(320, 200);
            passing.show();
            passing.navigate(app.path() + "/pf_blue/b.htm");
            ASSERT_TRUE(waitUntil([&] { return passing.isLoaded(); }));
        }
        for (auto& other : others)
            other->hide();
        view->hide();
        ASSERT_TRUE(waitUntil([&] {
            return engine->lifecycleState() == State::Discarded &&
                   std::all_of(others.begin(), others.end(), [](const auto& v) {
                       return v->webView()->page()->lifecycleState() == State::Discarded;
                   });
        })) << round;
        view->setElementValue("seat", std::to_string(round));
        const int loadsBefore = loads;
        for (auto& other : others)
            other->show();
        view->show();
        ASSERT_TRUE(waitUntil([&] { return loads > loadsBefore && view->isLoaded(); })) << round;
        EXPECT_TRUE(waitUntil([&] {
            return page("document.getElementById('seat').value").toString().toStdString() == std::to_string(round);
        })) << round;
        click("#go");
        EXPECT_TRUE(waitUntil([&] { return clicks == round; })) << round;
    }
    EXPECT_FALSE(waitUntil([&] { return clicks > 3; }, 300));
    EXPECT_EQ(console.take(), std::vector<std::string> {});
}

// A document the engine left without the page's script gets its bridge once it has loaded.
TEST_F(HtmlViewTest, ADocumentWithoutThePagesScriptGetsItsBridgeOnceLoaded)
{
    app.write("pf_blue/a.htm", "<input id=seat><a href=# id=go>go</a>");
    view->webView()->page()->scripts().clear();
    view->setElementValue("seat", "34");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    EXPECT_TRUE(waitUntil([&] { return page("document.getElementById('seat').value").toString() == "34"; }));
    recordClicks();
    click("#go");
    EXPECT_TRUE(waitUntil([&] { return clicked == std::vector<std::string> { "go" }; }));
}

// The engine answers on the page's one transport whichever document is in the page: a reply to a call the
// document before made is dropped, not run as a callback of this one.
TEST_F(HtmlViewTest, AReplyToAnotherDocumentsCallIsDropped)
{
    testsupport::PageConsoleErrors console;
    app.write("pf_blue/a.htm", "<a href=# id=go>go</a>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    recordClicks();
    click("#go");
    ASSERT_TRUE(waitUntil([&] { return clicked.size() == 1; }));

    bool answered = false;
    QVariant outcome;
    view->webView()->page()->runJavaScript(
        "(function () { try { [0, 1, 2, 'elsewhere:1'].forEach(function (id) {"
        "  qt.webChannelTransport.onmessage({ data: JSON.stringify({ type: 10, id: id, data: null }) }); });"
        "  return 'dropped'; } catch (e) { return String(e); } })()",
        QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
            outcome = value;
            answered = true;
        });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(outcome.toString().toStdString(), "dropped");
    click("#go");
    EXPECT_TRUE(waitUntil([&] { return clicked.size() == 2; }));
    EXPECT_EQ(console.take(), std::vector<std::string> {});
}

// What the learner typed into a page and did not send yet stays: that page is not let go while hidden,
// until it is loaded afresh.
// A page still loading stands half drawn (here its button, with a script below it that keeps the load going):
// a click on it must not act, since what the program wrote into the page has not reached it yet.
TEST_F(HtmlViewTest, AClickOnAPageStillLoadingNeverReachesIt)
{
    const std::string slow = buttonPage("slow.htm", "<script>var t=Date.now();while(Date.now()-t<1500);</script>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    recordClicks();
    const int before = loads;
    view->navigate(slow);
    waitUntil([] { return false; }, 300);
    const QPoint onTheButton(50, 50);
    testsupport::qtinput::click(view->windowHandle(), onTheButton);
    ASSERT_TRUE(waitUntil([&] { return loads > before; }));
    EXPECT_FALSE(waitUntil([&] { return !clicked.empty(); }, 500)) << "a click before the load was heard";

    testsupport::qtinput::click(view->windowHandle(), onTheButton);
    EXPECT_TRUE(waitUntil([&] { return clicked == std::vector<std::string> { "go" }; })) << "the loaded page's button";
}

// A page that ended its load out of sight stands laid out but not drawn when its view shows: the learner sees
// the view's old picture, so a click there must not act until the page has shown itself drawn.
TEST_F(HtmlViewTest, AClickOnAPageLoadedButNotYetDrawnNeverReachesIt)
{
    const std::string go = buttonPage("go.htm");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    recordClicks();
    view->hide();
    ASSERT_TRUE(open(go));
    view->show();
    const QPoint onTheButton(50, 50);
    testsupport::qtinput::click(view->windowHandle(), onTheButton);
    EXPECT_FALSE(waitUntil([&] { return !clicked.empty(); }, 1000)) << "a click before the page was drawn was heard";

    ASSERT_TRUE(waitUntil([&] { return view->takesInput(); }));
    testsupport::qtinput::click(view->windowHandle(), onTheButton);
    EXPECT_TRUE(waitUntil([&] { return clicked == std::vector<std::string> { "go" }; })) << "the drawn page's button";
}

TEST_F(HtmlViewTest, APageTheLearnerTypedIntoIsKeptWhileHidden)
{
    using State = QWebEnginePage::LifecycleState;
    app.write("pf_blue/a.htm", "<input id=seat>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    // As the learner's mouse and keyboard reach the program: through the window system's entry.
    const QVariantList box = page("(function(){var r=document.getElementById('seat').getBoundingClientRect();"
                                  "return [r.left+r.width/2,r.top+r.height/2];})()")
                                 .toList();
    ASSERT_EQ(box.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return view->takesInput() && view->webView()->focusProxy() != nullptr; }));
    const QPoint at = view->webView()->focusProxy()->mapTo(view.get(), QPoint(box[0].toInt(), box[1].toInt()));
    testsupport::qtinput::click(view->windowHandle(), at);
    testsupport::qtinput::type(view->windowHandle(), "12");
    ASSERT_TRUE(waitUntil([&] { return page("document.getElementById('seat').value").toString() == "12"; }));

    view->hide();
    QWebEnginePage* engine = view->webView()->page();
    EXPECT_FALSE(waitUntil([&] { return engine->lifecycleState() != State::Active; },
                           HtmlView::kReleaseHiddenPageAfterMs + 1000));
    view->show();
    EXPECT_EQ(page("document.getElementById('seat').value").toString(), "12");

    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));
    view->hide();
    EXPECT_TRUE(waitUntil([&] { return engine->lifecycleState() == State::Discarded; }));
}

TEST_F(HtmlViewTest, AHiddenViewLoadsItsLastPageWhenShownAndOwnPagesShareOneProcess)
{
    app.write("pf_blue/a.htm", "<input id=seat>");
    app.write("pf_blue/b.htm", "<input id=seat>");
    ASSERT_TRUE(open(app.path() + "/pf_blue/a.htm"));

    QWidget parent;
    parent.resize(320, 200);
    auto* hidden = new HtmlView(&parent);
    hidden->resize(320, 200);
    int hiddenLoads = 0;
    hidden->setLoadFinishedHandler([&](const std::string&, bool) { ++hiddenLoads; });
    hidden->navigate(app.path() + "/pf_blue/a.htm");
    hidden->navigate(app.path() + "/pf_blue/b.htm");
    hidden->setElementValue("seat", "34");
    EXPECT_FALSE(waitUntil([&] { return hiddenLoads > 0; }, 500));
    EXPECT_FALSE(hidden->hasEngineView());
    EXPECT_EQ(hidden->currentUrl(), "app:/pf_blue/b.htm");
    EXPECT_TRUE(hidden->isOwnPage());

    parent.show();
    ASSERT_TRUE(waitUntil([&] { return hiddenLoads == 1 && hidden->isLoaded(); }));
    EXPECT_EQ(hidden->currentUrl(), "app:/pf_blue/b.htm");
    EXPECT_TRUE(waitUntil([&] {
        return evaluateInPage(hidden->webView()->page(), "document.getElementById('seat').value").toString() == "34";
    }));
    const qint64 process = view->webView()->page()->renderProcessPid();
    EXPECT_NE(process, 0);
    EXPECT_EQ(hidden->webView()->page()->renderProcessPid(), process);
}

}  // namespace
