#include "LiveDialog.h"

#include "CButton.h"
#include "CEdit.h"
#include "CScrollBar.h"
#include "DialogAnswers.h"
#include "DialogLook.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "LivePane.h"
#include "PictureScale.h"
#include "ScreenPainter.h"
#include "SharedArt.h"
#include "WindowDrawing.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace dialogs {

namespace {

QRect qrect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The dialog's inside: its window less the frame's border and title bar, which the picture keeps.
QRect insideOf(const DialogState& state)
{
    if (state.definition->pane)
        return paneInside(state);
    const CSize size = state.definition->size;
    return QRect(state.corner.x + 1, state.corner.y + kWindowTitleHeight, size.cx - 2, size.cy - kWindowTitleHeight - 1);
}

// Where a window the question lays stands on the frame.
CRect placeOnFrame(CFrame& frame, CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    frame.ScreenToClient(&r);
    return r;
}

// What the question lays over the dialog on the frame, each with the room its frame and focus take.
std::vector<QRect> laidOver(CFrame& frame, const DialogState& state)
{
    constexpr int kFrameRoom = 3;
    const QRect inside = insideOf(state);
    std::vector<QRect> kept;
    for (CWnd* child : frame.GetChildWindows()) {
        // Its own flag: a frame drawn before it is shown again has its controls out of sight with it.
        if (!(child->GetStyle() & WS_VISIBLE))
            continue;
        const QRect place = qrect(placeOnFrame(frame, *child)).adjusted(-kFrameRoom, -kFrameRoom, kFrameRoom, kFrameRoom);
        if (place.intersects(inside))
            kept.push_back(place);
    }
    return kept;
}

// A box to tick or radio button the question lays itself, shown on the frame.
CButton* shownMarkButton(CWnd& child)
{
    auto* button = dynamic_cast<CButton*>(&child);
    if (!button || !(child.GetStyle() & WS_VISIBLE))
        return nullptr;
    switch (button->GetButtonStyle() & BS_TYPEMASK) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
        return button;
    default:
        return nullptr;
    }
}

// The box or radio button the question lays where the dialog draws `mark`: its corner within a few pixels of
// the mark's, as the course build pairs the two.
CButton* laidMarkAt(CFrame& frame, const QRect& mark)
{
    constexpr int kSameCorner = 3;
    for (CWnd* child : frame.GetChildWindows()) {
        CButton* button = shownMarkButton(*child);
        if (!button)
            continue;
        const CRect r = placeOnFrame(frame, *child);
        if (std::abs(r.left - mark.left()) <= kSameCorner && std::abs(r.top - mark.top()) <= kSameCorner)
            return button;
    }
    return nullptr;
}

// The question's own marks take the program's size where the dialog draws one, from their own corners, as the
// dialog's drawing of them does (WindowDrawing.h): a smaller box would tell the judged one from the rest.
void fitLaidMarks(CFrame& frame, const DialogState& state)
{
    for (const ShownMark& shown : marksShown(state)) {
        CButton* button = laidMarkAt(frame, shown.mark);
        if (!button || !button->GetParent())
            continue;
        CRect r;
        button->GetWindowRect(&r);
        button->GetParent()->ScreenToClient(&r);
        // One wide enough to draw its own words beside its mark keeps its place.
        const bool allMark = r.Width() <= shown.mark.width() + platform::look::kWordsAfterMark;
        if (allMark && (r.Width() != shown.mark.width() || r.Height() != shown.mark.height()))
            button->MoveWindow(CRect(r.left, r.top, r.left + shown.mark.width(), r.top + shown.mark.height()));
    }
}

bool sameDialog(const CFrameInfo& a, const CFrameInfo& b)
{
    DialogOpening first, second;
    return parseOpeningHead(a.m_strLiveDialog, first) && parseOpeningHead(b.m_strLiveDialog, second) &&
           first.key == second.key && first.corner == second.corner;
}

}  // namespace

namespace {

std::atomic<bool> g_programDialogsAhead { false };
std::atomic<bool> g_programDialogsRead { false };

}  // namespace

