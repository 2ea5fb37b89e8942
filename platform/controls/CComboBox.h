#pragma once
// The standard combo box: CBS_DROPDOWN (an edit field and a list) and CBS_DROPDOWNLIST (a list only).
// The closed box is a QComboBox (with its line edit for CBS_DROPDOWN); the dropped list is a pop-up
// window of the layer, so it stacks, routes input and replays like every other window.
// The height given at creation includes the dropped list; the window itself takes the closed height.
//
// Programmatic calls (SetCurSel, AddString, …) notify nobody. The user's actions notify the parent
// (reflected to the box first):
// - choosing an item in the dropped list: CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP;
// - closing the list without choosing (a click outside, Esc): CBN_SELENDCANCEL, CBN_CLOSEUP;
// - opening the list: CBN_DROPDOWN;
// - Up/Down on the closed box: CBN_SELCHANGE, CBN_SELENDOK;
// - typing in the edit field: CBN_EDITUPDATE, CBN_EDITCHANGE (the selection index is unchanged).
#include "CWnd.h"
#include "ControlStyles.h"
#include "NativeControl.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace platform {
class ComboDropList;
}

class CComboBox : public CWnd {
public:
    CComboBox();
    ~CComboBox() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int AddString(const char* lpszString);
    int InsertString(int nIndex, const char* lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const { return int(m_items.size()); }
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int nSelect);
    int GetLBText(int nIndex, std::string& rString) const;
    std::string GetLBText(int nIndex) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, const char* lpszString) const;
    int FindStringExact(int nIndexStart, const char* lpszFind) const;
    int SelectString(int nStartAfter, const char* lpszString);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(CRect* lprect) const;
    int SetDroppedWidth(UINT nWidth);
    void SetEditSel(int nStartChar, int nEndChar);
    BOOL LimitText(int nMaxChars);

    // The closed height for the current font, and the height of one list item.
    int closedHeight() const;
    int itemHeight() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    friend class platform::ComboDropList;
    struct Item {
        std::string text;
        DWORD_PTR data { 0 };
    };

    bool hasEdit() const { return (GetStyle() & CBS_TYPEMASK) != CBS_DROPDOWNLIST; }
    QComboBox* box() const;
    QLineEdit* edit() const;
    void build();
    void syncBox(bool showSelection = false);
    CRect buttonRect() const;
    void openList();
    void closeList(bool choose);
    void closeListIfDropped(bool choose);
    void toggleList();                    // F4, Alt+Up/Down: close choosing, or open
    int discardList();                    // takes the list down silently; what it highlighted
    void showWordsUnderList(bool open);
    void chooseFromList(int index);
    void moveSelection(int delta);
    void selectByUser(int index);
    void editTextChanged();
    int pageSize() const;   // Page Up/Down: the open list's visible items
    void onHomeOrEnd(bool home);
    void sendEditKey(int qtKey);

    LRESULT onCreate();
    LRESULT onGetText(std::string* out) const;
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onPress(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onRelease(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onWheel(short delta);
    LRESULT onKeyDown(WPARAM vk);
    LRESULT onSysKeyDown(WPARAM vk);
    LRESULT onChar(UINT code);
    LRESULT onKillFocus();
    LRESULT onDestroy(WPARAM wParam, LPARAM lParam);
    LRESULT onSetFocus();
    LRESULT onEnable(bool enabled);
    LRESULT onShowDropDown(BOOL show);

    platform::NativeControl m_native;
    std::vector<Item> m_items;
    int m_nCurSel { CB_ERR };
    int m_nDroppedHeight { 100 };
    int m_nDroppedWidth { 0 };
    int m_nSilent { 0 };
    bool m_bEditReadOnly { false };       // the edit's own setting, kept while the open list overrides it
    std::unique_ptr<platform::ComboDropList> m_list;
    std::unique_ptr<platform::ComboDropList> m_closedList;   // kept until the next opening: it may still be on the stack
};
