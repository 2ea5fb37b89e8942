/*
 * Turns a ribbon model's tables into live panels and buttons, and decides which of them show.
 * RibbonTables first works out which row builds each panel slot and which of three hide lists the
 * slot is on; the engine then builds a panel when it is first opened, keeps it in the shared
 * storage and afterwards just hides and shows it. A click hides the levels it does not keep,
 * builds the target if need be and shows or toggles it. The looks of tabs and menu buttons are
 * tracked beside the panels and must be brought up to date after visibility changes. The openers
 * remembered on the way let a choice in a menu reach back to the band's button.
 */
#include "RibbonEngine.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CDC.h"
#include "ChosenLooks.h"
#include "FrameMgr.h"
#include "GalleryColumns.h"
#include "Globals.h"
#include "HeldFaces.h"
#include "Input.h"
#include "KM.h"
#include "LivenessGuard.h"
#include "PictureScale.h"
#include "RibbonChrome.h"
#include "RibbonPictures.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

namespace ribbon {

// Serves as a marker compared by address: buildPanel reads it as a row's click to mean the model's
// itemClick, and in an opener to mean that the button keeps the callback it has.
int keepDefault(CButtonST*)
{
    return 0;
}

// Pads to two digits, so ("btn", 5) gives "btn_05"; a larger number keeps all its digits.
std::string numbered(const std::string& stem, int a)
{
    char text[16];
    std::snprintf(text, sizeof text, "_%02d", a);
    return stem + text;
}

// Row and column run together after one underscore: (2, 3) gives "_0203".
std::string numbered(const std::string& stem, int a, int b)
{
    char text[32];
    std::snprintf(text, sizeof text, "_%02d%02d", a, b);
    return stem + text;
}

namespace {

std::string folderOf(const PanelRow& row, const char* mainFolder)
{
    // The row's own folder wins over the model's. Both may be null, as when itemCount expands a
    // layout just to count it.
    return row.folder ? row.folder : mainFolder ? mainFolder : "";
}

}  // namespace

namespace {

constexpr DWORD kItemStyle = 0x54000000;

// A button of the ribbon: held down, it shows its lit picture pressed (the fill darkened where it stands), as
// the program's ribbon does, where an image button would shift its lit picture by a pixel.
class RibbonButton : public CButtonST {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        const bool pressed = (item->itemState & ODS_SELECTED) != 0;
        // The base class draws all but the plain held state: a highlighted or disabled button, or
        // one without a lit picture, keeps its ordinary drawing.
        if (!pressed || m_bHighlight || m_hBmpIn.isNull() || (item->itemState & ODS_DISABLED) != 0) {
            CButtonST::DrawItem(item);
            return;
        }
        // A picture given by setHeld goes before the computed look. Otherwise pressedLook, which
        // walks the whole picture, runs again only when the cache key shows that the lit picture
        // has been replaced.
        if (!m_held.isNull()) {
            m_pressed = m_held;
            m_pressedFrom = m_hBmpIn.cacheKey();
        } else if (m_pressedFrom != m_hBmpIn.cacheKey()) {
            m_pressed = pressedLook(m_hBmpIn);
            m_pressedFrom = m_hBmpIn.cacheKey();
        }
        CDC* dc = item->hDC;
        const CRect client = item->rcItem;
        const QSize size = platform::logicalSize(m_pressed);
        const CPoint at((client.Width() - size.width()) / 2, (client.Height() - size.height()) / 2);
        dc->SetBkMode(TRANSPARENT);
        DrawBackground(dc, client);
        dc->DrawImage(at.x, at.y, withChoiceMarked(this, PictureStem(), m_pressed));
        // Drawn last and from the same corner as the picture, so the held faces lie on top of it
        // and line up with it.
        drawHeldFaces(this, PictureStem(), dc, at);
    }

