#include "DrawnAhead.h"

#include "FrameInfo.h"
#include "FrameMgr.h"
#include "FreedMemory.h"
#include "Globals.h"
#include "LiveDialog.h"
#include "PictureScale.h"
#include "PaintRoom.h"
#include "ScreenPainter.h"
#include "WindowDrawing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>

namespace dialogs {

DrawnAhead::DrawnAhead(const DialogBook& book, int scale, QObject* parent) : QObject(parent), m_scale(std::max(1, scale))
{
    QSize largest;
    for (const auto& [key, definition] : book.all()) {
        largest = largest.expandedTo(QSize(definition.size.cx, definition.size.cy));
        if (definition.pages.empty())
            m_pages.push_back({&definition, -1});
        for (int page = 0; page < int(definition.pages.size()); ++page)
            m_pages.push_back({&definition, page});
    }
    m_total = m_pages.size();
    m_slices.setInterval(kPauseMs);
    connect(&m_slices, &QTimer::timeout, this, [this] {
        if (!drawSome(kSliceMs))
            m_slices.stop();
    });
    if (m_total != 0) {
        m_canvas = platform::scaledCanvas(largest.expandedTo(QSize(1, 1)), QImage::Format_RGB32, m_scale);
        m_pieceBytes = std::size_t(m_canvas.sizeInBytes());
    }
    readyRoom();
    openPage();
}

void DrawnAhead::openPage()
{
    m_statements.clear();
    m_next = 0;
    if (m_page >= m_pages.size())
        return;
    const Page& open = m_pages[m_page];
    DialogState state = freshState(*open.definition, CPoint(0, 0), open.definition->title);
    state.page = open.page;
    std::vector<std::string> faults;
    for (SceneStatement& s : shownStatements(state, faults))
        // A pane's list holds the rows its questions give it, drawn by the pane itself.
        if (s.kind != "rows")
            m_statements.push_back(std::move(s));
}

void DrawnAhead::readyRoom()
{
    if (m_pieceBytes != 0 && !paintRoom().ready())
        paintRoom().reserve(m_pieceBytes);
}

bool DrawnAhead::done() const
{
    return m_drawn == m_total && (m_pieceBytes == 0 || paintRoom().ready());
}

bool DrawnAhead::drawSome(int budgetMs)
{
    if (done())
        return false;
    QElapsedTimer slice;
    slice.start();
    if ((m_pieceBytes != 0 && paintRoom().touchSome(budgetMs)) || m_drawn == m_total)
        return !done();
    {
        // The art's pictures are copied, not drawn: a picture of nothing gives the drawing its places alone.
        const PictureArt art {QImage()};
        ScreenPainter screen(m_canvas);
        do {
            if (m_next < m_statements.size()) {
                drawWindowItems(screen, art, {m_statements[m_next++]}, {});
                continue;
            }
            ++m_drawn;
            ++m_page;
            openPage();
        } while (m_drawn < m_total && slice.elapsed() < budgetMs);
    }
    if (m_drawn == m_total)
        m_canvas = QImage();
    return !done();
}

void DrawnAhead::startSlices()
{
    if (m_slices.isActive() || done())
        return;
    m_slices.start();
}

namespace {

QPointer<DrawnAhead> g_drawingAhead;

// The room goes with the other freed memory unless the question open draws windows in it.
void letRoomGoWithQuestion()
{
    freedmemory::forgetFirst([] {
        if (!g_pCurTM || !drawsWindows(g_pCurTM->m_arFrames))
            paintRoom().letGo();
    });
}

}  // namespace

void drawProgramDialogsAhead()
{
    static bool started = false;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (started) {
        // The dialogs are drawn once a process; the room again where it went since.
        if (g_drawingAhead) {
            g_drawingAhead->readyRoom();
            g_drawingAhead->startSlices();
        }
        return;
    }
    started = true;
    letRoomGoWithQuestion();
    // Both the application's children, so that neither outlives it. It waits for the worker reading the
    // definitions rather than reading them itself on the GUI thread.
    auto* waiting = new QTimer(application);
    waiting->setInterval(DrawnAhead::kPauseMs);
    QObject::connect(waiting, &QTimer::timeout, waiting, [waiting, application] {
        if (programDialogsBeingRead())
            return;
        waiting->stop();
        waiting->deleteLater();
        // Once done it holds only its list of pages; its canvas goes as the last slice ends.
        g_drawingAhead = new DrawnAhead(programDialogs(), platform::screenPictureScale(), application);
        g_drawingAhead->startSlices();
    });
    waiting->start();
}

bool programDialogsDrawnAhead()
{
    return g_drawingAhead && g_drawingAhead->done();
}

}  // namespace dialogs
