#pragma once
// Whether the twins drawn for dense screens show what their ordinary pictures show. A twin is drawn anew at
// twice the resolution, not stretched from its ordinary picture, so a drawing that reads the scale wrong, or
// a run that reads its sources otherwise, leaves a twin that loses a dialog, a pane or a label only a dense
// screen shows. Each twin is brought down to its picture's size and compared in small cells of averaged
// colour, each allowed to lie a cell aside: words drawn sharper (their ink spread otherwise, a glyph a pixel
// over) pass; a thing missing, added or moved fails.
#include <QImage>
#include <QRect>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

struct TwinDifference {
    QRect place;      // logical pixels: every cell that differs
    int cells { 0 };  // how many
};

// Where `twin` (at its own device pixel ratio, or twice the pixels of `ordinary` when it carries none)
// differs from `ordinary` beyond sharper drawing; none when it shows the same. A twin of another logical size
// differs everywhere.
std::optional<TwinDifference> twinDifference(const QImage& ordinary, const QImage& twin);

// Every picture of the twin archive `twin` compared with its namesake in the ordinary archive `ordinary`, one
// line per picture that differs or has no namesake, each naming the archive `shown` and the picture.
std::vector<std::string> checkTwinArchive(const std::filesystem::path& ordinary, const std::filesystem::path& twin,
                                          const std::string& shown);
// The same for every twin archive of the course folder `course` ("dat/2x/common/*.dat", "dat/2x/tmdb/*.dat"),
// each against its ordinary archive, in the archives' order.
std::vector<std::string> checkTwinsOfCourse(const std::filesystem::path& course);

// The course folder `out`'s twins checked (checkTwinsOfCourse): false with every picture that differs named in
// `error`, each also a line of "dense-check.txt" in `out` (empty where all pass).
bool checkDenseTwins(const std::filesystem::path& out, std::string& error);

}  // namespace coursegen