    void setHeld(QImage held) { m_held = std::move(held); }

private:
    QImage m_held;
    QImage m_pressed;
    // Cache key of the lit picture that m_pressed belongs to; 0 matches no real picture, so the
    // first press computes the look.
    qint64 m_pressedFrom { 0 };
};

// A cell of a grid that picks a table's size. The pointer coming onto it lights every cell from the grid's
// first to it, and the caption band above the grid reads the size, columns by rows ("3x2 表格"); leaving the
// grid gives the caption the panel's own words back.
class SizePickerCell : public RibbonButton {
public:
    SizePickerCell(const ItemPlace& place, int captionTop) : m_row(place.row), m_column(place.column), m_stem(place.picture),
                                                         m_captionTop(captionTop)
    {
    }

protected:
    void OnMouseMove(UINT flags, CPoint point) override
    {
        // The button may be destroyed while the base handler runs, so its members are read
        // afterwards only if the guard still says it is alive.
        const platform::LivenessGuard alive(*this);
        // Taken before the base handler updates the hover, so that pick runs on the move that
        // enters the cell and not on each move within it.
        const BOOL wasOn = m_bHover;
        RibbonButton::OnMouseMove(flags, point);
        if (alive() && !wasOn && m_bHover)
            pick(m_row, m_column);
    }
    // The pointer moving straight on to another cell may leave this one after it came onto that one: the
    // range is the new cell's then.
    void OnMouseLeave() override
    {
        const platform::LivenessGuard alive(*this);
        RibbonButton::OnMouseLeave();
        if (!alive())
            return;
        CPoint cursor;
        GetCursorPos(&cursor);
        const CWnd* under = WindowFromPoint(cursor);
        // The grid is cleared unless the pointer is now over another cell of the same panel.
        // Clearing it then would wipe the range that cell has just lit.
        if (!(dynamic_cast<const SizePickerCell*>(under) && under->GetParent() == GetParent()))
            pick(0, 0);
    }

private:
    // Rows and columns count from 1, so (0, 0) lights no cell and removes the caption's overlay.
    // For row 2, column 3 the six cells of the first two rows and three columns light up.
    void pick(int rows, int columns)
    {
        auto* panel = dynamic_cast<CBkDialog*>(GetParent());
        if (!panel)
            return;
        for (CWnd* child : panel->m_arChildren)
            if (auto* cell = dynamic_cast<SizePickerCell*>(child))
                cell->light(cell->m_row <= rows && cell->m_column <= columns);
        if (rows == 0) {
            panel->SetOverlay(QImage(), 0, 0, TRUE);
            return;
        }
        const QRect band = menuHeadingBand(m_captionTop, panel->m_sizeBk.cx);
        panel->SetOverlay(menuHeadingPicture(band.size(), QString::number(columns) + "x" + QString::number(rows) +
                                                              QString::fromUtf8(" 表格"),
                                             platform::screenPictureScale()),
                          band.left(), band.top(), TRUE);
    }
    void light(bool lit)
    {
        // Repaints just the cells whose state flips as the range grows or shrinks.
        if (lit == m_lit)
            return;
        m_lit = lit;
        SetImages(RibbonEngine::picture(m_stem + "_in.jpg"), 2, RibbonEngine::picture(m_stem + (lit ? "_in.jpg" : "_out.jpg")), 2);
        // Named by the resting picture even while the lit one stands in its place, so the cell's
        // stem does not depend on its state.
        NamePictures(m_stem + "_out.jpg");
        Invalidate();
    }

