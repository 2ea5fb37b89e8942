#pragma once
// A dialog whose client area is a web page (HtmlView). Subclasses give a table of page events by element
// id or class, exchange element values with members through the DDX_DHtml_* functions, and get
// OnDocumentComplete after every load. Enter and Esc never close such a dialog, and the engine's context
// menu never shows.
//
// Declaring the events of a page dialog:
//
//     // CHtmlDlg.h
//     class CHtmlDlg : public CDHtmlDialog {
//         ...
//         HRESULT OnBtnHelp(const HtmlElement& element);
//         DECLARE_HTML_EVENTS()
//     };
//     // CHtmlDlg.cpp
//     const HtmlEventEntry CHtmlDlg::s_htmlEvents[] = {
//         HTML_CLASS_CLICK("btnHelp", &CHtmlDlg::OnBtnHelp),
//         HTML_ID_CLICK("Login", &CHtmlDlg::OnLogin),
//         HTML_ID_EVENT("category", HtmlEvent::Change, &CStudioDlg::OnCategory),
//     };
//     IMPLEMENT_HTML_EVENTS(CHtmlDlg)
//
// Entries are tried in table order for the event's target, then for each parent up to the document; the
// first element with a matching entry is "the element that was clicked" and its handler alone runs.
#include "CDataExchange.h"
#include "CDialog.h"
#include "HtmlMirror.h"
#include "HtmlView.h"

#include <QPointer>

#include <span>
#include <string>



// The page element an event handler receives: its id and class attributes ("" when absent).
struct HtmlElement {
    std::string id;
    std::string cls;
    bool hasId() const { return !id.empty(); }
};

enum class HtmlEvent { Click, Change };
enum class HtmlMatch { ById, ByClass };

// What a page-event handler returns; 0 is success, and every caller ignores it.
using HRESULT = long;

class CDHtmlDialog;
using HtmlEventHandler = HRESULT (CDHtmlDialog::*)(const HtmlElement&);

struct HtmlEventEntry {
    HtmlMatch match { HtmlMatch::ById };
    const char* name { nullptr };
    HtmlEvent event { HtmlEvent::Click };
    HtmlEventHandler handler { nullptr };
};

template <class Dialog>
constexpr HtmlEventEntry htmlEvent(HtmlMatch match, const char* name, HtmlEvent event,
                                   HRESULT (Dialog::*handler)(const HtmlElement&))
{
    return HtmlEventEntry { match, name, event, static_cast<HtmlEventHandler>(handler) };
}

#define HTML_ID_CLICK(name, handler) htmlEvent(HtmlMatch::ById, name, HtmlEvent::Click, handler)
#define HTML_CLASS_CLICK(name, handler) htmlEvent(HtmlMatch::ByClass, name, HtmlEvent::Click, handler)
#define HTML_ID_EVENT(name, event, handler) htmlEvent(HtmlMatch::ById, name, event, handler)
#define DECLARE_HTML_EVENTS()                                                                              \
    static const HtmlEventEntry s_htmlEvents[];                                                            \
    std::span<const HtmlEventEntry> GetHtmlEvents() const override;
#define IMPLEMENT_HTML_EVENTS(Class)                                                                       \
    std::span<const HtmlEventEntry> Class::GetHtmlEvents() const { return s_htmlEvents; }

class CDHtmlDialog : public CDialog {
public:
    // `htmlResource` is the page shown until the first navigation (0: none, the view stays blank).
    CDHtmlDialog(UINT nIDTemplate, UINT htmlResource, CWnd* pParent = nullptr);
    ~CDHtmlDialog() override;

    void Navigate(const std::string& target);
    std::string GetCurrentUrl() const;
    HtmlView* GetHtmlView() const { return m_view; }

    // The page's engine view is made at the dialog's first show; a dialog about to be shown makes it at once,
    // so that its first page loads while the start goes on.
    void CreatePageEngineNow();

    // Host flags: when set, the page shows flat scroll bars; by default it shows none.
    void SetFlatScrollBars(bool flat);

    // Page values outside data exchange (read from the synchronous copy; writes reach the page).
    std::string GetElementValue(const std::string& id) const;
    void SetElementValue(const std::string& id, const std::string& value);
    std::string GetElementInnerText(const std::string& id) const;
    void SetElementInnerText(const std::string& id, const std::string& text);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Data exchange with the page: FALSE writes the members into the page, TRUE reads the page into them.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Closing with OK reads the page into the members first.
    void OnOK() override;

    // Handlers for tables whose entry just closes the dialog (the framework's OK and Cancel).
    HRESULT OnHtmlOK(const HtmlElement& element);
    HRESULT OnHtmlCancel(const HtmlElement& element);

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy) override;
    virtual void DoDataExchange(CDataExchange* pDX) {}
    virtual void OnDocumentComplete(const std::string& url) {}
    virtual std::span<const HtmlEventEntry> GetHtmlEvents() const { return {}; }
    // The first page, before any navigation: an empty page with a blue background, the body's id given.
    static std::string BlankPage(const std::string& bodyId);
    // Before the window is created: the dialog shows web servers' pages only, without the bridge (HtmlView).
    void ShowRemotePagesOnly() { m_bRemoteOnly = true; }

private:
    bool dispatchElementEvent(const std::string& event, const std::string& id, const std::string& cls);
    void onLoadFinished(const std::string& url);

    UINT m_nHtmlResource { 0 };
    bool m_bFlatScrollBars { false };
    bool m_bRemoteOnly { false };
    QPointer<HtmlView> m_view;
};

// Data exchange with the page: towards the page when pDX->m_bSaveAndValidate is FALSE, into the member
// otherwise. A value the page has never had (no element, nothing written) leaves the member as it is.
void DDX_DHtml_ElementValue(CDataExchange* pDX, const char* id, std::string& value);
void DDX_DHtml_ElementValue(CDataExchange* pDX, const char* id, int& value);
void DDX_DHtml_ElementInnerText(CDataExchange* pDX, const char* id, std::string& value);
void DDX_DHtml_CheckBox(CDataExchange* pDX, const char* id, int& value);
void DDX_DHtml_Radio(CDataExchange* pDX, const char* name, int& value);