const DialogBook& programDialogs()
{
    static const DialogBook book = [] {
        std::map<std::string, std::string> texts;
        for (QDirIterator it(QStringLiteral(":/pelorin/dialogs")); it.hasNext();) {
            QFile file(it.next());
            if (file.fileName().endsWith(QStringLiteral(".txt")) && file.open(QIODevice::ReadOnly))
                texts[QFileInfo(file).completeBaseName().toStdString()] = file.readAll().toStdString();
        }
        DialogBook read;
        std::string error;
        if (!read.addAll(std::move(texts), ":/pelorin/dialogs", error))
            qWarning("the program's dialogs do not read: %s", error.c_str());
        g_programDialogsRead = true;
        return read;
    }();
    return book;
}

void readProgramDialogsAhead()
{
    static std::once_flag started;
    // The application's own pool: the application waits for it as it ends, so no reading outlives it.
    std::call_once(started, [] {
        g_programDialogsAhead = true;
        QThreadPool::globalInstance()->start([] { (void)programDialogs(); });
    });
}

bool programDialogsBeingRead()
{
    return g_programDialogsAhead && !g_programDialogsRead;
}

// ---- the art of the frame's picture ---------------------------------------------------------------------

void PictureArt::copy(QPainter& painter, const QRect& rect) const
{
    if (!m_picture.isNull() && rect.isValid())
        painter.drawImage(rect, m_picture, platform::pixelRect(m_picture, rect));
}

ChoiceColours PictureArt::choiceColours(const std::string&) const
{
    return {QColor(242, 242, 242), QColor(79, 129, 189), QColor(31, 73, 125)};
}

void PictureArt::organizerClip(ScreenPainter& screen, const QRect& inner, const std::string&, const std::string&) const
{
    copy(screen.painter(), inner);
}

QRect PictureArt::slideMiniature(QPainter& painter, const QRect& box, const std::string&) const
{
    copy(painter, box);
    return box;
}

bool PictureArt::isLinkPlace(const std::string& words) const
{
    static const std::vector<std::string> kPlaces {"原有文件或网页", "本文档中的位置", "新建文档", "电子邮件地址"};
    return std::find(kPlaces.begin(), kPlaces.end(), words) != kPlaces.end();
}

void PictureArt::contextMenu(ScreenPainter& screen, const SceneStatement& menu) const
{
    if (menu.rect)
        copy(screen.painter(), qrect(*menu.rect));
}

// ---- drawing ---------------------------------------------------------------------------------------------

DrawnOverPicture dialogOverPicture(const QImage& picture, const DialogState& state, const DialogArt& art, const std::vector<QRect>& kept,
                                   const DialogHeld& held, const ClassLaid& laid)
{
    return insideOverPicture(picture, state, insideOf(state), platform::look::kFace, art, kept, held, [&](ScreenPainter& screen) {
        std::vector<std::string> faults;
        drawWindowItems(screen, art, shownStatements(withKeyboard(state, held), faults), {}, laid);
    });
}

// ---- the live dialog ---------------------------------------------------------------------------------------

LiveDialog::LiveDialog(DialogState opened, int closesTo, std::string laid)
    : m_opened(std::move(opened)), m_state(m_opened), m_closesTo(closesTo), m_laid(laidOfText(laid))
{
}

namespace {

// The question's edits standing in the dialog's boxes leave those boxes' faces whole round them.
void markFacedEdits(CFrame& frame, const DialogState& state)
{
    std::vector<std::string> faults;
    const std::vector<SceneStatement> shown = shownStatements(state, faults);
    for (CWnd* child : frame.GetChildWindows()) {
        auto* edit = dynamic_cast<CEdit*>(child);
        if (!edit)
            continue;
        const QRect box = framedEdit(qrect(placeOnFrame(frame, *edit)), false);
        const bool faced = std::any_of(shown.begin(), shown.end(), [&](const SceneStatement& s) {
            return s.kind == "field" && s.rect && standsAt(box, qrect(*s.rect));
        });
        edit->ShowFacedBox(faced);
    }
}

}  // namespace

