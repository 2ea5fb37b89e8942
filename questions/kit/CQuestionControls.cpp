// The controls a question builds on the frame being set up: image buttons, edits, lists, boxes, bars.
#include "CQuestion.h"

#include "ButtonEx.h"
#include "ButtonST.h"
#include "CFont.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "ScrollBarEx.h"
#include "ShapeWords.h"
#include "SliderCtrlEx.h"
#include "TypedWordsLine.h"

#include <algorithm>

using namespace kit;

// ---- controls -----------------------------------------------------------------------------------------------

CButtonST* CQuestion::imageButton(const std::string& stem, int x, int y)
{
    auto* button = new CButtonST;  // in the question's window list from here on
    // The 5, 5 are the rectangle's right and bottom, not a width and height, so they give no
    // usable size. FitToImage sets the size, and it has to follow givePictures, which supplies the
    // images.
    button->Create("", kButtonStyle, CRect(x, y, 5, 5), m_pSetupWindow, 1001);
    givePictures(button, stem);
    button->FitToImage();
    nameWindow(button, stem + " (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return button;
}

void CQuestion::givePictures(CButtonST* button, const std::string& stem)
{
    // The stem "ok" loads "ok_in.jpg" for hover and "ok_out.jpg" for the plain state. Both go
    // through picture(), so both names reach the setup manifest.
    const QImage hover = picture(stem + "_in.jpg");
    const QImage plain = picture(stem + "_out.jpg");
    button->SetImages(hover, 2, plain, 2);
    button->NamePictures(stem);
}

std::vector<CButtonST*> CQuestion::buttonRow(std::initializer_list<DialogButton> buttons)
{
    std::vector<CButtonST*> row;
    for (const DialogButton& button : buttons) {
        row.push_back(imageButton(button.stem, button.x, button.y));
        // Each outcome is attached to the button just appended, so the returned row keeps the
        // order of the descriptions, and callers can match them by index.
        judge(row.back(), button.outcome);
    }
    return row;
}

QImage CQuestion::picture(const std::string& name)
{
    // The name is recorded before loading and without a check for duplicates, so a picture used
    // twice is listed twice.
    SetupManifest().pictures.push_back(name);
    return GetImage(name);
}

CEditEx* CQuestion::edit(const CRect& rect, const char* text, DWORD style, UINT id)
{
    auto* control = new CEditEx;
    control->Create(style, rect, m_pSetupWindow, id);
    // Null leaves the new control's text alone, while an empty string is still passed on to it.
    if (text)
        control->SetWindowText(text);
    return control;
}

namespace {

// A font in the question's owned-object list: freed after the windows, which go first, so no control
// ever holds a font that is gone.
struct OwnedFont : CObject {
    CFont font;
};

}  // namespace

void CQuestion::ownFont(CWnd* control, int height)
{
    // Returning here, before the allocation, means a missing control leaves no unused font in the
    // owned list.
    if (!control)
        return;
    auto* owned = new OwnedFont;
    RegisterOwned(owned);
    owned->font.CreateFont(height, 0, 0, 0, FW_LIGHT, 0, 0, 0, 0, 0, 0, 0, 0x20, "宋体");
    control->SetFont(&owned->font);
}

CEditEx* CQuestion::shapeWordsBox(const CRect& rect)
{
    return typedWordsBox(rect, runtime::kShapeTyping);
}

CEditEx* CQuestion::typedWordsBox(const CRect& rect, const runtime::TypedWordsLook& look, const char* text)
{
    auto* box = new CEditEx;
    // A look without a back colour makes the box hollow and leaves m_crBack at the value it
    // already had.
    box->m_bHollow = !look.back;
    box->m_crBack = look.back.value_or(box->m_crBack);
    box->m_crText = look.ink;
    box->Create(DWORD(EditStyle::MultiLine) | (look.centred ? ES_CENTER : 0), rect, m_pSetupWindow, 1);
    if (text)
        box->SetWindowText(text);
    auto* owned = new OwnedFont;
    RegisterOwned(owned);
    // The minus sign follows the GDI convention: a negative height measures the characters
    // themselves, a positive one the whole cell. ownFont passes its height through unchanged, so
    // its callers choose the sign.
    owned->font.CreateFont(-look.pixels, 0, 0, 0, look.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0x20, "宋体");
    box->SetFont(&owned->font);
    // The words stand on the line the pictures of the later frames set them on.
    const CRect line = runtime::typedWordsLine(rect, look);
    const int margin = runtime::kTypedWordsMargin;
    // SetRect takes coordinates relative to the box, hence the subtraction of rect's corner. With
    // rect.left 100, a line from 110 to 290 and a margin of 2, the text area runs from 8 to 192.
    // The bottom is the full box height, not the line's, which leaves room below the first line.
    box->SetRect(CRect(line.left - margin - rect.left, line.top - margin - rect.top, line.right + margin - rect.left,
                       rect.Height()));
    box->SetFocus();
    return box;
}

CComboBox_Ex* CQuestion::combo(const CRect& rect, std::initializer_list<const char*> items, int selection, DWORD style,
                               UINT id)
{
    // The span only borrows the list's array, which lives until the caller's full expression ends;
    // the overload reads the items before it returns.
    return combo(rect, std::span<const char* const>(items.begin(), items.size()), selection, style, id);
}

CComboBox_Ex* CQuestion::combo(const CRect& rect, std::span<const char* const> items, int selection, DWORD style,
                               UINT id)
{
    auto* control = new CComboBox_Ex;
    control->Create(style, rect, m_pSetupWindow, id);
    for (const char* item : items)
        control->AddString(item);
    // The selection is a zero-based index into the items, so it can only be set once they have
    // been added.
    control->SetCurSel(selection);
    return control;
}

namespace {

CButtonEx* laidCheckBox(CWnd* parent, const CRect& rect, int checked, const char* caption, DWORD style)
{
    auto* control = new CButtonEx;
    control->Create(caption, style, rect, parent, 1001);
    control->SetCheck(checked);
    return control;
}

}  // namespace

CButtonEx* CQuestion::checkBox(const CRect& rect, int checked, const char* caption)
{
    return laidCheckBox(m_pSetupWindow, rect, checked, caption, kCheckBoxStyle);
}

CButtonEx* CQuestion::ribbonCheckBox(const CRect& rect, int checked)
{
    return laidCheckBox(m_pSetupWindow, rect, checked, "复选框", kRibbonCheckBoxStyle);
}

CButtonEx* CQuestion::radio(const CRect& rect, bool startsGroup, int checked, const char* caption)
{
    auto* control = new CButtonEx;
    // Windows forms radio groups in creation order, so the button with startsGroup set must be
    // created first and the rest of its group straight after it.
    control->Create(caption, startsGroup ? kRadioFirstStyle : kRadioStyle, rect, m_pSetupWindow, 1001);
    control->SetCheck(checked);
    return control;
}

CScrollBarEx* CQuestion::scrollBar(const CRect& rect, int maximum, int position, DWORD style, UINT id)
{
    auto* control = new CScrollBarEx;
    control->Create(style, rect, m_pSetupWindow, id);
    // The range goes in before the position, which would otherwise be held to the old limits.
    // FALSE puts off the redraw until SetScrollPos asks for one.
    control->SetScrollRange(0, maximum, FALSE);
    control->SetScrollPos(position, TRUE);
    return control;
}

CSliderCtrlEx* CQuestion::slider(const CRect& rect, int minimum, int maximum, int position, UINT id)
{
    auto* control = new CSliderCtrlEx;
    control->Create(kSliderStyle, rect, m_pSetupWindow, id);
    // As with the scroll bar, the limits must be in place before SetPos, or the position could be
    // clamped to the previous range.
    control->SetRange(minimum, maximum, FALSE);
    control->SetPos(position);
    return control;
}

void CQuestion::blink(std::initializer_list<CButtonST*> buttons, bool alsoChildren)
{
    if (!m_pSetupWindow)
        return;
    for (CButtonST* button : buttons) {
        if (!button)
            continue;
        // These buttons join the window's child list as well as its blink list. Neither list is
        // checked for duplicates, so a second call with the same button enters it again.
        if (alsoChildren)
            m_pSetupWindow->m_arChildren.push_back(button);
        m_pSetupWindow->m_arBlink.push_back(button);
    }
}
