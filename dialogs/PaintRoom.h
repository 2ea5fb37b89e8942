#pragma once
// Memory for the pieces of the screen the program draws its open dialogs and panes in (LivePane.h), kept from
// one display to the next. A piece in fresh memory paid for every page of it on its first touch, which the
// system zeroes and maps one fault at a time: at a dense screen's scale a large dialog's piece is a few
// megabytes, a thousand faults and more, and its first display took several frames' time for that alone,
// every time the freed pages had gone back to the system. The room's blocks are taken and touched ahead, in
// idle slices (DrawnAhead.h), and each piece is drawn on a block no shown piece holds: a block goes back to the
// room as the last image drawn on it goes, so the one the screen shows is never drawn over. Two blocks let the
// next piece be drawn while the last still shows. GUI thread.
#include <QImage>
#include <QSize>

#include <cstddef>
#include <memory>
#include <vector>

namespace dialogs {

class PaintRoom {
public:
    static constexpr int kBlocks = 2;

    PaintRoom();
    PaintRoom(const PaintRoom&) = delete;
    PaintRoom& operator=(const PaintRoom&) = delete;
    ~PaintRoom();

    // Room for pieces of up to `bytes` each: blocks no image holds that are smaller go, new ones come,
    // untouched until touchSome touches them.
    void reserve(std::size_t bytes);
    // Touches the pages of the blocks no image holds for up to `budgetMs`; false once every page is touched.
    bool touchSome(int budgetMs);
    // Whether every block is there, as large as reserved, and touched or in use.
    bool ready() const;
    // An image of `pixels` in `format` on a block no image holds, as large as it needs, the block going back to
    // the room as the last copy of the image goes; a fresh image where none is free or the format is not of
    // four bytes a pixel. Its pixels are whatever the block held: the caller draws every one.
    QImage lend(QSize pixels, QImage::Format format);
    // Lets go of the blocks no image holds.
    void letGo();

private:
    struct Block;
    static void cameBack(void* block);

    std::size_t m_bytes { 0 };
    std::vector<std::unique_ptr<Block>> m_blocks;
};

// The program's room, for the pieces drawn on the GUI thread.
PaintRoom& paintRoom();

}  // namespace dialogs
