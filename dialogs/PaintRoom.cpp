/*
 * Keeps blocks of memory whose pages were written ahead of time and lends them to images as pixel
 * storage, so a first paint need not wait for fresh pages. Call reserve to set the size, then
 * touchSome repeatedly until it returns false; lend works at any time and falls back to an
 * ordinary image. Dropping the last copy of a lent image frees its block for the next.
 */
#include "PaintRoom.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>

namespace dialogs {

namespace {

constexpr int kBytesPerPixel = 4;
// Touched between two looks at the clock: small enough that a slice keeps near its budget under load.
constexpr std::size_t kTouchedAtOnce = std::size_t(256) * 1024;

}  // namespace

struct PaintRoom::Block {
    // The bytes are left uninitialised, so the cost of writing them falls in touchSome's slices
    // and not here.
    explicit Block(std::size_t bytes) : bytes(std::make_unique_for_overwrite<uchar[]>(bytes)), size(bytes) {}

    std::unique_ptr<uchar[]> bytes;
    std::size_t size;
    std::size_t touched { 0 };
    bool lent { false };
};

PaintRoom::PaintRoom() = default;

PaintRoom::~PaintRoom()
{
    // A block an image still holds outlives the room rather than be freed under it.
    for (std::unique_ptr<Block>& block : m_blocks)
        if (block->lent)
            (void)block.release();
}

void PaintRoom::cameBack(void* block)
{
    static_cast<Block*>(block)->lent = false;
}

void PaintRoom::reserve(std::size_t bytes)
{
    m_bytes = bytes;
    // A lent block too small for the new size stays, since an image still draws in it, but it does
    // not count towards kBlocks.
    std::erase_if(m_blocks, [bytes](const std::unique_ptr<Block>& block) { return !block->lent && block->size < bytes; });
    const auto large = std::count_if(m_blocks.begin(), m_blocks.end(),
                                     [bytes](const std::unique_ptr<Block>& block) { return block->size >= bytes; });
    for (auto k = large; k < kBlocks; ++k)
        m_blocks.push_back(std::make_unique<Block>(bytes));
}

bool PaintRoom::touchSome(int budgetMs)
{
    QElapsedTimer slice;
    slice.start();
    for (std::unique_ptr<Block>& block : m_blocks) {
        if (block->lent)
            continue;
        while (block->touched < block->size) {
            if (slice.elapsed() >= budgetMs)
                return !ready();
            const std::size_t chunk = std::min(kTouchedAtOnce, block->size - block->touched);
            // Writing is what brings the pages in; lent blocks are skipped above because this
            // would wipe their picture.
            std::memset(block->bytes.get() + block->touched, 0, chunk);
            block->touched += chunk;
        }
    }
    return !ready();
}

bool PaintRoom::ready() const
{
    if (m_bytes == 0)
        return false;
    // A block lent is in use: the slices that touch the rest need not wait for it to come back.
    const auto touched = std::count_if(m_blocks.begin(), m_blocks.end(), [this](const std::unique_ptr<Block>& block) {
        return block->size >= m_bytes && (block->lent || block->touched == block->size);
    });
    return touched >= kBlocks;
}

QImage PaintRoom::lend(QSize pixels, QImage::Format format)
{
    const bool fourBytes = QImage::toPixelFormat(format).bitsPerPixel() == 8 * kBytesPerPixel;
    if (pixels.isEmpty() || !fourBytes)
        return QImage(pixels, format);
    // Rows are packed without padding: 100 by 50 pixels need 20000 bytes, at 400 a row.
    const std::size_t needed = std::size_t(pixels.width()) * std::size_t(pixels.height()) * kBytesPerPixel;
    const auto free = std::find_if(m_blocks.begin(), m_blocks.end(),
                                   [needed](const std::unique_ptr<Block>& block) { return !block->lent && block->size >= needed; });
    if (free == m_blocks.end())
        return QImage(pixels, format);
    Block& block = **free;
    // The pixels hold whatever was there before, so the borrower must paint all of them.
    QImage image(block.bytes.get(), pixels.width(), pixels.height(), qsizetype(pixels.width()) * kBytesPerPixel, format,
                 &PaintRoom::cameBack, &block);
    // A null image never calls cameBack, so its block must not be marked lent.
    block.lent = !image.isNull();
    return image;
}

void PaintRoom::letGo()
{
    std::erase_if(m_blocks, [](const std::unique_ptr<Block>& block) { return !block->lent; });
}

PaintRoom& paintRoom()
{
    static PaintRoom room;
    return room;
}

}  // namespace dialogs
