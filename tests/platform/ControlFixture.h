#pragma once
// A parent window that records what reaches it from its controls after reflection (a control that
// consumes a notification keeps it from this list), on a test host.
#include "support/TestHost.h"

#include "Afx.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls_test {

struct Note {
    UINT message { 0 };
    int id { 0 };
    int code { 0 };
    int pos { 0 };
    bool operator==(const Note&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Note& n)
{
    return out << "{msg 0x" << std::hex << n.message << std::dec << " id " << n.id << " code " << n.code << " pos " << n.pos
               << "}";
}

inline Note command(int id, UINT code) { return {WM_COMMAND, id, int(code), 0}; }
inline Note notify(int id, int code) { return {WM_NOTIFY, id, code, 0}; }
inline Note hscroll(int id, UINT code, int pos = 0) { return {WM_HSCROLL, id, int(code), pos}; }
inline Note vscroll(int id, UINT code, int pos = 0) { return {WM_VSCROLL, id, int(code), pos}; }

class NoteParent : public CWnd {
public:
    std::vector<Note> notes;
    std::vector<CPoint> clicks;   // WM_LBUTTONDOWN points in this window's client area

    std::vector<UINT> codes() const
    {
        std::vector<UINT> out;
        for (const Note& n : notes)
            out.push_back(UINT(n.code));
        return out;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (CWnd::OnCommand(wParam, lParam))
            return TRUE;
        notes.push_back(command(LOWORD(wParam), HIWORD(wParam)));
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (CWnd::OnNotify(wParam, lParam, pResult))
            return TRUE;
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        notes.push_back(notify(int(header->idFrom), header->code));
        return TRUE;
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override
    {
        notes.push_back(hscroll(bar ? bar->GetDlgCtrlID() : 0, code, int(pos)));
    }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override
    {
        notes.push_back(vscroll(bar ? bar->GetDlgCtrlID() : 0, code, int(pos)));
    }
    void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override { notes.push_back({WM_DRAWITEM, id, int(dis->itemState), 0}); }
    void OnLButtonDown(UINT, CPoint point) override { clicks.push_back(point); }
};

// A host and a visible parent filling its top-left 800 x 600 pixels.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    }

    // Mouse messages sent straight to a control, as the demonstration and the dispatcher deliver them.
    static void press(CWnd& wnd, CPoint p) { wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
    static void move(CWnd& wnd, CPoint p, bool held = true)
    {
        wnd.SendMessage(WM_MOUSEMOVE, held ? MK_LBUTTON : 0, MAKELPARAM(p.x, p.y));
    }
    static void release(CWnd& wnd, CPoint p) { wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }
    static void click(CWnd& wnd, CPoint p)
    {
        press(wnd, p);
        release(wnd, p);
    }
    static void typeChars(CWnd& wnd, const std::u32string& text)
    {
        for (char32_t c : text)
            wnd.SendMessage(WM_CHAR, WPARAM(c), 1);
    }
    static void keyPress(CWnd& wnd, UINT vk)
    {
        wnd.SendMessage(WM_KEYDOWN, vk, 1);
        wnd.SendMessage(WM_KEYUP, vk, LPARAM(0xC0000001));
    }

    // The Qt widget that shows a control.
    template <class T = QWidget>
    static T* nativeOf(CWnd& wnd)
    {
        return wnd.clientWidget() ? wnd.clientWidget()->findChild<T*>() : nullptr;
    }

    testsupport::TestHost host;
    NoteParent parent;
};

}  // namespace controls_test
