#include "DrawnAhead.h"

#include "LiveDialog.h"
#include "PictureScale.h"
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
    if (m_total != 0)
        m_canvas = platform::scaledCanvas(largest.expandedTo(QSize(1, 1)), QImage::Format_RGB32, m_scale);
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

bool DrawnAhead::drawSome(int budgetMs)
{
    if (done())
        return false;
    QElapsedTimer slice;
    slice.start();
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
        } while (!done() && slice.elapsed() < budgetMs);
    }
    if (done())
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

}  // namespace

void drawProgramDialogsAhead()
{
    static bool started = false;
    QCoreApplication* application = QCoreApplication::instance();
    if (started || !application)
        return;
    started = true;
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
