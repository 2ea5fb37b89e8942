#pragma once
// The standard edit control, single or multi-line, over QLineEdit / QPlainTextEdit (input methods work).
// Notifications to the parent (reflected to the control first): EN_UPDATE then EN_CHANGE for every change
// of the text by the user or by ReplaceSel, and for SetWindowText of a single-line edit (not of a
// multi-line one); EN_SETFOCUS and EN_KILLFOCUS with the focus. Programmatic SetSel, SetLimitText and
// SetReadOnly notify nobody. A multi-line edit lays its lines inside its formatting rectangle (EM_SETRECT,
// in client coordinates; the whole client area until set), which EM_GETRECT reads.
// Messages drive it like the keyboard and mouse: WM_CHAR inserts the character (Backspace deletes, Enter
// is a new line in a multi-line edit and nothing in a single-line one; Ctrl+C/V/X/Z/A edit the
// clipboard), WM_KEYDOWN moves the caret and deletes, mouse messages place the caret and select.
// Without ES_AUTOHSCROLL a single-line edit refuses text wider than its client area. The text of a
// multi-line edit ends its lines with "\r\n" (the widget's "\n" is converted both ways).
#include "CWnd.h"
#include "ControlStyles.h"
#include "NativeControl.h"

#include <optional>

class QLineEdit;
class QPlainTextEdit;

class CEdit : public CWnd {
public:
    CEdit();
    ~CEdit() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    // Character positions count UTF-16 code units (a character beyond the BMP counts two).
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE) { SetSel(int(LOWORD(dwSelection)), int(HIWORD(dwSelection)), bNoScroll); }
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(const char* lpszNewText, BOOL bCanUndo = FALSE);
    void SetLimitText(UINT nMax);
    void LimitText(int nChars = 0) { SetLimitText(UINT(nChars)); }
    UINT GetLimitText() const { return m_nLimit; }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    void SetRect(const CRect& rect);
    void GetRect(CRect* rect) const;
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
    // A frameless one-line edit standing in a box whose face the screen draws round it (`faced`) paints no
    // more than that face's inside (platform::look::facedEditInside).
    void ShowFacedBox(bool faced);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    bool isMultiLine() const { return (GetStyle() & ES_MULTILINE) != 0; }
    QLineEdit* lineEdit() const;
    QPlainTextEdit* textEdit() const;
    QWidget* focusPart() const;
    void build();
    void connectSignals();
    void textChangedByWidget();
    void setTextSilently(const std::string& text);
    std::string currentText() const;
    bool fitsWithoutScrolling(const QString& text) const;
    void typeCharacter(UINT code);
    void pressKey(UINT vk);

    LRESULT onCreate();
    LRESULT onPaint();
    LRESULT onGetText(WPARAM wParam, LPARAM lParam);
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onPress(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onRelease(WPARAM wParam, LPARAM lParam);
    LRESULT onSetFocus();
    LRESULT dialogCode() const;
    void applyColours();

    platform::NativeControl m_native;
    UINT m_nLimit { 30000 };
    int m_nSilent { 0 };              // programmatic changes in progress that notify nobody
    QString m_lastAccepted;           // single-line text before the last edit (for the width limit)
    std::optional<CRect> m_formatting;  // a multi-line edit's formatting rectangle, once set
};
