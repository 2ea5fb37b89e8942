#pragma once
// The program's dialogs drawn once, out of sight, before a learner opens one. The first time a process draws
// a word, in a face and size and at the screen's pixel scale, the toolkit shapes it and renders each of its
// glyphs into a cache; a dialog's first display paid that for all its words at once (tens of milliseconds at
// a dense screen's scale, past a frame's time), every later one only a millisecond or two. Drawing every page
// of every defined dialog ahead fills those caches with the faces, sizes and words the dialogs use, a few
// things at a time in idle slices of the GUI thread (whose caches they are), so that input waits for at most
// one short slice. The room the pieces of the screen are drawn in (PaintRoom.h) is readied in the same slices.
#include "DialogDefinitions.h"

#include <QImage>
#include <QTimer>

#include <cstddef>
#include <vector>

namespace dialogs {

class DrawnAhead : public QObject {
public:
    // The longest a slice draws on, and the pause between slices in which input and painting go first.
    static constexpr int kSliceMs = 3;
    static constexpr int kPauseMs = 8;

    // Every page of every dialog of `book` (its panes too), at `scale` device pixels to a logical one, and the
    // program's room for pieces as large as the largest of them.
    DrawnAhead(const DialogBook& book, int scale, QObject* parent = nullptr);

    // Draws for up to `budgetMs`, at least one thing; false once everything is drawn.
    bool drawSome(int budgetMs);
    // Draws in slices on the event loop of the calling thread until everything is drawn.
    void startSlices();
    // Whether slices are being drawn.
    bool inSlices() const { return m_slices.isActive(); }

    std::size_t drawn() const { return m_drawn; }
    std::size_t total() const { return m_total; }
    // Everything drawn and the room ready.
    bool done() const;
    // Readies the room again where it was let go since: the slices go on until it is.
    void readyRoom();

private:
    struct Page {
        const DialogDefinition* definition;
        int page;
    };
    void openPage();

    int m_scale;
    std::vector<Page> m_pages;
    std::size_t m_page { 0 };
    std::vector<SceneStatement> m_statements;  // the open page's, drawn one at a time
    std::size_t m_next { 0 };
    std::size_t m_drawn { 0 };
    std::size_t m_total { 0 };
    QImage m_canvas;  // as large as the largest dialog; let go once everything is drawn
    std::size_t m_pieceBytes { 0 };  // the room each piece is given: the canvas's size
    QTimer m_slices;
};

// Draws the program's own dialogs (programDialogs()) ahead at the screen's picture scale, once a process, in
// the GUI thread's idle slices; it waits, without blocking, while a worker still reads the definitions.
void drawProgramDialogsAhead();
// Whether that drawing has drawn them all.
bool programDialogsDrawnAhead();

}  // namespace dialogs
