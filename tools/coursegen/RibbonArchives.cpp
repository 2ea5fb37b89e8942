// The pictures of the presentation ribbon, drawn from its tables into one shared archive per picture
// folder ("dat/common/<folder>.dat", the folder in lower case, which the store puts before each name): the
// main bars, tab and title-bar buttons, every panel background and every item in its "in" and "out" look,
// each at the size the tables give it so that the items tile their panels.
#include "ArchiveWriter.h"
#include "CMenu_PPT07Main.h"
#include "CourseStep.h"
#include "DBImage.h"
#include "GuiForDrawing.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The look settles the colours an image is filled and framed with and where its caption goes. It
// is read from the picture's name alone, so a new naming pattern in the tables needs a rule in
// lookOf.
enum class Look { Background, Hover, Normal, Selected, MainBar };

// Tab buttons are named by their tab alone (btn_03_in.jpg); items carry their panel's position as well.
bool isTabButton(const std::string& name)
{
    // The mark is five characters long, so the search starts just behind it. In "x\btn_03_in.jpg"
    // one underscore follows, first and last agree and it is a tab; in "x\btn_03_1_in.jpg" they
    // differ and it is an item.
    const std::size_t start = name.find("\\btn_");
    return start != std::string::npos && name.find('_', start + 5) == name.rfind('_');
}

// The order of the tests matters: a main bar named "\bk_main…" also contains "\bk_" and would be
// drawn as a panel background if that test came first. The backslash is part of two patterns, so
// the full name is needed, folder included.
Look lookOf(const std::string& name)
{
    if (name.find("bk_main") != std::string::npos)
        return Look::MainBar;
    if (name.find("\\bk_") != std::string::npos)
        return Look::Background;
    if (name.ends_with("_in.jpg"))
        return isTabButton(name) ? Look::Selected : Look::Hover;
    if (name.ends_with("_ro.jpg"))
        return Look::Hover;
    return Look::Normal;
}

// A new QImage holds undefined pixels, so each case must fill the whole rectangle before it draws
// anything else.
QImage draw(const ribbon::PictureSpec& picture)
{
    const QSize size = picture.size;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect all(0, 0, size.width(), size.height());
    switch (lookOf(picture.name)) {
    case Look::MainBar: {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0, QColor(214, 228, 246));
        fill.setColorAt(1, QColor(190, 210, 238));
        painter.fillRect(all, fill);
        painter.fillRect(QRect(0, 28, size.width(), 1), QColor(140, 170, 210));
        break;
    }
    case Look::Background:
        painter.fillRect(all, QColor(226, 236, 250));
        painter.setPen(QColor(120, 150, 196));
        // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height;
        // shrinking it by one keeps the right and bottom edges inside the image.
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        break;
    case Look::Hover:
        painter.fillRect(all, QColor(255, 226, 150));
        painter.setPen(QColor(214, 160, 60));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        break;
    case Look::Selected:
        painter.fillRect(all, QColor(250, 252, 255));
        painter.setPen(QColor(120, 150, 196));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        break;
    case Look::Normal:
        painter.fillRect(all, QColor(240, 245, 252));
        painter.setPen(QColor(170, 190, 220));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        break;
    }
    if (!picture.caption.empty() && lookOf(picture.name) != Look::Background && size.height() >= 8) {
        QFont font("DejaVu Sans");
        // The letters follow the height within 6 to 12 pixels: an item 16 high gets 10, one 8 high
        // gets 6 instead of 2, and from 18 on it stays at 12.
        font.setPixelSize(std::clamp(size.height() - 6, 6, 12));
        painter.setFont(font);
        painter.setPen(QColor(30, 50, 90));
        painter.drawText(all, Qt::AlignCenter, QString::fromStdString(picture.caption));
    }
    if (lookOf(picture.name) == Look::Background) {
        QFont font("DejaVu Sans");
        font.setPixelSize(9);
        painter.setFont(font);
        painter.setPen(QColor(150, 170, 200));
        painter.drawText(all.adjusted(2, 0, -3, -1), Qt::AlignRight | Qt::AlignBottom,
                         QString::fromStdString(picture.caption));
    }
    painter.end();
    return image;
}

std::string jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return bytes.toStdString();
}

bool buildRibbonArchives(const coursegen::Options& options, std::string& error)
{
    coursegen::GuiForDrawing gui;
    std::map<std::string, std::unique_ptr<CArchiveWriter>> archives;  // by lower-cased folder
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures()) {
        const std::size_t slash = picture.name.find('\\');
        if (slash == std::string::npos || picture.size.isEmpty())
            continue;
        // The reference into the map lets the new writer below land in the map itself. Folders
        // that differ only in case share one writer.
        auto& archive = archives[CDBImage::LowerName(picture.name.substr(0, slash))];
        if (!archive)
            archive = std::make_unique<CArchiveWriter>();
        // draw gets the whole specification because the look depends on the folder's backslash,
        // while the member keeps only the part after it.
        archive->AddFile(picture.name.substr(slash + 1), jpeg(draw(picture)));
    }
    const fs::path folder = options.out / "dat" / "common";
    std::error_code made;
    fs::create_directories(folder, made);
    for (const auto& [name, archive] : archives)
        if (!archive->WriteFile((folder / (name + ".dat")).string())) {
            error = "cannot write " + (folder / (name + ".dat")).string();
            return false;
        }
    return true;
}

// Step 60 writes into the same folder as the shared archives' step, so a shared archive must not
// take the name of a ribbon folder.
const coursegen::RegisterStep step(60, "ribbon pictures", buildRibbonArchives);

}  // namespace
