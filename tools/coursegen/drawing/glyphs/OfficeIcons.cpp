#include "OfficeIcons.h"

#include "DrawingScale.h"
#include "OwnIcons.h"

#include <QPainter>

#include <zip.h>

#include <cmath>
#include <sstream>

namespace coursegen {

namespace {

constexpr int kLinkHops = 8;  // a link may name another link; a loop ends here

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool readEntry(zip_t* archive, const std::string& entry, QByteArray& bytes)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive, entry.c_str(), 0));
    if (!file)
        return false;
    bytes.resize(qsizetype(stat.size));
    return zip_fread(file.get(), bytes.data(), stat.size) == zip_int64_t(stat.size);
}

// Where a picture shows anything.
QRect shownPart(const QImage& picture)
{
    constexpr int kSeen = 24;   // alpha below this is the edge's faint fringe
    QRect shown;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= kSeen)
                shown |= QRect(x, y, 1, 1);
    return shown;
}

// The set draws a command's sizes apart, and a larger size may leave more room round its figure (its bold B
// stands smaller in 32 pixels than in 16): the larger picture's figure is brought to where and how large the
// figure of the picture the drawing asks for stands, so that a dense drawing shows the icon as the ordinary
// one does, with the larger size's detail.
QImage withExtentOf(const QImage& larger, const QImage& ordinary)
{
    if (larger.isNull() || ordinary.isNull() || ordinary.width() <= 0)
        return larger;
    const QRect figure = shownPart(larger);
    const QRect wanted = shownPart(ordinary);
    if (figure.isEmpty() || wanted.isEmpty())
        return larger;
    const double k = double(larger.width()) / ordinary.width();
    QRect target(QPoint(int(std::lround(wanted.left() * k)), int(std::lround(wanted.top() * k))),
                 QSize(int(std::lround(wanted.width() * k)), int(std::lround(wanted.height() * k))));
    QSize fitted = figure.size().scaled(target.size(), Qt::KeepAspectRatio);
    QRect placed(QPoint(0, 0), fitted);
    placed.moveCenter(target.center());
    QImage out(larger.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placed, larger, figure);
    return out;
}

}  // namespace

void OfficeIcons::ZipCloser::operator()(zip* archive) const
{
    zip_discard(archive);
}

OfficeIcons::OfficeIcons() = default;
OfficeIcons::~OfficeIcons() = default;

std::string OfficeIcons::installedPath()
{
    return PELORIN_ICON_ARCHIVE;
}

OfficeIcons& OfficeIcons::installed()
{
    static OfficeIcons icons;
    static const bool opened = [] {
        std::string error;
        return icons.open(installedPath(), error);
    }();
    (void)opened;
    return icons;
}

bool OfficeIcons::open(const std::string& path, std::string& error)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        error = "cannot open the icon set " + path + ": " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return false;
    }
    m_zip.reset(archive);
    m_links.clear();
    m_decoded.clear();
    QByteArray links;
    if (readEntry(archive, "links.txt", links)) {
        std::istringstream lines(links.toStdString());
        std::string alias, target;
        while (lines >> alias >> target)
            m_links.emplace(alias, target);
    }
    return true;
}

std::string OfficeIcons::entryOf(std::string_view name, IconSize size) const
{
    if (name.find('/') != std::string_view::npos)
        return std::string(name) + ".png";
    switch (size) {
    case IconSize::Small:
        return "cmd/sc_" + std::string(name) + ".png";
    case IconSize::Medium:
        return "cmd/lc_" + std::string(name) + ".png";
    case IconSize::Large:
        break;
    }
    return "cmd/32/" + std::string(name) + ".png";
}

// The entry that holds the picture an entry names, following links; empty when there is none.
std::string OfficeIcons::resolve(std::string entry) const
{
    if (!m_zip)
        return {};
    for (int hop = 0; hop < kLinkHops; ++hop) {
        if (zip_name_locate(m_zip.get(), entry.c_str(), 0) >= 0)
            return entry;
        const auto link = m_links.find(entry);
        if (link == m_links.end())
            return {};
        entry = link->second;
    }
    return {};
}

QImage OfficeIcons::decode(const std::string& entry)
{
    const auto known = m_decoded.find(entry);
    if (known != m_decoded.end())
        return known->second;
    QImage image;
    QByteArray bytes;
    const std::string held = resolve(entry);
    if (!held.empty() && readEntry(m_zip.get(), held, bytes))
        image = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_decoded.emplace(entry, image);
    return image;
}

QImage OfficeIcons::picture(std::string_view name, IconSize size)
{
    const int scale = drawingScale();
    if (isOwnIcon(name))
        return ownIcon(name, int(size));
    if (name.empty() || !m_zip)
        return {};
    if (name.find('/') != std::string_view::npos) {
        // A picture the set names by its path comes at one size only: a dense drawing has it scaled up.
        const QImage image = decode(entryOf(name, size));
        if (scale == 1 || image.isNull())
            return image;
        QImage larger = image.scaled(image.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        larger.setDevicePixelRatio(scale);
        return larger;
    }
    // The set's own picture of the size the drawing needs (a dense drawing's small icon is the set's large
    // one), else its largest one scaled to it.
    const int side = int(size) * scale;
    const std::string key = entryOf(name, size) + "@" + std::to_string(scale);
    if (const auto known = m_decoded.find(key); known != m_decoded.end())
        return known->second;
    QImage image;
    for (const IconSize own : {IconSize::Small, IconSize::Medium, IconSize::Large})
        if (int(own) == side)
            image = decode(entryOf(name, own));
    for (const IconSize other : {IconSize::Large, IconSize::Medium, IconSize::Small})
        if (QImage larger = image.isNull() ? decode(entryOf(name, other)) : QImage(); !larger.isNull()) {
            image = larger.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            break;
        }
    if (scale > 1)
        image = withExtentOf(image, decode(entryOf(name, size)));
    image.setDevicePixelRatio(scale);
    m_decoded[key] = image;
    return image;
}

bool OfficeIcons::has(std::string_view name) const
{
    if (isOwnIcon(name))
        return true;
    if (name.find('/') != std::string_view::npos)
        return !resolve(entryOf(name, IconSize::Large)).empty();
    for (const IconSize size : {IconSize::Small, IconSize::Medium, IconSize::Large})
        if (!resolve(entryOf(name, size)).empty())
            return true;
    return false;
}

}  // namespace coursegen
