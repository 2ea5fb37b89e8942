#include "TwinCheck.h"

#include "ExtractFiles.h"
#include "PictureScale.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace coursegen {

namespace {

// The side of a cell, in logical pixels: a line of words is three or four cells high, so a label lost is
// several cells of their ink gone, while a glyph drawn a pixel over keeps its ink in its cell or the next.
constexpr int kTwinCell = 4;
// The most a cell's averaged colour, in any channel, may stray from the nearest cell of the other picture
// within a cell's reach; the twin's heavier compression and its words' finer ink stay well under it.
constexpr int kTwinBound = 40;
// The fewest touching cells that make a thing lost or moved: a short word or a small icon's room. An icon the
// finer pixels draw from another picture of the same figure (a line or arrow more or less) differs in fewer.
constexpr int kFewestCells = 12;
// A plain face's colour lost strays less, and takes a wide room: a list box of a few lines, a pane's band
// (counted without the cells at its rim).
constexpr int kShadeBound = 10;
constexpr int kWidestShade = 48;

struct TwinCells {
    int columns { 0 };
    int rows { 0 };
    std::vector<std::array<int, 3>> colours;

    const std::array<int, 3>& at(int column, int row) const { return colours[std::size_t(row * columns + column)]; }
};

TwinCells averagedCells(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    TwinCells cells;
    // A picture's last cell each way takes the pixels left over: a cell of one row would weigh an edge's
    // line, drawn finer in the twin, as a thing.
    cells.columns = std::max(1, rgb.width() / kTwinCell);
    cells.rows = std::max(1, rgb.height() / kTwinCell);
    std::vector<std::array<int, 4>> sums(std::size_t(cells.columns * cells.rows), {0, 0, 0, 0});
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            auto& sum = sums[std::size_t(std::min(y / kTwinCell, cells.rows - 1) * cells.columns + std::min(x / kTwinCell, cells.columns - 1))];
            sum[0] += qRed(line[x]);
            sum[1] += qGreen(line[x]);
            sum[2] += qBlue(line[x]);
            ++sum[3];
        }
    }
    cells.colours.reserve(sums.size());
    for (const auto& sum : sums)
        cells.colours.push_back({sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3]});
    return cells;
}

int colourDistance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// How far the cell of `one` strays from the nearest cell of `other` around it.
int strays(const TwinCells& one, const TwinCells& other, int column, int row)
{
    int nearest = 256;
    for (int r = std::max(0, row - 1); r <= std::min(other.rows - 1, row + 1); ++r)
        for (int c = std::max(0, column - 1); c <= std::min(other.columns - 1, column + 1); ++c)
            nearest = std::min(nearest, colourDistance(one.at(column, row), other.at(c, r)));
    return nearest;
}

std::map<std::string, std::string> archiveMembers(const std::filesystem::path& path)
{
    std::map<std::string, std::string> members;
    CExtractFiles archive(path.string());
    std::vector<FileInfo> list;
    std::ifstream in(path, std::ios::binary);
    if (!in || !archive.ReadFileList(list))
        return members;
    for (const FileInfo& entry : list) {
        if (entry.IsDirectory())
            continue;
        std::string bytes(entry.m_nSize, '\0');
        in.seekg(entry.m_nOffset);
        if (in.read(bytes.data(), std::streamsize(bytes.size())))
            members.emplace(entry.m_strName, std::move(bytes));
    }
    return members;
}

bool isPicture(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ending = name.substr(dot + 1);
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ending == "jpg" || ending == "jpeg" || ending == "bmp" || ending == "png";
}

QImage decoded(const std::string& bytes)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
}

std::vector<std::filesystem::path> archivesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> archives;
    std::error_code ec;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".dat")
            archives.push_back(entry.path());
    std::ranges::sort(archives);
    return archives;
}

std::string twinPlaceText(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) + ".." +
           std::to_string(r.bottom());
}

