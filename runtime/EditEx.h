#pragma once
// The edit field of the simulated dialogs. Belongs to the question current at its construction, takes the
// question's shared font, reports text changes and Enter through slots and paints in its own colours.
#include "CBrush.h"
#include "CEdit.h"
#include "CallbackSlot.h"

class CEditEx : public CEdit {
public:
    CEditEx();
    ~CEditEx() override;

    CallbackSlot<CEditEx> m_pfnOnChange { nullptr };   // every change of the text
    CallbackSlot<CEditEx> m_pfnOnEnter { nullptr };    // Enter typed; the character then goes no further
    COLORREF m_crText { RGB(0, 0, 0) };
    COLORREF m_crBack { RGB(255, 255, 255) };
    bool m_bHollow { false };   // paints no back: what lies beneath (a shape's face) shows through its words
    // A cell of a data sheet: a click selects it whole, as the sheet selects a cell, so that what is typed
    // replaces its words; a double click edits within them until the cell loses the focus.
    bool m_bSelectsWhole { false };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CBrush m_brush;   // made anew for every colour request, so a new m_crBack shows at the next repaint
    bool m_bEditingWithin { false };  // a cell that selects whole was double-clicked into
};