void LiveDialog::Shown(CFrame& frame)
{
    m_state = m_opened;
    m_held = {};
    showDropped(frame);
    fitLaidMarks(frame, m_state);
    markFacedEdits(frame, m_state);
    // A pane is the program's own drawing from its first display on, at the screen's resolution; a dialog shows
    // the course build's picture until the learner uses it.
    if (isPane())
        redraw(frame);
    else
        frame.SetDrawnOver(QImage(), CPoint());
}

void LiveDialog::redraw(CFrame& frame)
{
    // The course build's picture stays the frame's background: the dialog is drawn over it.
    const QImage& picture = frame.m_hBkBitmap;
    if (picture.isNull())
        return;
    // The class's buttons show the faces the course build drew them with, where the picture holds them.
    for (auto& [place, face] : m_laid.buttons) {
        if (!face.isNull())
            continue;
        face = picture.copy(platform::pixelRect(picture, qrect(place)));
        face.setDevicePixelRatio(picture.devicePixelRatio());
    }
    // The things the course build drew of the dialog's pages, among the shared pictures; what none of them
    // holds, as the frame's picture shows it where it stands.
    const PictureArt pictured(picture);
    const SharedArt art([](const std::string& name) { return g_pCurKM ? g_pCurKM->GetSharedImage(name) : QImage(); }, pictured);
    const auto drawing = isPane() ? &paneOverPicture : &dialogOverPicture;
    const DrawnOverPicture drawn = drawing(picture, m_state, art, laidOver(frame, m_state), m_held, m_laid);
    frame.SetDrawnOver(drawn.piece, CPoint(drawn.at.x(), drawn.at.y()));
    showDropped(frame);
}

void LiveDialog::showDropped(CFrame& frame)
{
    const std::vector<CWnd*> children = frame.GetChildWindows();
    for (CWnd* child : std::exchange(m_covered, {}))
        if (std::find(children.begin(), children.end(), child) != children.end())
            child->ShowWindow(SW_SHOW);
    m_named.clear();
    const std::optional<SceneStatement> dropped = droppedList(m_state, m_held.dropped, m_held.droppedFrom);
    if (!dropped || !dropped->rect)
        return;
    if (dropped->kind == "gallery")
        for (const DroppedChoice& choice : droppedChoices(*dropped))
            m_named.push_back({CRect(choice.place.left(), choice.place.top(), choice.place.right() + 1, choice.place.bottom() + 1), choice.words});
    const QRect over = qrect(*dropped->rect);
    for (CWnd* child : children)
        if ((child->GetStyle() & WS_VISIBLE) && qrect(placeOnFrame(frame, *child)).intersects(over)) {
            child->ShowWindow(SW_HIDE);
            m_covered.push_back(child);
        }
}

bool LiveDialog::Pressed(CFrame& frame, CPoint point)
{
    if (m_held.dropped.empty() && stepLaidNumber(frame, point))
        return true;
    if (m_held.dropped.empty() && pressLaidMark(frame, point))
        return true;
    const DialogHeld before = m_held;
    const DialogAnswer answer = isPane() ? answerPanePress(m_state, point, &m_held) : answerPress(m_state, point, &m_held);
    // The keys typed next come to the frame, whatever box of the question had the keyboard.
    if ((!m_held.typing.empty() && m_held.typing != before.typing) || (!m_held.list.empty() && m_held.list != before.list))
        frame.SetFocus();
    switch (answer) {
    case DialogAnswer::None:
        return false;
    case DialogAnswer::Changed:
        redraw(frame);
        return true;
    case DialogAnswer::Closed:
        if (m_closesTo > 0 && frame.m_pFrameMgr) {
            frame.m_pFrameMgr->ShowFrame(m_closesTo);
        } else if (isPane()) {
            // No frame shows the program as closing the pane would leave it: its × lights, nothing more.
            m_held.paneCross = true;
            redraw(frame);
        }
        return true;
    }
    return false;
}

bool LiveDialog::Released(CFrame& frame, CPoint)
{
    if (!answerPaneRelease(m_held))
        return false;
    redraw(frame);
    return true;
}