// The cells marked whose neighbours all are: what a line of cells one or two wide leaves none of.
std::vector<char> inner(const std::vector<char>& marked, int columns)
{
    const int rows = int(marked.size()) / columns;
    std::vector<char> kept(marked.size(), 0);
    for (int row = 1; row + 1 < rows; ++row)
        for (int column = 1; column + 1 < columns; ++column) {
            bool all = true;
            for (int r = row - 1; r <= row + 1 && all; ++r)
                for (int c = column - 1; c <= column + 1 && all; ++c)
                    all = marked[std::size_t(r * columns + c)] != 0;
            kept[std::size_t(row * columns + column)] = char(all);
        }
    return kept;
}

// The largest group of the cells marked (a row `columns` wide) that touch, with its place.
TwinDifference largestGroup(std::vector<char> marked, int columns)
{
    const int rows = int(marked.size()) / columns;
    TwinDifference largest;
    std::vector<int> pending;
    for (std::size_t first = 0; first < marked.size(); ++first) {
        if (!marked[first])
            continue;
        TwinDifference group;
        marked[first] = 0;
        pending.assign(1, int(first));
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            const int column = cell % columns, row = cell / columns;
            group.place |= QRect(column * kTwinCell, row * kTwinCell, kTwinCell, kTwinCell);
            ++group.cells;
            for (int r = std::max(0, row - 1); r <= std::min(rows - 1, row + 1); ++r)
                for (int c = std::max(0, column - 1); c <= std::min(columns - 1, column + 1); ++c)
                    if (char& next = marked[std::size_t(r * columns + c)]; next) {
                        next = 0;
                        pending.push_back(r * columns + c);
                    }
        }
        if (group.cells > largest.cells)
            largest = group;
    }
    return largest;
}

// How far each cell of `a` strays from the twin, moved `over` by its own pixels and brought down to `size`.
std::vector<int> straysOf(const TwinCells& a, const QImage& twin, QSize size, QPoint over)
{
    QImage moved = twin.convertToFormat(QImage::Format_RGB32);
    moved.setDevicePixelRatio(1.0);
    if (!over.isNull()) {
        const QImage drawn = moved.copy();
        QPainter painter(&moved);
        painter.drawImage(over, drawn);
    }
    QImage down = moved.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    down.setDevicePixelRatio(1.0);
    const TwinCells b = averagedCells(down);
    std::vector<int> stray(std::size_t(a.columns * a.rows), 0);
    for (int row = 0; row < a.rows; ++row)
        for (int column = 0; column < a.columns; ++column)
            stray[std::size_t(row * a.columns + column)] = std::max(strays(a, b, column, row), strays(b, a, column, row));
    return stray;
}

// The dialogs' art: each picture is named by what was asked of the art and by the colour it was drawn over
// (SharedArt.h), which a shaded ground gives apart at each scale, the program asking each scale's own names.
bool namedByGround(const std::filesystem::path& archive)
{
    return archive.filename() == "dialogart.dat";
}

// Whether `twin` shows one of the pictures as its own.
bool showsOneOf(const std::map<std::string, std::string>& pictures, const QImage& twin)
{
    return std::ranges::any_of(pictures, [&](const auto& named) { return isPicture(named.first) && !twinDifference(decoded(named.second), twin); });
}

}  // namespace