    int m_row;
    int m_column;
    std::string m_stem;
    int m_captionTop;
    bool m_lit { false };
};

// Panels open without taking the activation: a pop-up that took it would end the hover of the item the
// pointer rests on, and the next small move would hover it again and toggle its sub-menu shut. They open in
// front of the panels beside them: a sub-menu reopened after its menu was raised would lie under it.
void showInFront(CBkDialog* panel)
{
    panel->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void toggle(CBkDialog* panel, Final final)
{
    // Any final other than Toggle leaves an open panel open and merely raises it.
    if (final == Final::Toggle && panel->IsWindowVisible())
        panel->ShowWindow(SW_HIDE);
    else
        showInFront(panel);
}

int idFor(const Segment& seg, int k, int row, int column)
{
    // k, row and column count from 1. With seg.id 100 and five columns, the cell at row 2, column
    // 3 is item 8: ByItem gives 107, ByColumn 102 and ByRow 101.
    switch (seg.idRule) {
    case IdRule::ByItem: return seg.id + k - 1;
    case IdRule::ByColumn: return seg.id + column - 1;
    case IdRule::ByRow: return seg.id + row - 1;
    case IdRule::Fixed: return seg.id;
    }
    return seg.id;
}

std::string pictureStem(const PanelRow& row, const Segment& seg, const char* mainFolder)
{
    // A segment may name its pictures outright; otherwise the stem is made of the folder and the
    // panel's position, with "\btn_" between them.
    if (seg.picture)
        return seg.picture;
    return folderOf(row, mainFolder) + "\\btn_" + positionOf(row);
}

// `nextSlot` is the slot after the previous run's last; it is left after this run's last.
void expandSegment(const PanelRow& row, const Segment& seg, const char* mainFolder, std::vector<ItemPlace>& out,
                   int& nextSlot)
{
    const std::string stem = pictureStem(row, seg, mainFolder);
    const int start = seg.slotAt != Segment::kRunOn ? seg.slotAt : nextSlot;
    // Starting one below the first slot means that an empty segment hands nextSlot on as `start`.
    int last = start - 1;
    const std::size_t first = out.size();
    auto add = [&](short x, short y, int id, std::string picture, int slot, int r = 1, int c = 1) {
        // `shown` counts within this segment; a negative value shows all. Items past the count are
        // still added with their id and slot, so the numbering of later ones does not shift.
        const bool shown = seg.shown < 0 || out.size() - first < std::size_t(seg.shown);
        out.push_back({x, y, id, std::move(picture), slot, shown, short(r), short(c), seg.sizePicker});
        last = std::max(last, slot);
    };
    auto pictureOf = [&](int k, int r, int c) {
        if (seg.samePicture)
            return numbered(stem, seg.number);
        // A grid numbers its pictures by row and column, other kinds by running item. From number
        // 1, row 2 and column 3 end in "_0203", while the third item of a column ends in "_03".
        return seg.kind == Segment::Grid ? numbered(stem, seg.number + r - 1, c) : numbered(stem, seg.number + k - 1);
    };
    switch (seg.kind) {
    case Segment::Points: {
        int k = 0;
        // Reads x and y in pairs. The second test stops before a last x that has no y.
        for (auto p = seg.xy.begin(); p != seg.xy.end() && p + 1 != seg.xy.end(); p += 2) {
            ++k;
            add(p[0], p[1], idFor(seg, k, 1, k), pictureOf(k, 1, k), start + k - 1);
        }
        break;
    }
    case Segment::Column: {
        // A list of tops, when given, replaces both the count and the even step.
        const int count = seg.ys.size() ? int(seg.ys.size()) : seg.count;
        for (int k = 1; k <= count; ++k) {
            const short y = seg.ys.size() ? seg.ys.begin()[k - 1] : short(seg.y + seg.yStep * (k - 1));
            add(seg.x, y, idFor(seg, k, k, 1), pictureOf(k, k, 1), start + k - 1);
        }
        break;
    }
    case Segment::Grid: {
        // The number of rows comes from the row lengths first, then the tops, then `rows`. Where
        // lengths and tops are both given, there must be a top for each length.
        const int rows = seg.rowLengths.size() ? int(seg.rowLengths.size())
                         : seg.ys.size()      ? int(seg.ys.size())
                                              : seg.rows;
        int k = 0;
        int rowSlot = start;
        for (int r = 1; r <= rows; ++r) {
            const int columns = seg.rowLengths.size() ? seg.rowLengths.begin()[r - 1] : seg.count;
            const short y = seg.ys.size() ? seg.ys.begin()[r - 1] : short(seg.y + seg.yStep * (r - 1));
            for (int c = 1; c <= columns; ++c) {
                ++k;
                // The step may be fractional and is cut to whole pixels after multiplying, so
                // errors do not add up: a step of 22.5 gives offsets 0, 22, 45 and 67.
                const short x = short(seg.x + int(seg.xStep * float(c - 1)));
                add(x, y, idFor(seg, k, r, c), pictureOf(k, r, c), rowSlot + c - 1, r, c);
            }
            // A fixed rowSlots keeps rows evenly spaced in the item table even where they are
            // short: with 10, a row of 7 cells leaves 3 slots unused before the next.
            rowSlot += seg.rowSlots ? seg.rowSlots : columns;
        }
        break;
    }
    }
    nextSlot = last + 1;
}

bool allDigits(const std::string& token)
{
    if (token.empty())
        return false;
    // The cast matters for UTF-8 bytes above 127, which could be negative as plain char and are
    // then outside what isdigit accepts.
    for (char c : token)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The key's menu position: after "For" when the panel borrows another's layout, without a folder tag.
std::vector<std::string> positionTokens(std::string key)
{
    // A key such as "02_03_For01_05" yields 01 and 05 here, the position after "For", whereas
    // positionOf keeps the part before it.
    if (auto pos = key.find("For"); pos != std::string::npos)
        key = key.substr(pos + 3);
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t end = key.find('_', start);
        const std::string token = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Word tags and empty pieces drop out, so "Muban_10_11" leaves 10 and 11.
        if (allDigits(token))
            tokens.push_back(token);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return tokens;
}

}  // namespace

std::vector<ItemPlace> expandLayout(const PanelRow& row, const char* mainFolder)
{
    std::vector<ItemPlace> places;
    // Carried from segment to segment, so one without a slot of its own continues where the one
    // before it ended.
    int nextSlot = 0;
    for (const Segment& seg : row.layout)
        expandSegment(row, seg, mainFolder, places, nextSlot);
    return places;
}

int itemCount(const PanelRow& row)
{
    // The folder affects nothing but picture names, so null will do for counting.
    return int(expandLayout(row, nullptr).size());
}

std::string positionOf(const PanelRow& row)
{
    // A position set in the row wins. Otherwise the key loses its "_For" part and a leading word
    // tag: "Muban_10_11" becomes "10_11", while "01_40" stays whole because its first part is a
    // number.
    if (row.position)
        return row.position;
    std::string key = row.key;
    if (auto pos = key.find("_For"); pos != std::string::npos)
        key.resize(pos);
    if (auto pos = key.find('_'); pos != std::string::npos && !allDigits(key.substr(0, pos)))
        key = key.substr(pos + 1);
    return key;
}

std::string backgroundOf(const PanelRow& row, const char* mainFolder)
{
    return folderOf(row, mainFolder) + "\\bk_" + positionOf(row) + ".jpg";
}

int hideListOf(const PanelRow& row)
{
    if (row.level)
        return row.level;
    // The level follows from how many numbers the key holds: "09" is on list 1, "Muban_10_11" on
    // list 2, and three or more numbers on list 3. A key without numbers counts as level 1.
    const std::size_t depth = positionTokens(row.key).size();
    return depth <= 1 ? 1 : depth == 2 ? 2 : 3;
}

// --- derived tables ------------------------------------------------------------------------------------

RibbonTables::RibbonTables(const RibbonModel& model) : m_model(model)
{
    for (std::size_t i = 0; i < model.panels.size(); ++i) {
        const PanelRow& row = model.panels[i];
        if (row.slot >= int(m_builders.size()))
            m_builders.resize(std::size_t(row.slot) + 1, -1);
        // The first row for a slot becomes its default builder and puts the slot on a hide list,
        // once. Later rows for the same slot are reached only when an open row names them.
        if (m_builders[std::size_t(row.slot)] < 0) {
            m_builders[std::size_t(row.slot)] = int(i);
            if (model.hideLists[0].empty())
                m_lists.at(std::size_t(hideListOf(row) - 1)).push_back(row.slot);
        }
    }
    // If the model gives a list for level 1, all three lists are taken from it, even where one of
    // the others is empty.
    if (!model.hideLists[0].empty())
        for (std::size_t level = 0; level < 3; ++level)
            m_lists[level].assign(model.hideLists[level].begin(), model.hideLists[level].end());
    for (const OpenRow& open : model.opens) {
        // One builder is stored per open row, in the same order, so the row's index serves for
        // both. A named builder must match in key and in slot; if none does, the slot's default
        // stays.
        int builder = builderOf(open.target);
        if (open.builder)
            for (std::size_t i = 0; i < model.panels.size(); ++i)
                if (std::string_view(model.panels[i].key) == open.builder && model.panels[i].slot == open.target)
                    builder = int(i);
        m_openBuilders.push_back(builder);
    }
}

int RibbonTables::builderOf(int slot) const
{
    // -1 stands for a slot outside the table as well as for one that no row builds.
    return slot >= 0 && slot < int(m_builders.size()) ? m_builders[std::size_t(slot)] : -1;
}

// --- the engine ---------------------------------------------------------------------------------------

RibbonEngine::RibbonEngine(const RibbonTables& tables, Storage storage, CBkDialog* parent, int x, int y, int context)
    : m_nX(x), m_nY(y), m_nContext(context), m_pParent(parent), m_tables(tables), m_storage(storage),
      m_menuOpenLook(tables.model().menuButtons.size(), false)
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(this);
}

QImage RibbonEngine::picture(const std::string& name)
{
    return g_pCurKM ? g_pCurKM->GetSharedImage(name) : QImage();
}

void RibbonEngine::preparePictures(const std::vector<ItemPlace>& places, const std::string& background)
{
    if (!g_pCurKM)
        return;
    // Hands over all the names the panel will need in one batch, before its buttons ask for them
    // one by one. Hidden items are left out because buildPanel gives them no pictures.
    std::vector<std::string> names { background };
    names.reserve(places.size() * 2 + 1);
    for (const ItemPlace& place : places) {
        if (!place.shown)
            continue;
        names.push_back(place.picture + "_in.jpg");
        names.push_back(place.picture + "_out.jpg");
    }
    g_pCurKM->PrepareSharedImages(names);
}

CButtonST* RibbonEngine::makeButton(CWnd* parent, int x, int y, const std::string& in, const std::string& out,
                                    Callback click, unsigned id)
{
    auto* button = new RibbonButton;
    button->Create("", kItemStyle, CRect(x, y, 5, 5), parent, id);
    // The look is set before FitToImage, which needs a picture to size the button by; the 5 by 5
    // it is created with is a placeholder.
    setLook(button, in, out);
    button->FitToImage();
    button->m_pfnOnClick = click;
    return button;
}

void RibbonEngine::setLook(CButtonST* button, const std::string& in, const std::string& out)
{
    if (!button)
        return;
    button->SetImages(picture(in), 2, picture(out), 2);
    // The name given here is what PictureStem is later read from, and choose, markChosen and
    // showColourBar build their picture names on that stem.
    button->NamePictures(out);
}

void RibbonEngine::setHeldLook(CButtonST* button, const std::string& held)
{
    // Buttons of another class are passed over, as is null.
    if (auto* ribbonButton = dynamic_cast<RibbonButton*>(button))
        ribbonButton->setHeld(picture(held));
}

CBkDialog* RibbonEngine::panel(int slot) const
{
    // Null means a slot out of range or a panel not built yet; callers have to test for it.
    return slot >= 0 && slot < int(m_storage.panels.size()) ? m_storage.panels[std::size_t(slot)] : nullptr;
}

void RibbonEngine::buildPanel(int rowIndex)
{
    const RibbonModel& model = m_tables.model();
    const PanelRow& row = model.panels[std::size_t(rowIndex)];
    const std::vector<ItemPlace> places = expandLayout(row, model.mainFolder);
    // Comes before any picture is asked for, so that the background and the buttons find theirs
    // prepared.
    preparePictures(places, backgroundOf(row, model.mainFolder));
    auto* panel = new CBkDialog(m_pParent);
    m_storage.panels[std::size_t(row.slot)] = panel;
    panel->Create(UINT(row.templateId), m_pParent);
    panel->ShowWindow(SW_HIDE);
    const std::string background = backgroundOf(row, model.mainFolder);
    panel->SetBackground(picture(background), TRUE, TRUE);
    // By its stem a frame's script gives the band faces to draw over its picture.
    panel->SetPictureStem(background.substr(0, background.rfind('.')));
    panel->FitToBackground();
    // A tab's band is the ribbon: the program shows its items' tips under it.
    panel->SetTipsUnderPanel(isBand(row));
    if (row.templateId == CBkDialog::IDD_CHILD_PANEL) {
        m_pParent->AttachChildAbsolute(panel, m_nX + row.dx, m_nY + row.dy);
    } else {
        // A drop-down, sub-menu or gallery opens shifted left where it would run past the screen's edge; a
        // tab's band follows the frame as it is.
        m_pParent->AttachChild(panel, m_nX + row.dx, m_nY + row.dy, !isBand(row));
        panel->HideWithOwner(m_pParent);
    }

    // The row's own click, unless it is the marker, is given to each item; the openers below may
    // then replace it on single buttons.
    const Callback click = row.click == keepDefault ? model.itemClick : row.click;
    std::vector<CButtonST*> made;
    const auto picker = std::find_if(places.begin(), places.end(), [](const ItemPlace& place) { return place.sizePicker; });
    // The top of the first size-picker cell, which places the caption band above the grid for all
    // the cells.
    const int captionTop = picker != places.end() ? picker->y : 0;
    for (const ItemPlace& place : places) {
        auto* button = place.sizePicker ? new SizePickerCell(place, captionTop) : new RibbonButton;
        button->Create("", kItemStyle, CRect(place.x, place.y, 5, 5), panel, UINT(place.id));
        if (place.shown)
            setLook(button, place.picture + "_in.jpg", place.picture + "_out.jpg");
        button->FitToImage();
        // A picture another ribbon's band sized (both name it) may reach past this panel: the button is what
        // the panel shows of it, where a click finds it.
        if (place.x + button->m_sizeIn.cx > panel->m_sizeBk.cx || place.y + button->m_sizeIn.cy > panel->m_sizeBk.cy)
            button->SetWindowPos(HWND_TOP, 0, 0, std::min(button->m_sizeIn.cx, panel->m_sizeBk.cx - place.x),
                                 std::min(button->m_sizeIn.cy, panel->m_sizeBk.cy - place.y), SWP_NOMOVE);
        // A hidden item still exists as a button, keeping its id, its storage slot and its place
        // in `made`.
        if (!place.shown)
            button->ShowWindow(SW_HIDE);
        panel->m_arChildren.push_back(button);
        button->m_pfnOnClick = click;
        button->m_pfnOnHover = row.hover;
        // Items whose slot falls outside the storage still work on the panel, but cannot be
        // reached through the item table.
        const int slot = row.firstItem + place.slot;
        if (slot >= 0 && slot < int(m_storage.items.size()))
            m_storage.items[std::size_t(slot)] = button;
        // `made` runs parallel to `places`, which the opener lookup below and both helpers at the
        // end rely on.
        made.push_back(button);
    }
    for (const Opener& opener : row.openers) {
        if (opener.item < 1 || opener.item > int(made.size()))
            continue;
        CButtonST* button = made[std::size_t(opener.item - 1)];
        // On a menu, an entry that opens a sub-menu on hover gets the model's submenuClick when it
        // has no click of its own. Without that it would keep the row's ordinary item click.
        const bool opensSubmenu = !isBand(row) && opener.hover && opener.hover != keepDefault;
        if (opensSubmenu && (opener.click == keepDefault || !opener.click) && model.submenuClick)
            button->m_pfnOnClick = model.submenuClick;
        else if (opener.click != keepDefault)
            button->m_pfnOnClick = opener.click;
        // A null hover is not the marker: it takes away the hover callback set from the row.
        if (opener.hover != keepDefault)
            button->m_pfnOnHover = opener.hover;
        if (opener.tip)
            button->SetTipText(opener.tip, TRUE);
    }
    // Has to follow the loops above, since both helpers read the sizes of finished buttons.
    if (isBand(row))
        nameDrawnGalleryButtons(*panel, places, made);
    else
        closeUpCellsNamedNothing(*panel, places, made);
    if (row.moveAttached)
        m_pParent->MoveAttached();
}

// The ▲ and ▼ a band's picture shows over a gallery's lone ▾ are no buttons of their own; the panel names
// them on hover as it names its buttons.
void RibbonEngine::nameDrawnGalleryButtons(CBkDialog& panel, const std::vector<ItemPlace>& places, const std::vector<CButtonST*>& made)
{
    const auto sizeOf = [&](const ItemPlace& place) {
        // Finds the button from the address of `place`, so the callback must be handed elements of
        // `places` themselves and never copies.
        const CButtonST* button = made[std::size_t(&place - places.data())];
        return QSize(int(button->m_sizeIn.cx), int(button->m_sizeIn.cy));
    };
    std::vector<framescript::NamedArea> named;
    for (const DrawnGalleryButton& drawn : galleryColumnsOf(places, sizeOf).drawn) {
        const QRect& place = drawn.place;
        // QRect's right and bottom are its last pixels, CRect's lie one past them: a place at left
        // 10 and 15 wide has right() 24 and becomes 10 to 25.
        named.push_back({CRect(place.left(), place.top(), place.right() + 1, place.bottom() + 1), galleryButtonName(drawn.which)});
    }
    panel.SetNamedAreas(std::move(named));
}

namespace {

// A piece of logical rows cut out of a picture, the rows below it moved up to close the gap.
QImage withoutRows(const QImage& picture, int top, int bottom)
{
    const QSize size = platform::logicalSize(picture);
    const int scale = std::max(1, int(std::lround(picture.devicePixelRatio())));
    // `bottom` is the first row kept below the cut: taking rows 100 to 180 out of a picture 300
    // high leaves 220, with old row 180 now at 100.
    QImage closed = platform::scaledCanvas(QSize(size.width(), size.height() - (bottom - top)), picture.format(), scale);
    QPainter painter(&closed);
    painter.drawImage(QPoint(0, 0), platform::logicalCopy(picture, QRect(0, 0, size.width(), top)));
    painter.drawImage(QPoint(0, top), platform::logicalCopy(picture, QRect(0, bottom, size.width(), size.height() - bottom)));
    return closed;
}

}  // namespace

// A drop-down gallery lists as many choices as the frame's kind of object has: where the frame holds a cell a
// face naming nothing (its kind has fewer choices than the shared grid's cells), the cell is not there, and the
// rows left without a choice close up, the entries below them moving up, so the list is sized to its choices
// and no empty cell lights under the pointer.
void RibbonEngine::closeUpCellsNamedNothing(CBkDialog& panel, const std::vector<ItemPlace>& places,
                                            const std::vector<CButtonST*>& made)
{
    std::vector<bool> gone(places.size(), false);
    bool any = false;
    for (std::size_t k = 0; k < places.size(); ++k) {
        // Just a held face with an empty name removes a cell; a cell with no held name at all
        // stays.
        const std::optional<std::string> name = places[k].shown ? heldNameOf(made[k], made[k]->PictureStem()) : std::nullopt;
        gone[k] = name && name->empty();
        any = any || gone[k];
        if (gone[k])
            made[k]->ShowWindow(SW_HIDE);
    }
    if (!any || panel.m_hBkBitmap.isNull())
        return;
    // The rows none of whose shown items is kept make the band to close, a row's step each, so what follows
    // keeps its gap to the rows above; an item kept inside the band keeps it open.
    std::set<int> keptRows, goneRows;
    for (std::size_t k = 0; k < places.size(); ++k)
        if (places[k].shown)
            (gone[k] ? goneRows : keptRows).insert(places[k].y);
    // A row that still has a kept cell is not closed, so a partly filled row stays at its full
    // height.
    std::erase_if(goneRows, [&](int y) { return keptRows.contains(y); });
    if (goneRows.empty())
        return;
    const int top = *goneRows.begin(), last = *goneRows.rbegin();
    std::set<int> rows = keptRows;
    rows.insert(goneRows.begin(), goneRows.end());
    const auto above = rows.find(last);
    int bottom = last;
    // The step is the distance to the row above. With rows at 26, 106 and 186 and the last two
    // gone, the band runs from 106 to 186 + 80 = 266.
    if (above != rows.begin())
        bottom += last - *std::prev(above);
    else  // a lone row: as tall as its cells
        for (std::size_t k = 0; k < places.size(); ++k)
            if (gone[k] && places[k].y == last)
                bottom = std::max(bottom, last + int(made[k]->m_sizeIn.cy));
    bottom = std::min(bottom, int(panel.m_sizeBk.cy));
    // The two bounds differ when a kept row starts between top and bottom. The empty cells stay
    // hidden then, but nothing moves.
    if (keptRows.lower_bound(top) != keptRows.lower_bound(bottom))
        return;
    const int shift = bottom - top;
    // Buttons and background must move by the same amount. In the example the shift is 160, so an
    // entry at 280 goes to 120, and the picture loses the same rows.
    for (std::size_t k = 0; k < places.size(); ++k)
        if (places[k].y >= bottom)
            made[k]->SetWindowPos(static_cast<const CWnd*>(nullptr), places[k].x, places[k].y - shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    panel.SetBackground(withoutRows(panel.m_hBkBitmap, top, bottom), TRUE, FALSE);
    panel.FitToBackground();
}

void RibbonEngine::buildIfMissing(int slot, int row)
{
    // A slot is built once. A row passed in decides the layout only on that first build; later
    // openings that name another row show the panel already there.
    if (panel(slot))
        return;
    if (row < 0)
        row = m_tables.builderOf(slot);
    if (row < 0)
        return;
    buildPanel(row);
    m_pParent->MoveAttached();
}

void RibbonEngine::showPanel(int slot)
{
    // A shown panel that was never built is skipped.
    if (CBkDialog* shown = panel(slot))
        showInFront(shown);
}

CBkDialog* RibbonEngine::keptPanel(short keep, int target) const
{
    // kTarget spares the panel about to open, kNone spares nothing, and any other value is the
    // slot of the panel to spare.
    if (keep == kTarget)
        return panel(target);
    if (keep == kNone)
        return nullptr;
    return panel(keep);
}

void RibbonEngine::openPanel(int rowIndex, CButtonST* opener)
{
    // Remembered by target slot, so that bandOpener can later walk from a menu back to the button
    // it came from.
    if (opener)
        m_openers[m_tables.model().opens[std::size_t(rowIndex)].target] = opener;
    openWith(rowIndex, m_tables.model().opens[std::size_t(rowIndex)].final);
}

void RibbonEngine::showSubmenu(int rowIndex, CButtonST* opener)
{
    if (rowIndex < 0 || std::size_t(rowIndex) >= m_tables.model().opens.size())
        return;
    if (opener)
        m_openers[m_tables.model().opens[std::size_t(rowIndex)].target] = opener;
    // Show in place of the row's own final, so a second call for an open sub-menu does not shut
    // it.
    openWith(rowIndex, Final::Show);
}

void RibbonEngine::openWith(int rowIndex, Final final)
{
    const OpenRow& row = m_tables.model().opens[std::size_t(rowIndex)];
    const short keeps[3] = {row.keep1, row.keep2, row.keep3};
    // Hiding comes first, and the target must be among those kept if Toggle is to close it: once
    // hidden here, it would look closed and open again. kOmit leaves a level untouched.
    for (int level = 1; level <= 3; ++level)
        if (keeps[level - 1] != kOmit)
            hideList(level, keptPanel(keeps[level - 1], row.target));
    // The accompanying panels are raised before the target, which therefore ends up in front of
    // them.
    for (short slot : row.show)
        showPanel(slot);
    buildIfMissing(row.target, m_tables.openBuilder(rowIndex));
    if (CBkDialog* target = panel(row.target))
        toggle(target, final);
}

void RibbonEngine::tabClick(int rowIndex)
{
    const TabRow& row = m_tables.model().tabs[std::size_t(rowIndex)];
    // The tab's own band is spared, so that toggle can still tell whether it was open.
    hideList(1, panel(row.slot));
    hideList(2, nullptr);
    hideList(3, nullptr);
    if (row.tab)
        selectTab(row.tab);
    buildIfMissing(row.slot);
    if (CBkDialog* shown = panel(row.slot))
        toggle(shown, row.final);
    // Selecting the tab that is current already changes no look: a new ribbon's tab row marks none yet.
    MarkTabOfShownPanel(row.slot);
}

std::string RibbonEngine::ownTabStem(int) const
{
    return {};
}

std::string RibbonEngine::tabStem(int tab) const
{
    if (std::string own = ownTabStem(tab); !own.empty())
        return own;
    const RibbonModel& model = m_tables.model();
    const char* folder = nullptr;
    // Tabs 1 to 8 take their pictures from the main folder, those from 9 on from the folder of the
    // current context. Any other number, or a context out of range, gives an empty stem.
    if (tab >= 1 && tab <= 8)
        folder = model.mainFolder;
    else if (tab >= 9 && m_nContext >= 0 && m_nContext < int(model.tabFolders.size()))
        folder = model.tabFolders[std::size_t(m_nContext)];
    return folder ? numbered(std::string(folder) + "\\btn", tab) : std::string();
}

void RibbonEngine::selectTab(int n)
{
    if (n == m_nCurTab)
        return;
    const std::string newStem = tabStem(n);
    // Checked before anything changes, so a tab that cannot be marked leaves the old one selected.
    if (newStem.empty() || n < 1 || n > int(m_storage.tabs.size()) || !m_storage.tabs[std::size_t(n - 1)])
        return;
    const int old = m_nCurTab;
    const std::string oldStem = tabStem(old);
    // The tab left behind gets its separate hover picture back; the selected one shows the same
    // picture with or without the pointer.
    if (!oldStem.empty() && old >= 1 && old <= int(m_storage.tabs.size()))
        setLook(m_storage.tabs[std::size_t(old - 1)], oldStem + "_ro.jpg", oldStem + "_out.jpg");
    m_nCurTab = n;
    markTab(n, newStem);
}

void RibbonEngine::markTab(int n, const std::string& stem)
{
    setLook(m_storage.tabs[std::size_t(n - 1)], stem + "_in.jpg", stem + "_in.jpg");
    // The Office button and the quick-access arrow take the look too, but are no tab of the row.
    m_markedTab = n != 8 && n != 9 ? n : 0;
}

void RibbonEngine::MarkTabOfShownPanel(int slot)
{
    const CBkDialog* shown = panel(slot);
    // Acts only while no tab is marked. It reads the panel's own visible flag, which is set even
    // if a window above it is still hidden.
    if (m_markedTab != 0 || !shown || (shown->GetStyle() & WS_VISIBLE) == 0)
        return;
    const auto& rows = m_tables.model().tabs;
    const auto row = std::find_if(rows.begin(), rows.end(), [slot](const TabRow& r) { return r.slot == slot && r.tab != 0; });
    if (row == rows.end())
        return;
    // selectTab returns at once for the current tab, so that case is marked directly below.
    if (row->tab != m_nCurTab) {
        selectTab(row->tab);
        return;
    }
    const std::string stem = tabStem(row->tab);
    if (!stem.empty() && row->tab <= int(m_storage.tabs.size()) && m_storage.tabs[std::size_t(row->tab - 1)])
        markTab(row->tab, stem);
}

bool RibbonEngine::TabAndBodyAgree() const
{
    const RibbonModel& model = m_tables.model();
    for (short slot : m_tables.hideList(1)) {
        const CBkDialog* shown = panel(slot);
        if (!shown || !shown->IsWindowVisible())
            continue;
        // A menu button's panel may be open over any tab and does not count as a body.
        if (std::any_of(model.menuButtons.begin(), model.menuButtons.end(), [slot](const MenuButton& m) { return m.slot == slot; }))
            continue;
        const bool marked = std::any_of(model.tabs.begin(), model.tabs.end(), [&](const TabRow& row) {
            return row.slot == slot && row.tab != 0 && row.tab == m_markedTab;
        });
        if (!marked)
            return false;
    }
    // With no band visible there is nothing to disagree with, so the answer is true.
    return true;
}

void RibbonEngine::hideList(int level, CBkDialog* keep)
{
    for (short slot : m_tables.hideList(level)) {
        CBkDialog* hidden = panel(slot);
        if (hidden && hidden != keep)
            hidden->ShowWindow(SW_HIDE);
    }
    // Menu panels may be on this list, and their buttons must then stop looking open. It comes
    // after the hiding because restoreMenuLooks tests visibility.
    if (level == 1)
        restoreMenuLooks();
}

void RibbonEngine::itemClick()
{
    // Level 1 is left alone, so the band stays while its menus close.
    hideList(3, nullptr);
    hideList(2, nullptr);
}

void RibbonEngine::choose(CButtonST* chosen)
{
    // Only entries of a menu on level 2 or 3 are marked as chosen; for a band's button or null the
    // call just closes the menus.
    const int menu = chosen ? slotOf(chosen->GetParent()) : -1;
    if (menu >= 0 && isMenu(menu)) {
        const std::string stem = chosen->PictureStem();
        // The colour is read from the entry's stored resting picture, not from the one it shows
        // now, so an earlier mark does not affect it.
        if (const std::optional<QColor> colour = swatchColour(picture(stem + "_out.jpg")))
            if (CButtonST* opener = bandOpener(menu))
                showColourBar(*opener, *colour);
        markChosen(menu, chosen);
    }
    itemClick();
}

int RibbonEngine::slotOf(const CWnd* shown) const
{
    // Slots not yet built hold null, so searching for null would find one of them.
    if (!shown)
        return -1;
    const auto found = std::find(m_storage.panels.begin(), m_storage.panels.end(), shown);
    return found != m_storage.panels.end() ? int(found - m_storage.panels.begin()) : -1;
}

bool RibbonEngine::isMenu(int slot) const
{
    for (int level : {2, 3})
        if (std::ranges::find(m_tables.hideList(level), short(slot)) != m_tables.hideList(level).end())
            return true;
    return false;
}

void RibbonEngine::markChosen(int menuSlot, CButtonST* chosen)
{
    // One marked entry is remembered per menu slot; the reference creates a null entry on the
    // first choice.
    CButtonST*& marked = m_chosenEntries[menuSlot];
    if (marked == chosen)
        return;
    // The previous choice gets its stored pictures back before the new one is marked, so a menu
    // shows one mark at a time.
    if (marked) {
        const std::string stem = marked->PictureStem();
        setLook(marked, stem + "_in.jpg", stem + "_out.jpg");
        marked->Invalidate();
    }
    marked = chosen;
    const std::string stem = chosen->PictureStem();
    chosen->SetImages(markedAsChosen(picture(stem + "_in.jpg")), 2, markedAsChosen(picture(stem + "_out.jpg")), 2);
    chosen->NamePictures(stem + "_out.jpg");
    chosen->Invalidate();
}

CButtonST* RibbonEngine::bandOpener(int menuSlot) const
{
    // A sub-menu opens from a menu's entry, that menu from the band's button: a few steps at most.
    for (int step = 0; step < 4; ++step) {
        const auto found = m_openers.find(menuSlot);
        if (found == m_openers.end())
            return nullptr;
        // If a sub-menu was opened from an entry of a menu, and that menu from a band's button,
        // the first step moves to the menu and the second returns the band's button.
        const int from = slotOf(found->second->GetParent());
        if (from < 0)
            return nullptr;
        if (!isMenu(from))
            return found->second;
        menuSlot = from;
    }
    return nullptr;
}

void RibbonEngine::showColourBar(CButtonST& button, const QColor& colour)
{
    const std::string stem = button.PictureStem();
    // Starts from the stored pictures each time, so a new colour replaces the old bar and does not
    // add a second one.
    const QImage in = picture(stem + "_in.jpg"), out = picture(stem + "_out.jpg");
    if (in.isNull() || out.isNull())
        return;
    button.SetImages(withColourBar(in, colour), 2, withColourBar(out, colour), 2);
    button.NamePictures(stem + "_out.jpg");
    button.Invalidate();
}

void RibbonEngine::closeAll()
{
    for (const MenuButton& menu : m_tables.model().menuButtons)
        if (CBkDialog* shown = panel(menu.slot))
            shown->ShowWindow(SW_HIDE);
    // Runs once the menus are hidden, since it resets the looks only of menus no longer visible.
    restoreMenuLooks();
    hideList(3, nullptr);
    hideList(2, nullptr);
    m_bOpen = FALSE;
}

void RibbonEngine::closeAllLevels()
{
    // Unlike closeAll, this hides the tabs' bands too, and leaves m_bOpen as it is.
    hideList(1, nullptr);
    hideList(2, nullptr);
    hideList(3, nullptr);
}

void RibbonEngine::menuButtonClick(int which)
{
    const auto& menus = m_tables.model().menuButtons;
    const MenuButton& menu = menus[std::size_t(which)];
    // The clicked button's own menu is left out, so the toggle below can close it if it is open.
    for (const MenuButton& other : menus)
        if (other.slot != menu.slot)
            if (CBkDialog* shown = panel(other.slot))
                shown->ShowWindow(SW_HIDE);
    restoreMenuLooks();
    hideList(2, nullptr);
    hideList(3, nullptr);
    buildIfMissing(menu.slot);
    CBkDialog* shown = panel(menu.slot);
    if (!shown)
        return;
    // Read before the toggle, which changes the answer: a menu hidden now will be open afterwards
    // and its button has to look so.
    const bool open = !shown->IsWindowVisible();
    toggle(shown, Final::Toggle);
    setMenuLook(which, open);
}

void RibbonEngine::setMenuLook(int which, bool open)
{
    const MenuButton& menu = m_tables.model().menuButtons[std::size_t(which)];
    if (menu.tabIndex < 0 || menu.tabIndex >= int(m_storage.tabs.size()))
        return;
    // tabIndex counts from 0 and the pictures from 1, so index 7 uses "btn_08".
    const std::string stem = numbered(std::string(m_tables.model().mainFolder) + "\\btn", menu.tabIndex + 1);
    if (open)
        setLook(m_storage.tabs[std::size_t(menu.tabIndex)], stem + "_in.jpg", stem + "_in.jpg");
    else
        setLook(m_storage.tabs[std::size_t(menu.tabIndex)], stem + "_ro.jpg", stem + "_out.jpg");
    m_menuOpenLook[std::size_t(which)] = open;
}

void RibbonEngine::restoreMenuLooks()
{
    // A menu closed by another path than its button must not leave the button looking pressed.
    const auto& menus = m_tables.model().menuButtons;
    // Covers menus hidden by hideList or by opening another. The look flag limits the work to
    // buttons that still appear open.
    for (std::size_t i = 0; i < menus.size(); ++i) {
        CBkDialog* menu = panel(menus[i].slot);
        if (m_menuOpenLook[i] && (!menu || !menu->IsWindowVisible()))
            setMenuLook(int(i), false);
    }
}

}  // namespace ribbon
