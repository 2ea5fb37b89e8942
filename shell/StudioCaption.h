#pragma once
// The main window's own frame and caption. The window layer draws a plain caption of its own; this strip
// lies over the whole window, under the client area, and lets the main window paint frame, caption image
// and caption boxes itself. It also keeps the client area where the main window wants it (below its
// 47-pixel caption), whatever the layer lays out, so client coordinates stay those of the window's design.
#include <QPointer>
#include <QWidget>

#include <functional>

class CDC;

class StudioCaption : public QWidget {
public:
    using Painter = std::function<void(CDC* pDC)>;
    // The wanted client rectangle in window coordinates; an empty one (minimised) leaves the layer's own
    // caption strip showing.
    using ClientPlacement = std::function<QRect()>;

    StudioCaption(QWidget* frame, QWidget* client, Painter painter, ClientPlacement placement);

    // Puts the client area in its place now (and shows or hides the strip).
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_client;
    Painter m_painter;
    ClientPlacement m_placement;
    bool m_placing { false };
};
