#include "OfficeIcons.h"

#include "OwnIcons.h"

#include <zip.h>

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
    if (isOwnIcon(name))
        return ownIcon(name, int(size));
    if (name.empty() || !m_zip)
        return {};
    if (QImage image = decode(entryOf(name, size)); !image.isNull())
        return image;
    if (name.find('/') != std::string_view::npos)
        return {};
    const int side = int(size);
    for (const IconSize other : {IconSize::Large, IconSize::Medium, IconSize::Small})
        if (QImage image = decode(entryOf(name, other)); !image.isNull()) {
            QImage scaled = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            m_decoded[entryOf(name, size)] = scaled;
            return scaled;
        }
    return {};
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
