/*
 * Hosts a web page as a dialog's surface and ties it to the subclass's members and handlers.
 * OnInitDialog makes the view and hooks two callbacks to it: page events go through
 * dispatchElementEvent to the subclass's table, finished loads through onLoadFinished to the data
 * exchange. UpdateData hands a CDataExchange to the subclass's DoDataExchange, and the DDX_DHtml_*
 * functions called there end in the exchange template, which finds the view again through the
 * dialog pointer. Until OnInitDialog has run m_view is null, and calls that need the page do
 * nothing or return an empty string.
 */
#include "DHtmlDialog.h"

#include "HtmlView.h"

#include <QWidget>

#include <cstdlib>

namespace {

// Null for a dialog of another kind and while there is no view; exchange then leaves both the page
// and the member alone.
HtmlView* viewOf(CDataExchange* pDX)
{
    auto* dialog = dynamic_cast<CDHtmlDialog*>(pDX->m_pDlgWnd);
    return dialog ? dialog->GetHtmlView() : nullptr;
}

// Exchanges one value as text; the member's own form is converted by the caller.
template <class ToText, class FromText>
void exchange(CDataExchange* pDX, const char* id, HtmlBinding kind, ToText toText, FromText fromText)
{
    HtmlView* view = viewOf(pDX);
    if (!view || !id)
        return;
    if (!pDX->m_bSaveAndValidate) {
        view->setElementText(id, kind, toText());
        return;
    }
    view->bindElement(id, kind);
    // No value and empty text differ: without a value fromText is not called and the member keeps
    // its content, while "" is passed on and turns an int member into 0.
    if (std::optional<std::string> text = view->elementText(id, kind))
        fromText(*text);
}

// The page's texts are numbers the way the learner typed them: leading blanks, a sign, digits up to the
// first other character, 0 when there are none.
int leadingInteger(const std::string& text)
{
    return int(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

CDHtmlDialog::CDHtmlDialog(UINT nIDTemplate, UINT htmlResource, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nHtmlResource(htmlResource)
{
}

CDHtmlDialog::~CDHtmlDialog() = default;

BOOL CDHtmlDialog::OnInitDialog()
{
    QWidget* client = clientWidget();
    m_view = new HtmlView(client, m_bRemoteOnly ? HtmlView::Pages::RemoteOnly : HtmlView::Pages::Own);
    m_view->setGeometry(client->rect());
    m_view->setFlatScrollBars(m_bFlatScrollBars);
    // Both handlers are set before the first page is given to the view below, so no load starts
    // without them.
    m_view->setElementEventHandler([this](const std::string& event, const std::string& id, const std::string& cls) {
        return dispatchElementEvent(event, id, cls);
    });
    // The second argument is dropped: the exchange and OnDocumentComplete run whatever it says.
    m_view->setLoadFinishedHandler([this](const std::string& url, bool) { onLoadFinished(url); });
    m_view->show();
    m_view->lower();  // the page is the dialog's surface: its child windows lie above it
    // The number only decides whether a first page is shown; any value but 0 gives the same blank
    // page.
    if (m_nHtmlResource != 0)
        m_view->showHtml(BlankPage("CHtmlDlg"));
    CDialog::OnInitDialog();
    return TRUE;
}

std::string CDHtmlDialog::BlankPage(const std::string& bodyId)
{
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head>"
           "<body id=\"" + bodyId + "\" style=\"background-color:#0050a0\"></body></html>";
}

// A target given before OnInitDialog is dropped, not kept for later, unlike the flag of
// SetFlatScrollBars.
void CDHtmlDialog::Navigate(const std::string& target)
{
    if (m_view)
        m_view->navigate(target);
}

void CDHtmlDialog::CreatePageEngineNow()
{
    if (m_view)
        m_view->createEngineView();
}

std::string CDHtmlDialog::GetCurrentUrl() const
{
    return m_view ? m_view->currentUrl() : std::string();
}

void CDHtmlDialog::SetFlatScrollBars(bool flat)
{
    // Stored even when there is no view yet, because OnInitDialog passes the flag on to the view
    // it makes.
    m_bFlatScrollBars = flat;
    if (m_view)
        m_view->setFlatScrollBars(flat);
}

std::string CDHtmlDialog::GetElementValue(const std::string& id) const
{
    return m_view ? m_view->elementValue(id) : std::string();
}

void CDHtmlDialog::SetElementValue(const std::string& id, const std::string& value)
{
    if (m_view)
        m_view->setElementValue(id, value);
}

std::string CDHtmlDialog::GetElementInnerText(const std::string& id) const
{
    return m_view ? m_view->elementInnerText(id) : std::string();
}

void CDHtmlDialog::SetElementInnerText(const std::string& id, const std::string& text)
{
    if (m_view)
        m_view->setElementInnerText(id, text);
}

void CDHtmlDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_view)
        m_view->setGeometry(0, 0, cx, cy);
}

BOOL CDHtmlDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDHtmlDialog::OnOK()
{
    UpdateData(TRUE);
    CDialog::OnOK();
}

BOOL CDHtmlDialog::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Esc would become OK and Cancel in the dialog manager and hide the page: they get only the
    // generic window pre-translation.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

HRESULT CDHtmlDialog::OnHtmlOK(const HtmlElement&)
{
    // OnOK is virtual, so a page button runs a subclass's override too, and the base version reads
    // the page before closing.
    OnOK();
    return 0;
}

HRESULT CDHtmlDialog::OnHtmlCancel(const HtmlElement&)
{
    OnCancel();
    return 0;
}

// Handles one element; false tells the caller that no entry took the event. The whole class
// attribute is compared, so an entry for "btnHelp" does not match an element with the class
// "btnHelp big".
bool CDHtmlDialog::dispatchElementEvent(const std::string& event, const std::string& id, const std::string& cls)
{
    HtmlEvent kind = event == "change" ? HtmlEvent::Change : HtmlEvent::Click;
    // Needed because the line above turns every name but "change" into Click; without it a
    // "keydown" would run click handlers.
    if (event != "click" && event != "change")
        return false;
    for (const HtmlEventEntry& entry : GetHtmlEvents()) {
        // An element without the attribute gives "", which is skipped so that it can never match
        // an entry.
        const std::string& attribute = entry.match == HtmlMatch::ById ? id : cls;
        if (entry.event != kind || !entry.name || attribute.empty() || attribute != entry.name)
            continue;
        (this->*entry.handler)(HtmlElement { id, cls });
        return true;
    }
    return false;
}

void CDHtmlDialog::onLoadFinished(const std::string& url)
{
    // The members go into every newly loaded document, as the framework does once a document completes.
    UpdateData(FALSE);
    // Comes after the exchange, so an override finds the members already written to the page, and
    // what it writes itself is not overwritten by them.
    OnDocumentComplete(url);
}

void DDX_DHtml_ElementValue(CDataExchange* pDX, const char* id, std::string& value)
{
    exchange(pDX, id, HtmlBinding::Value, [&] { return value; }, [&](const std::string& text) { value = text; });
}

void DDX_DHtml_ElementValue(CDataExchange* pDX, const char* id, int& value)
{
    exchange(pDX, id, HtmlBinding::Value, [&] { return std::to_string(value); },
             [&](const std::string& text) { value = leadingInteger(text); });
}

void DDX_DHtml_ElementInnerText(CDataExchange* pDX, const char* id, std::string& value)
{
    exchange(pDX, id, HtmlBinding::InnerText, [&] { return value; },
             [&](const std::string& text) { value = text; });
}

void DDX_DHtml_CheckBox(CDataExchange* pDX, const char* id, int& value)
{
    // Any nonzero member is sent as "1", and only the exact text "1" reads back as 1, so a member
    // of 5 returns as 1.
    exchange(pDX, id, HtmlBinding::Checked, [&] { return std::string(value ? "1" : "0"); },
             [&](const std::string& text) { value = text == "1" ? 1 : 0; });
}

void DDX_DHtml_Radio(CDataExchange* pDX, const char* name, int& value)
{
    exchange(pDX, name, HtmlBinding::RadioGroup, [&] { return std::to_string(value); },
             [&](const std::string& text) { value = leadingInteger(text); });
}
