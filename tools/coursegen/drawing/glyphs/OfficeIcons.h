#pragma once
// The office command pictures the simulated programs show: the icon set the build machine installs (Debian's
// libreoffice-style-colibre, MPL-2.0), read from its zip archive. A command has a picture at 16, 24 and 32
// pixels (cmd/sc_<name>.png, cmd/lc_<name>.png, cmd/32/<name>.png); the archive's links.txt names the
// pictures that stand for others. Each picture is decoded once and kept.
//
//     const QImage cut = coursegen::OfficeIcons::installed().picture("cut", coursegen::IconSize::Small);
#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace coursegen {

enum class IconSize { Small = 16, Medium = 24, Large = 32 };

class OfficeIcons {
public:
    OfficeIcons();
    ~OfficeIcons();
    OfficeIcons(const OfficeIcons&) = delete;
    OfficeIcons& operator=(const OfficeIcons&) = delete;

    // The set the build was configured with, opened on first use (an unreadable set shows no pictures; the
    // course build's own check names it).
    static OfficeIcons& installed();
    static std::string installedPath();

    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return m_zip != nullptr; }

    // A command's picture at that size ("cut", "basicshapes.ellipse"), or a picture the set names by its
    // path ("chart2/res/pie_52x60"), at its own size; a command lacking that size gives another size scaled
    // to it. Null when the set has no such picture. At a dense drawing scale (DrawingScale.h) the picture
    // has that many times the pixels, from the set's larger size where it has one.
    QImage picture(std::string_view name, IconSize size);
    // Whether the set holds the command (at some size) or the picture of that path. The pictures the set lacks,
    // drawn here ("own:…", OwnIcons.h), come with it.
    bool has(std::string_view name) const;

private:
    struct ZipCloser {
        void operator()(zip* archive) const;
    };

    std::string entryOf(std::string_view name, IconSize size) const;
    std::string resolve(std::string entry) const;
    QImage decode(const std::string& entry);

    std::unique_ptr<zip, ZipCloser> m_zip;
    std::map<std::string, std::string, std::less<>> m_links;  // a picture's entry -> the entry it stands for
    std::map<std::string, QImage, std::less<>> m_decoded;      // by entry; null: none
};

}  // namespace coursegen
