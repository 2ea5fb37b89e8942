/*
 * Holds the client widget at the rectangle the placement callback gives and paints the strip
 * beneath it. Event filters on frame and client run place() again whenever either is resized,
 * moved or shown.
 */
#include "StudioCaption.h"

#include "CDC.h"

#include <QEvent>
#include <QPainter>

StudioCaption::StudioCaption(QWidget* frame, QWidget* client, Painter painter, ClientPlacement placement)
    : QWidget(frame), m_frame(frame), m_client(client), m_painter(std::move(painter)),
      m_placement(std::move(placement))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    frame->installEventFilter(this);
    client->installEventFilter(this);
    place();
}

void StudioCaption::place()
{
    // The setGeometry calls below raise move and resize events that come back through eventFilter;
    // m_placing stops that recursion.
    if (m_placing || !m_frame || !m_client)
        return;
    m_placing = true;
    const QRect wanted = m_placement();
    if (wanted.isEmpty()) {
        hide();
    } else {
        setGeometry(m_frame->rect());
        stackUnder(m_client);
        show();
        if (m_client->geometry() != wanted)
            m_client->setGeometry(wanted);
        update();
    }
    m_placing = false;
}

void StudioCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc;
    dc.attachPainter(&painter);
    m_painter(&dc);
    dc.detachPainter();
}

bool StudioCaption::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show)
        place();
    // The event is only observed here, so the watched widget still handles it.
    return QWidget::eventFilter(watched, event);
}
