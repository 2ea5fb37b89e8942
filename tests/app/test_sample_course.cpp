// The sample course that the build produces loads cleanly with every question, lesson and paper.
#include "KM.h"
#include "TM.h"
#include "Test.h"
#include "TestTM.h"
#include "Video.h"
#include "ZSD.h"
#include "Zhangjie.h"
#include "support/CourseFolder.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <set>

namespace {

using testsupport::CourseFolder;

TEST(SampleCourse, LoadsEveryQuestionLessonAndPaper)
{
    const std::filesystem::path built = std::filesystem::path(PELORIN_BUILD_DIR) / "dat" / "tmdb" / "0000.dat";
    ASSERT_TRUE(std::filesystem::exists(built)) << "the build makes the sample course: " << built;
    CourseFolder folder;
    std::filesystem::copy_file(built, folder.root() / "dat" / "tmdb" / "0000.dat");
    Globals::LoadKMFromXML();

    ASSERT_EQ(g_arrKM.size(), 1u);
    const CKM* km = g_arrKM[0];
    EXPECT_EQ(km->m_strName, "PowerPoint 2007");
    EXPECT_EQ(km->m_arZhangjie.size(), 5u);

    std::set<int> expected;
    for (int n = 3001; n <= 3461; ++n) {
        if (n < 3435 || n > 3440)
            expected.insert(n);
    }
    std::set<int> numbers;
    std::set<std::string> labels;
    for (const CTM* q : g_arrTM) {
        numbers.insert(q->m_nTmID);
        labels.insert(q->m_strNo);
        EXPECT_NE(q->m_pZSD, nullptr) << q->m_nTmID;
        EXPECT_FALSE(q->m_strTmDesc.empty()) << q->m_nTmID;
    }
    EXPECT_EQ(g_arrTM.size(), 455u);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(labels.size(), 455u) << "every question has its own label";

    std::size_t linked = 0;
    for (const CZhangjie* chapter : km->m_arZhangjie) {
        EXPECT_FALSE(chapter->m_arZSD.empty()) << chapter->m_strName;
        for (const CZSD* point : chapter->m_arZSD)
            linked += point->m_arTM.size();
    }
    EXPECT_EQ(linked, 455u);

    EXPECT_FALSE(km->m_arVideos.empty());
    for (const CVideo* lesson : km->m_arVideos) {
        EXPECT_FALSE(lesson->m_strFileName.empty());
        EXPECT_FALSE(lesson->m_strDesc.empty());
        EXPECT_GT(lesson->m_nLength, 0);
    }

    std::set<int> covered;
    EXPECT_GE(km->m_arTests.size(), 12u);
    for (const CTest* paper : km->m_arTests) {
        EXPECT_EQ(paper->m_arTestTM.size(), 40u) << "paper " << paper->m_nID;
        std::set<int> inPaper;
        for (const CTestTM* item : paper->m_arTestTM) {
            ASSERT_NE(item->m_pTM, nullptr) << item->m_nTmID;
            inPaper.insert(item->m_nTmID);
            covered.insert(item->m_nTmID);
        }
        EXPECT_EQ(inPaper.size(), 40u) << "no question twice in paper " << paper->m_nID;
    }
    EXPECT_EQ(covered, expected);
}

// A lesson file as the decoder finds it, with small grey pictures of it: the frame shown at one second, then
// in each of two windows (from 40 % and from 70 % of its length) three pictures kWindowStepSeconds apart.
struct LessonFile {
    double seconds { 0 };
    int width { 0 };
    int height { 0 };
    std::string video;  // codec names; empty without such a stream
    std::string audio;
    std::vector<QByteArray> pictures;  // at one second, then the windows' ones
};

constexpr int kSampleWidth = 320;
constexpr int kSampleHeight = 240;
constexpr qsizetype kSampleBytes = kSampleWidth * kSampleHeight;
constexpr double kWindowStepSeconds = 5;
constexpr int kWindowSamples = 3;
// Spread over the film: a card that is read for half a minute (a long requirement) may fill one or two of them.
constexpr double kWindowsAt[] = {0.25, 0.4, 0.55, 0.7, 0.85};
constexpr int kPictures = 1 + int(std::size(kWindowsAt)) * kWindowSamples;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One decoder run for several files (a run's start costs more than its decoding): each file opened once per
// picture, seeking there and decoding only that picture, never the whole file; what the decoder tells of each
// file it opens (duration, streams) read from its report.
std::vector<LessonFile> decodeLessons(const QString& ffmpeg, const std::vector<std::filesystem::path>& files,
                                      const std::vector<double>& lengths, const std::filesystem::path& scratch)
{
    QStringList inputs { "-hide_banner", "-filter_threads", "1" };
    QStringList outputs;
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (int k = 0; k < kPictures; ++k) {
            const double at = k == 0 ? 1.0
                                     : lengths[f] * kWindowsAt[(k - 1) / kWindowSamples] + ((k - 1) % kWindowSamples) * kWindowStepSeconds;
            inputs << "-threads" << "1" << "-ss" << QString::number(at, 'f', 2) << "-i" << QString::fromStdString(files[f].string());
            outputs << "-map" << QString("%1:v").arg(int(f) * kPictures + k) << "-frames:v" << "1" << "-s"
                    << QString("%1x%2").arg(kSampleWidth).arg(kSampleHeight) << "-pix_fmt" << "gray" << "-f" << "rawvideo" << "-y"
                    << QString::fromStdString((scratch / (std::to_string(f) + "." + std::to_string(k))).string());
        }
    }
    QProcess run;
    run.start(ffmpeg, inputs + outputs);
    run.waitForFinished(600000);
    std::vector<LessonFile> found(files.size());
    const QRegularExpression input("^Input #(\\d+)"), duration("Duration: (\\d+):(\\d+):([\\d.]+)"),
        video("Video: (\\w+).*, (\\d+)x(\\d+)"), audio("Audio: (\\w+)");
    LessonFile* current = nullptr;
    for (const QString& line : QString::fromUtf8(run.readAllStandardError()).split('\n')) {
        if (const auto m = input.match(line); m.hasMatch()) {
            current = &found[std::size_t(m.captured(1).toInt() / kPictures)];
        } else if (line.startsWith("Output #") || line.startsWith("Stream mapping")) {
            current = nullptr;
        } else if (const auto d = duration.match(line); current && d.hasMatch()) {
            current->seconds = d.captured(1).toInt() * 3600 + d.captured(2).toInt() * 60 + d.captured(3).toDouble();
        } else if (const auto v = video.match(line); current && v.hasMatch()) {
            current->video = v.captured(1).toStdString();
            current->width = v.captured(2).toInt();
            current->height = v.captured(3).toInt();
        } else if (const auto a = audio.match(line); current && a.hasMatch()) {
            current->audio = a.captured(1).toStdString();
        }
    }
    for (std::size_t f = 0; f < files.size(); ++f)
        for (int k = 0; k < kPictures; ++k)
            found[f].pictures.push_back(readAll(QString::fromStdString((scratch / (std::to_string(f) + "." + std::to_string(k))).string())));
    return found;
}

// How many pixels of two pictures differ clearly (not by the encoder's noise).
int pixelsChanged(const QByteArray& a, const QByteArray& b)
{
    int changed = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        changed += std::abs(int(uchar(a[i])) - int(uchar(b[i]))) > 32 ? 1 : 0;
    return changed;
}

// Every lesson filmed is a film of its catalogue length, twice the player's size, that teaches on screens:
// its middle is no card, and over a few seconds from there the picture moves. One lesson has no sound track,
// every other one has. The default build films the lessons the tests play, the target video_lessons every
// one; a film older than its plan is one the build has not made again yet, and is passed over.
TEST(SampleCourse, EveryLessonIsAScreenFilmOfItsCatalogueLength)
{
    const std::filesystem::path build(PELORIN_BUILD_DIR);
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "the course build made no lessons: ffmpeg is missing (scripts/setup installs it)";
    CourseFolder folder;
    std::filesystem::copy_file(build / "dat" / "tmdb" / "0000.dat", folder.root() / "dat" / "tmdb" / "0000.dat");
    Globals::LoadKMFromXML();
    ASSERT_EQ(g_arrKM.size(), 1u);
    ASSERT_EQ(g_arrKM[0]->m_arVideos.size(), CourseFolder::lessonsOfTheSources());

    std::vector<const CVideo*> lessons;
    std::uintmax_t total = 0;
    double filmedSeconds = 0, courseSeconds = 0;
    std::vector<std::filesystem::path> files;
    std::vector<double> lengths;
    for (const CVideo* lesson : g_arrKM[0]->m_arVideos) {
        courseSeconds += lesson->m_nLength;
        const std::filesystem::path file = build / "dat" / "video" / lesson->m_strFileName;
        const std::filesystem::path plan = build / "lessons" / (lesson->m_strFileName + ".plan");
        const bool tested = lesson->m_strFileName == "ppt07.1.2.mp4" || lesson->m_strFileName == "ppt07.1.3.mp4";
        if (tested) {
            ASSERT_TRUE(std::filesystem::exists(file)) << lesson->m_strFileName << ": the default build films it";
        }
        if (!std::filesystem::exists(file) || std::filesystem::last_write_time(file) < std::filesystem::last_write_time(plan))
            continue;
        lessons.push_back(lesson);
        files.push_back(file);
        total += std::filesystem::file_size(file);
        filmedSeconds += lesson->m_nLength;
        lengths.push_back(lesson->m_nLength);
    }
    // The course is handed around and installed: all its films within 300 MB.
    EXPECT_LE(double(total), 300.0 * (1 << 20) * filmedSeconds / courseSeconds);

    // A few runs at once, a few files each.
    constexpr std::size_t kFilesPerRun = 5;
    std::vector<std::future<std::vector<LessonFile>>> runs;
    for (std::size_t first = 0; first < files.size(); first += kFilesPerRun) {
        const std::size_t last = std::min(files.size(), first + kFilesPerRun);
        const std::vector<std::filesystem::path> some(files.begin() + std::ptrdiff_t(first), files.begin() + std::ptrdiff_t(last));
        const std::vector<double> at(lengths.begin() + std::ptrdiff_t(first), lengths.begin() + std::ptrdiff_t(last));
        const std::filesystem::path scratch = folder.root() / ("run" + std::to_string(first));
        std::filesystem::create_directories(scratch);
        runs.push_back(std::async(std::launch::async, [=] { return decodeLessons(ffmpeg, some, at, scratch); }));
    }
    std::vector<LessonFile> found;
    for (auto& run : runs)
        for (LessonFile& file : run.get())
            found.push_back(std::move(file));
    ASSERT_EQ(found.size(), lessons.size());

    int silent = 0;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const CVideo& lesson = *lessons[i];
        const LessonFile& file = found[i];
        EXPECT_GE(lesson.m_nLength, 90) << lesson.m_strFileName;
        EXPECT_LE(lesson.m_nLength, 480) << lesson.m_strFileName;
        EXPECT_NEAR(file.seconds, lesson.m_nLength, 1.0) << lesson.m_strFileName;
        EXPECT_EQ(file.video, "h264") << lesson.m_strFileName;
        EXPECT_EQ(file.width, 1600) << lesson.m_strFileName;
        EXPECT_EQ(file.height, 1200) << lesson.m_strFileName;
        if (file.audio.empty())
            ++silent;
        else
            EXPECT_EQ(file.audio, "aac") << lesson.m_strFileName;

        ASSERT_EQ(file.pictures.size(), std::size_t(kPictures));
        for (const QByteArray& picture : file.pictures)
            ASSERT_EQ(picture.size(), kSampleBytes) << lesson.m_strFileName << ": every picture decoded";
        // It teaches on the program's screens: a screen with its caption band differs from the title card in
        // most of the picture, a card only in its words.
        EXPECT_TRUE(std::any_of(file.pictures.begin() + 1, file.pictures.end(),
                                [&](const QByteArray& picture) { return pixelsChanged(file.pictures[0], picture) > kSampleBytes / 4; }))
            << lesson.m_strFileName << ": no screen among the pictures sampled";
        // A card stands while it is read, a step's result for a few seconds; over ten seconds of a
        // demonstration the pointer's travel, a menu, the next frame or the next card changes at least a
        // pointer's worth of the picture.
        int moved = 0;
        for (int window = 0; window < int(std::size(kWindowsAt)); ++window) {
            const std::size_t first = std::size_t(1 + window * kWindowSamples);
            for (int k = 1; k < kWindowSamples; ++k)
                moved = std::max(moved, pixelsChanged(file.pictures[first], file.pictures[first + std::size_t(k)]));
        }
        EXPECT_GT(moved, 40) << lesson.m_strFileName << ": the picture moves";
    }
    EXPECT_EQ(silent, 1) << "one lesson keeps the path of a film without sound tested";
}

}  // namespace
