/*
 * Runs a CDHtmlDialog in a real web engine and checks how page and members work together. The
 * fixture writes a page into a temporary application folder, registers a dialog template and
 * creates the dialog; a test then calls navigate() before it touches the page. Clicks go in as Qt
 * mouse events and come back through the event table, while bound members go into the page on load
 * and are read back on OK. Page work is asynchronous, so results are awaited with waitUntil().
 */
#include "DHtmlDialog.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "support/TempFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/TestHost.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::TempFolder;
using testsupport::evaluateInPage;
using testsupport::waitUntil;

constexpr int kPageTemplate = 9140;

// A page dialog as the program's dialogs declare one: an event table and bound members.
class CPageDlg : public CDHtmlDialog {
public:
    CPageDlg() : CDHtmlDialog(kPageTemplate, 106) {}

    std::string m_strSeat { "12" };
    int m_bLogin { 1 };
    std::vector<int> m_helpNumbers;
    int m_documents { 0 };

    HRESULT OnBtnHelp(const HtmlElement& element)
    {
        // An element without an id adds nothing. strtol gives 0 for an id that is not a number, so
        // "x" is recorded as 0.
        if (element.hasId())
            m_helpNumbers.push_back(int(std::strtol(element.id.c_str(), nullptr, 10)));
        return 0;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_DHtml_ElementValue(pDX, "seat", m_strSeat);
        DDX_DHtml_CheckBox(pDX, "login", m_bLogin);
    }
    void OnDocumentComplete(const std::string&) override { ++m_documents; }

    DECLARE_HTML_EVENTS()
};

// A class entry serves every element of that class and tells them apart by the element passed in;
// an ID entry serves a single element.
const HtmlEventEntry CPageDlg::s_htmlEvents[] = {
    HTML_CLASS_CLICK("btnHelp", &CPageDlg::OnBtnHelp),
    HTML_ID_CLICK("Ok", &CPageDlg::OnHtmlOK),
    HTML_ID_CLICK("Cancel", &CPageDlg::OnHtmlCancel),
};
IMPLEMENT_HTML_EVENTS(CPageDlg)

class HtmlDialogTest : public ::testing::Test {
protected:
    // Declared first, so the host is built before the dialog and destroyed after it.
    testsupport::TestHost host { 1024, 768 };
    TempFolder app;
    CPageDlg dialog;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::kHtmlEnginePrepared);
        DialogTemplate tpl;
        tpl.id = kPageTemplate;
        tpl.style = WS_POPUP | WS_VISIBLE;
        tpl.cx = 300;
        tpl.cy = 200;
        registerDialogTemplate(tpl);
        html::setApplicationFolderSource([this] { return app.path(); });
        app.write("pf_blue/.left.htm",
                  "<html><body><a href=# id=7 class=btnHelp>7</a> <a href=# id=x class=btnHelp>x</a> "
                  "<a href=# class=btnHelp>none</a> <a href=# id=1000 class=btnHelp><b>1000</b></a><br>"
                  "<input id=seat value=file><input type=checkbox id=login>"
                  "<button id=Ok>ok</button><button id=Cancel>cancel</button></body></html>");
        ASSERT_TRUE(dialog.Create(kPageTemplate, nullptr));
    }
    // The source lambda captures the fixture, so it must be removed before the fixture dies.
    void TearDown() override { html::setApplicationFolderSource(nullptr); }

    bool navigate()
    {
        // The count is taken before navigating, so that a document completed earlier cannot end
        // the wait.
        int before = dialog.m_documents;
        dialog.Navigate(app.path() + "\\pf_blue\\.left.htm");
        return waitUntil([&] { return dialog.m_documents > before && dialog.GetHtmlView()->isOwnPage(); });
    }
    QVariant page(const std::string& script)
    {
        return evaluateInPage(dialog.GetHtmlView()->webView()->page(), script);
    }
    void click(const std::string& selector)
    {
        // The centre of the element's box, in page coordinates, serves as the click position.
        QVariantList box = page("(function(){var r=document.querySelector('" + selector +
                                "').getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                               .toList();
        ASSERT_EQ(box.size(), 2) << selector;
        // The web view takes its input through its focus proxy, so the events must be sent to that
        // widget.
        QWidget* input = dialog.GetHtmlView()->webView()->focusProxy();
        ASSERT_NE(input, nullptr);
        QPointF at(box[0].toDouble(), box[1].toDouble());
        QMouseEvent press(QEvent::MouseButtonPress, at, input->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, input->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(input, &press);
        QCoreApplication::sendEvent(input, &release);
    }
};

TEST_F(HtmlDialogTest, ClassEntriesGetTheClickedElementsIdAndMembersReachEveryLoad)
{
    ASSERT_TRUE(navigate());
    EXPECT_EQ(page("document.getElementById('seat').value").toString(), "12");
    EXPECT_TRUE(page("document.getElementById('login').checked").toBool());

    for (const char* selector : { "[id=\"7\"]", "#x", "a:not([id])", "[id=\"1000\"] b" })
        click(selector);
    // The link without an id is clicked before link 1000, so once the third number has arrived,
    // the silent click has been passed over.
    EXPECT_TRUE(waitUntil([&] { return dialog.m_helpNumbers.size() == 3; }));
    // "x" reads as 0; the element without an id does nothing; the inner <b> belongs to link 1000.
    EXPECT_EQ(dialog.m_helpNumbers, (std::vector<int> { 7, 0, 1000 }));

    // Setting a value from script fires no event, so the input event is sent by hand. The checkbox
    // gets none, and its new state must still reach m_bLogin on OK.
    page("var s=document.getElementById('seat');s.value='34';s.dispatchEvent(new Event('input',{bubbles:true}));"
         "document.getElementById('login').checked=false;");
    click("#Ok");
    EXPECT_TRUE(waitUntil([&] { return !dialog.IsWindowVisible(); })) << "OK hides the modeless page";
    EXPECT_EQ(dialog.GetModalResult(), IDOK);
    EXPECT_EQ(dialog.m_strSeat, "34");
    EXPECT_EQ(dialog.m_bLogin, 0);

    dialog.m_strSeat = "56";
    dialog.ShowWindow(SW_SHOW);
    // The file itself says "file" for the seat, so reading "56" proves that the member overwrote
    // it on this load.
    ASSERT_TRUE(navigate());
    EXPECT_EQ(page("document.getElementById('seat').value").toString(), "56") << "members go into every new load";
    EXPECT_FALSE(page("document.getElementById('login').checked").toBool());
}

TEST_F(HtmlDialogTest, EnterAndEscNeverCloseThePage)
{
    ASSERT_TRUE(navigate());
    dialog.SetFocus();
    for (UINT vk : { UINT(VK_RETURN), UINT(VK_ESCAPE) }) {
        // Each key is tried on two routes: as host input, and as a WM_KEYDOWN handed straight to
        // PreTranslateMessage().
        host.key(vk);
        host.pump();
        MSG msg;
        msg.hwnd = dialog.m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        dialog.PreTranslateMessage(&msg);
        host.pump();
        EXPECT_TRUE(dialog.IsWindowVisible()) << vk;
    }
    // The page can still be closed by its own button, which shows that the dialog was not merely
    // stuck open.
    click("#Cancel");
    EXPECT_TRUE(waitUntil([&] { return !dialog.IsWindowVisible(); }));
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);
}

}  // namespace