bool LiveDialog::pressLaidMark(CFrame& frame, CPoint point)
{
    for (const ShownMark& shown : marksShown(m_state)) {
        CButton* button = shown.greyed ? nullptr : laidMarkAt(frame, shown.mark);
        if (!button)
            continue;
        // The mark stands at the question's control's corner (WindowDrawing.h), its words beside it.
        const CRect laid = placeOnFrame(frame, *button);
        if (!shown.row.translated(laid.left - shown.mark.left(), laid.top - shown.mark.top()).contains(point.x, point.y))
            continue;
        // The question may move on at the click, this dialog with its frame: nothing of it is touched after.
        if (button->IsWindowEnabled())
            button->SendMessage(BM_CLICK);
        return true;
    }
    return false;
}

bool LiveDialog::stepLaidNumber(CFrame& frame, CPoint point)
{
    std::vector<std::string> faults;
    for (const SceneStatement& shown : shownStatements(m_state, faults)) {
        if (shown.kind != "field" || !shown.rect || !shown.flag("spin") || shown.option("ink") == "grey")
            continue;
        for (CWnd* child : frame.GetChildWindows()) {
            auto* edit = dynamic_cast<CEdit*>(child);
            if (!edit || !edit->IsWindowVisible())
                continue;
            const QRect box = framedEdit(qrect(placeOnFrame(frame, *edit)), true);
            if (!standsAt(box, qrect(*shown.rect)))
                continue;
            const QRect arrows = platform::look::dropArrowPlace(platform::look::boxFace(box));
            if (!arrows.contains(point.x, point.y))
                continue;
            const std::string words = edit->GetWindowText();
            const std::string next = steppedNumber(words, point.y < arrows.top() + arrows.height() / 2);
            if (next != words)
                edit->SetWindowText(next);
            return true;
        }
    }
    return false;
}

CScrollBar* LiveDialog::barOverPage(CFrame& frame) const
{
    for (CWnd* child : frame.GetChildWindows()) {
        auto* bar = dynamic_cast<CScrollBar*>(child);
        if (!bar || !bar->IsWindowVisible())
            continue;
        const CRect r = placeOnFrame(frame, *bar);
        DialogState probe = m_state;
        if (followBar(probe, r, 0, 1) || followBar(probe, r, 1, 1))
            return bar;
    }
    return nullptr;
}

bool LiveDialog::Wheeled(CFrame& frame, CPoint point, int delta)
{
    const int notches = delta > 0 ? -1 : delta < 0 ? 1 : 0;
    // A list dropped down takes the wheel, whatever it stands over.
    if (!m_held.dropped.empty()) {
        if (wheelDropped(m_state, m_held, notches))
            redraw(frame);
        return true;
    }
    DialogState turned = m_state;
    if (!answerWheel(turned, point, notches))
        return false;
    // Where the question lays its own bar over the page's, the wheel moves that bar, which the page follows.
    if (CScrollBar* bar = turned.downOfPage() != m_state.downOfPage() ? barOverPage(frame) : nullptr) {
        for (int line = 0; line < 3; ++line)
            frame.SendMessage(WM_VSCROLL, MAKEWPARAM(notches > 0 ? SB_LINEDOWN : SB_LINEUP, 0), LPARAM(bar->m_hWnd));
        return true;
    }
    m_state = std::move(turned);
    redraw(frame);
    return true;
}

bool LiveDialog::Typed(CFrame& frame, UINT character)
{
    if (m_held.typing.empty() || !answerCharacter(m_state, m_held.typing, char32_t(character)))
        return false;
    redraw(frame);
    return true;
}

bool LiveDialog::KeyDown(CFrame& frame, UINT virtualKey)
{
    // A box being typed into keeps its keys: they travel on to be typed.
    if (!m_held.typing.empty())
        return false;
    if (!m_held.list.empty() && answerListKey(m_state, m_held.list, virtualKey)) {
        redraw(frame);
        return true;
    }
    if (CScrollBar* bar = barOverPage(frame)) {
        DialogState probe = m_state;
        if (!answerKey(probe, virtualKey))
            return false;
        const UINT code = virtualKey == VK_NEXT ? SB_PAGEDOWN : virtualKey == VK_PRIOR ? SB_PAGEUP : virtualKey == VK_DOWN ? SB_LINEDOWN
                        : virtualKey == VK_UP ? SB_LINEUP : virtualKey == VK_HOME ? SB_TOP : SB_BOTTOM;
        frame.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), LPARAM(bar->m_hWnd));
        return true;
    }
    if (!answerKey(m_state, virtualKey))
        return false;
    redraw(frame);
    return true;
}