std::optional<TwinDifference> twinDifference(const QImage& ordinary, const QImage& twin)
{
    const qreal ratio = twin.devicePixelRatio() > 1.0 ? twin.devicePixelRatio() : qreal(platform::kDenseScale);
    const QSize logical(qRound(twin.width() / ratio), qRound(twin.height() / ratio));
    if (ordinary.isNull() || twin.isNull() || logical != ordinary.size())
        return TwinDifference {QRect(QPoint(0, 0), ordinary.size().expandedTo(logical)), 1};
    const TwinCells a = averagedCells(ordinary);
    std::vector<int> stray = straysOf(a, twin, ordinary.size(), QPoint(0, 0));
    const auto verdict = [&] {
        const auto over = [&](int bound, bool wideOnly) {
            std::vector<char> cells(stray.size());
            std::ranges::transform(stray, cells.begin(), [bound](int s) { return char(s > bound); });
            return largestGroup(wideOnly ? inner(cells, a.columns) : cells, a.columns);
        };
        // Words, lines and icons lost or moved differ much in a group of cells; a plain face lost (a white
        // list on a grey dialog, a pane's background) differs little, but over a wide room, where an edge
        // drawn half a pixel over differs as little along a thin line only.
        TwinDifference found = over(kTwinBound, false);
        if (found.cells < kFewestCells) {
            found = over(kShadeBound, true);
            if (found.cells < kWidestShade)
                return std::optional<TwinDifference>();
        }
        found.place &= QRect(QPoint(0, 0), ordinary.size());
        return std::optional<TwinDifference>(found);
    };
    if (!verdict())
        return std::nullopt;
    // A line of one logical pixel stands at a finer scale across the edge of the pixel it fills at the
    // ordinary one, half a pixel up and to the left: two such lines close together, between faces of other
    // shades, differ over a band of cells as wide as a face lost. Each cell is taken at the better of the twin
    // as drawn and the twin a device pixel over, which lines up the lines and leaves a thing lost as far.
    for (const QPoint over : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const std::vector<int> shifted = straysOf(a, twin, ordinary.size(), over);
        std::ranges::transform(stray, shifted, stray.begin(), [](int s, int t) { return std::min(s, t); });
    }
    return verdict();
}

std::vector<std::string> checkTwinArchive(const std::filesystem::path& ordinary, const std::filesystem::path& twin,
                                          const std::string& shown)
{
    std::vector<std::string> problems;
    const std::map<std::string, std::string> ordinaries = archiveMembers(ordinary);
    const std::map<std::string, std::string> twins = archiveMembers(twin);
    if (twins.empty())
        problems.push_back(shown + ": cannot be read");
    for (const auto& [name, bytes] : twins) {
        if (!isPicture(name))
            continue;
        const auto own = ordinaries.find(name);
        if (own == ordinaries.end()) {
            // A thing drawn over two grounds alike at one scale but not at the other has one name at the first.
            if (namedByGround(twin) && showsOneOf(ordinaries, decoded(bytes)))
                continue;
            problems.push_back(shown + ' ' + name + ": no ordinary picture of that name" +
                               (namedByGround(twin) ? " nor one it shows" : ""));
            continue;
        }
        if (const std::optional<TwinDifference> difference = twinDifference(decoded(own->second), decoded(bytes)))
            problems.push_back(shown + ' ' + name + ": differs from its ordinary picture in " +
                               std::to_string(difference->cells) + " touching cells of " + std::to_string(kTwinCell) + " px within " +
                               twinPlaceText(difference->place));
    }
    return problems;
}

std::vector<std::string> checkTwinsOfCourse(const std::filesystem::path& course)
{
    std::vector<std::string> problems;
    for (const char* kind : {"common", "tmdb"})
        for (const std::filesystem::path& twin : archivesIn(course / "dat" / "2x" / kind))
            std::ranges::move(checkTwinArchive(course / "dat" / kind / twin.filename(), twin,
                                               std::string("dat/2x/") + kind + '/' + twin.filename().string()),
                              std::back_inserter(problems));
    return problems;
}

bool checkDenseTwins(const std::filesystem::path& out, std::string& error)
{
    const std::vector<std::string> problems = checkTwinsOfCourse(out);
    const std::filesystem::path report = out / "dense-check.txt";
    std::ofstream listing(report, std::ios::trunc);
    for (const std::string& problem : problems)
        listing << problem << '\n';
    if (problems.empty())
        return true;
    error = std::to_string(problems.size()) + " pictures drawn for dense screens differ from their ordinary pictures (" +
            report.string() + "):";
    for (const std::string& problem : problems)
        error += "\n  " + problem;
    return false;
}

}  // namespace coursegen