void LiveDialog::Scrolled(CFrame& frame, CScrollBar& bar)
{
    const CRect r = placeOnFrame(frame, bar);
    int minimum = 0, maximum = 0;
    bar.GetScrollRange(&minimum, &maximum);
    if (followBar(m_state, r, bar.GetScrollPos() - minimum, maximum - minimum))
        redraw(frame);
}

namespace {

// The frame (from 1) closing the pane of frame `n` shows: the one before it, where the pane opens on frame `n` and
// that frame shows the program with neither pane nor dialog; 0 where the pane showed on the frame before (steps
// taken since it opened changed what the program shows).
int paneClosesTo(const std::vector<CFrameInfo*>& frames, int n)
{
    if (n < 2)
        return 0;
    const CFrameInfo& before = *frames[std::size_t(n - 2)];
    return before.m_strLivePane.empty() && before.m_strLiveDialog.empty() ? n - 1 : 0;
}

// The pane the frame shows in the state its lines set; none where it shows none the program's definitions hold.
std::unique_ptr<CFrameAnswers> livePaneOf(const CFrameInfo& info, int closesTo)
{
    DialogOpening opening;
    if (info.m_strLivePane.empty() || !parseOpeningHead(info.m_strLivePane, opening))
        return nullptr;
    const DialogDefinition* definition = programDialogs().find(opening.key);
    if (!definition || !definition->pane)
        return nullptr;
    std::vector<SceneStatement> stated;
    for (const std::string& line : info.m_arLivePaneLines) {
        SceneStatement statement;
        std::string error;
        if (parseSceneStatement(fromScriptLine(line), statement, error))
            stated.push_back(std::move(statement));
    }
    DialogState state = freshState(*definition, opening.corner, definition->title);
    std::vector<std::string> faults;
    setState(state, stated, faults);
    return std::make_unique<LiveDialog>(std::move(state), closesTo, info.m_strLaid);
}

}  // namespace

bool drawsWindows(const std::vector<CFrameInfo*>& frames)
{
    return std::any_of(frames.begin(), frames.end(),
                       [](const CFrameInfo* info) { return !info->m_strLiveDialog.empty() || !info->m_strLivePane.empty(); });
}

std::unique_ptr<CFrameAnswers> liveDialogOf(const std::vector<CFrameInfo*>& frames, int n)
{
    if (n < 1 || n > int(frames.size()))
        return nullptr;
    if (frames[std::size_t(n - 1)]->m_strLiveDialog.empty())
        return livePaneOf(*frames[std::size_t(n - 1)], paneClosesTo(frames, n));
    std::vector<std::optional<DialogOpening>> openings;
    for (int k = 0; k < n; ++k) {
        const CFrameInfo& info = *frames[std::size_t(k)];
        DialogOpening opening;
        if (info.m_strLiveDialog.empty() || !parseOpeningHead(info.m_strLiveDialog, opening)) {
            openings.emplace_back();
            continue;
        }
        for (const std::string& line : info.m_arLiveDialogLines) {
            SceneStatement statement;
            std::string error;
            if (parseSceneStatement(fromScriptLine(line), statement, error))
                opening.state.push_back(std::move(statement));
        }
        openings.emplace_back(std::move(opening));
    }
    std::optional<DialogState> state = statesOfFrames(programDialogs(), openings).back();
    if (!state)
        return nullptr;
    // The frame it opened from: the one before the frames that show this same window.
    int first = n;
    while (first > 1 && sameDialog(*frames[std::size_t(first - 2)], *frames[std::size_t(n - 1)]))
        --first;
    return std::make_unique<LiveDialog>(std::move(*state), first - 1, frames[std::size_t(n - 1)]->m_strLaid);
}

}  // namespace dialogs
