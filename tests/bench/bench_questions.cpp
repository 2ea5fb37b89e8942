// Costs of playing a question: opening it (archive read, frame 1's screenshot decoded, frame windows built,
// frame 1 shown and set up) and switching between frames already set up. The archives have the course build's
// shape: a frame script, a demonstration script and one 1024 x 600 JPEG screenshot per frame.
#include "ArchiveWriter.h"
#include "BenchSupport.h"
#include "CQuestion.h"
#include "CommonArchives.h"
#include "KM.h"
#include "LiveDialog.h"
#include "CWnd.h"
#include "DrawnAhead.h"
#include "FrameMgr.h"
#include "Gbk.h"
#include "Globals.h"
#include "QuestionFactory.h"
#include "support/TestHost.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr int kBenchNumber = CQuestionFactory::kBenchmarkNumber;

// A question with live parts on every frame: two image buttons and a hot spot, as a dialog frame has.
class CBenchQuestion : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        judge(imageButton("btn_ok", 672, 534), kit::next(1));
        judge(imageButton("btn_quxiao", 756, 534), kit::go(1, 1));
        onLeftDown(hotSpot(0, 1));
    }
};

std::string jpeg(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 246));
    QPainter painter(&image);
    for (int y = 0; y < height; y += 24)
        painter.fillRect(0, y, width, 12, QColor((y * 7 + seed * 31) % 256, 120, 200));
    painter.end();
    return bench::jpegBytes(image);
}

// Until the question's worker has decoded ahead what it was given, the dialogs' definitions are read where a
// frame started reading them and, where its frames draw windows, the dialogs are drawn ahead in the idle slices
// of this thread's event loop, which turns meanwhile as the program's does while a learner reads; or at most
// the few seconds a learner takes over a step; untimed.
void waitForTheLearnersStep(const CFrameMgr& question)
{
    const bool drawsWindows = dialogs::drawsWindows(question.m_arFrames);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((!question.DecodedAll() || dialogs::programDialogsBeingRead() || (drawsWindows && !dialogs::programDialogsDrawnAhead())) &&
           std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

class BenchStage {
public:
    BenchStage()
    {
        std::filesystem::create_directories(m_folder + "/dat/tmdb");
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 602), nullptr, 0);
    }
    ~BenchStage()
    {
        m_stage.DestroyWindow();
    }

    void writeArchive(int number, int frames)
    {
        std::string script = "[Course]\r\n";
        CArchiveWriter archive;
        for (int j = 1; j <= frames; ++j) {
            const std::string n = std::to_string(j);
            script += "backG_" + n + "=bk_" + n + ".jpg\r\nfocus_" + n + "=<(255,0,0)a,4,430,260,590,320>\r\nTISHI_" +
                      n + "_LC=1\r\nTISHI_" + n + "_LINE_1=(255,0,0),单击\r\n";
        }
        archive.AddFile("course.ini", gbk::fromUtf8(script));
        archive.AddFile("slide.scr", "MoveTo 510,290\r\nLeftClick 0\r\n");
        archive.AddFile("btn_ok_in.jpg", jpeg(75, 23, 1)).AddFile("btn_ok_out.jpg", jpeg(75, 23, 2));
        archive.AddFile("btn_quxiao_in.jpg", jpeg(75, 23, 3)).AddFile("btn_quxiao_out.jpg", jpeg(75, 23, 4));
        for (int j = 1; j <= frames; ++j)
            archive.AddFile("bk_" + std::to_string(j) + ".jpg", jpeg(1024, 600, j));
        archive.WriteFile(m_folder + "/dat/tmdb/" + std::to_string(number) + ".dat");
    }

    // Made, frames built, no frame shown yet.
    CFrameMgr* create(int number) { return CreateQuestion(&m_stage, 0, 2, 1, number); }

    CFrameMgr* open(int number)
    {
        CFrameMgr* question = create(number);
        if (question)
            question->FirstFrame();
        return question;
    }

    static void close(CFrameMgr* question)
    {
        delete question;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        // The program's event loop deletes the closed question's windows once it is back in control; with
        // no loop running here they would pile up, and every later display would walk them in the queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    bench::AppFolder m_appFolder { "pelorin-qbench" };
    std::string m_folder { m_appFolder.path() };
    CWnd m_stage;
};


void registerBenchQuestion()
{
    static const bool registered =
        CQuestionFactory::Register(kBenchNumber, [] { return static_cast<CFrameMgr*>(new CBenchQuestion); });
    (void)registered;
}

// Question 3434 itself on its two-frame archive.
void BM_OpenQuestion3434(benchmark::State& state)
{
    BenchStage stage;
    stage.writeArchive(3434, 2);
    for (auto _ : state) {
        CFrameMgr* question = stage.open(3434);
        if (!question || question->m_nCurFrame != 1) {
            state.SkipWithError("question 3434 did not open");
            break;
        }
        BenchStage::close(question);
    }
}
BENCHMARK(BM_OpenQuestion3434)->Unit(benchmark::kMillisecond);

// A kit question with live parts on every frame, by number of frames.
void BM_OpenQuestion(benchmark::State& state)
{
    registerBenchQuestion();
    BenchStage stage;
    stage.writeArchive(kBenchNumber, int(state.range(0)));
    for (auto _ : state) {
        CFrameMgr* question = stage.open(kBenchNumber);
        if (!question || question->m_nFrameCount != state.range(0)) {
            state.SkipWithError("the question did not open");
            break;
        }
        BenchStage::close(question);
    }
}
BENCHMARK(BM_OpenQuestion)->Arg(2)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

// Showing another frame for the first time (window shown, SetupFrame building its buttons). Argument 0: at
// once after opening, the worker decoding ahead still busy (its screenshot is then decoded on the spot or
// waited for); argument 1: once the worker has decoded every picture, as when a learner reads a step first.
void BM_FirstDisplayOfAFrame(benchmark::State& state)
{
    registerBenchQuestion();
    BenchStage stage;
    stage.writeArchive(kBenchNumber, 30);
    const bool decodedAhead = state.range(0) == 1;
    CFrameMgr* question = nullptr;
    int next = 31;
    for (auto _ : state) {
        if (next > 30) {
            state.PauseTiming();
            if (question)
                BenchStage::close(question);
            question = stage.open(kBenchNumber);
            next = 2;
            if (decodedAhead)
                waitForTheLearnersStep(*question);
            state.ResumeTiming();
        }
        question->ShowFrame(next++);
    }
    BenchStage::close(question);
}
BENCHMARK(BM_FirstDisplayOfAFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From opening a question until its worker has decoded every screenshot, by number of frames.
void BM_DecodeAheadOfAllFrames(benchmark::State& state)
{
    registerBenchQuestion();
    BenchStage stage;
    stage.writeArchive(kBenchNumber, int(state.range(0)));
    for (auto _ : state) {
        CFrameMgr* question = stage.open(kBenchNumber);
        while (!question->DecodedAll())
            std::this_thread::yield();
        state.PauseTiming();
        BenchStage::close(question);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeAheadOfAllFrames)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_SwitchFrame(benchmark::State& state)
{
    registerBenchQuestion();
    BenchStage stage;
    stage.writeArchive(kBenchNumber, 2);
    CFrameMgr* question = stage.open(kBenchNumber);
    question->ShowFrame(2);
    int frame = 1;
    for (auto _ : state) {
        question->ShowFrame(frame);
        frame = 3 - frame;
    }
    BenchStage::close(question);
}
BENCHMARK(BM_SwitchFrame)->Unit(benchmark::kMicrosecond);

// Every shared picture of the course build decoded once, cold: how many there are, the bytes their pixels
// take, and the time it takes on one thread.
void BM_DecodeEverySharedPicture(benchmark::State& state)
{
    namespace fs = std::filesystem;
    BenchStage stage;
    fs::copy(fs::path(PELORIN_BUILD_DIR) / "dat" / "common", fs::path(g_strAppPath) / "dat" / "common",
             fs::copy_options::recursive);
    runtime::InstallArchiveReader();
    CKM subject;
    g_pCurKM = &subject;
    subject.LoadCommonArchives();
    g_pCurKM = nullptr;
    qint64 pixelBytes = 0;
    std::map<std::string, qint64> byArchive;
    for (auto _ : state) {
        CDBImage::ForgetRecentPictures();
        pixelBytes = 0;
        byArchive.clear();
        for (const auto& record : subject.m_arRawImages) {
            const qint64 bytes = CDBImage::Decode(record->m_hData).sizeInBytes();
            pixelBytes += bytes;
            byArchive[record->m_strName.substr(0, record->m_strName.find('\\'))] += bytes;
        }
    }
    CDBImage::ForgetRecentPictures();
    for (const auto& [archive, bytes] : byArchive)
        std::fprintf(stderr, "%s: %.1f MB of pixels\n", archive.c_str(), double(bytes) / (1024.0 * 1024.0));
    state.counters["pictures"] = double(subject.m_arRawImages.size());
    state.counters["pixel_MB"] = double(pixelBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DecodeEverySharedPicture)->Iterations(2)->Unit(benchmark::kMillisecond);

// Every question of the course that has a class and a sample archive from the course build, opened on the
// course's own archives and shared pictures: the open (archive read, frames built), the first display of
// frame 1 (its screen set up and painted) and the first display of each later frame are timed apart, each
// question in turn, a few rounds. Before each later frame the question's worker may finish decoding ahead,
// as it does while a learner takes a step; the display itself is timed whole on this, the GUI, thread. The
// counters give the median over the questions of each one's best open
// and frame 1 and the slowest question's, and over every frame of every question the median and the slowest
// first display (best of the rounds) with its question and frame.
void BM_OpenEveryQuestionOfTheCourse(benchmark::State& state)
{
    namespace fs = std::filesystem;
    BenchStage stage;
    const fs::path built = fs::path(PELORIN_BUILD_DIR) / "dat";
    fs::copy(built / "common", fs::path(g_strAppPath) / "dat" / "common", fs::copy_options::recursive);
    // The twins for dense screens, which a run at a scale over 1 (QT_SCALE_FACTOR=1.25) shows.
    if (std::error_code none; fs::exists(built / "2x", none))
        fs::copy(built / "2x", fs::path(g_strAppPath) / "dat" / "2x", fs::copy_options::recursive);
    // PELORIN_BENCH_QUESTIONS="3427 3333" narrows the run to those questions, e.g. to profile them.
    std::vector<int> only;
    for (const QString& word : qEnvironmentVariable("PELORIN_BENCH_QUESTIONS").split(' ', Qt::SkipEmptyParts))
        only.push_back(word.toInt());
    std::vector<int> numbers;
    for (int n = 3001; n <= 3461; ++n) {
        if (!only.empty() && std::find(only.begin(), only.end(), n) == only.end())
            continue;
        const fs::path archive = built / "tmdb" / (std::to_string(n) + ".dat");
        if (CQuestionFactory::Find(n) && fs::exists(archive)) {
            fs::copy_file(archive, fs::path(g_strAppPath) / "dat" / "tmdb" / archive.filename());
            numbers.push_back(n);
        }
    }
    if (numbers.empty()) {
        state.SkipWithError("no question of the course has a class and an archive");
        return;
    }
    runtime::InstallArchiveReader();
    auto subject = std::make_unique<CKM>();
    g_pCurKM = subject.get();
    subject->LoadCommonArchives();

    constexpr double kOneRefresh = 1000.0 / 60.0;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // On a loaded machine wall time mostly measures the neighbours: PELORIN_BENCH_CPU_TIME=1 times the
    // displays with this thread's processor time instead.
    const bool cpuTime = bench::timesProcessorTime();
    // The first display of frame `n` of the question: shown, set up, painted.
    auto display = [&](CFrameMgr* question, int n) {
        const auto t0 = Clock::now();
        const double c0 = bench::threadMs();
        question->ShowFrame(n);
        QCoreApplication::processEvents();
        return cpuTime ? bench::threadMs() - c0 : ms(Clock::now() - t0);
    };
    std::vector<double> bestOpen(numbers.size(), 1e9), bestFirst(numbers.size(), 1e9);
    std::vector<std::vector<double>> bestFrames(numbers.size());   // frame 1 at index 0
    // The first pass over the course stands apart: it is what a learner meets, questions taken in turn
    // with nothing of them decoded yet, only what earlier questions left behind.
    int round = 0;
    double firstPassSlowest = 0;
    int firstPassLate = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const auto t0 = Clock::now();
            CFrameMgr* question = stage.create(numbers[i]);
            const auto t1 = Clock::now();
            if (!question) {
                state.SkipWithError(("question " + std::to_string(numbers[i]) + " did not open").c_str());
                g_pCurKM = nullptr;
                return;
            }
            bestFrames[i].resize(std::size_t(question->m_nFrameCount), 1e9);
            for (int n = 1; n <= question->m_nFrameCount; ++n) {
                // The learner's step: seconds pass between a frame and the next while the learner reads and
                // acts, and the question's worker decodes what its later frames show meanwhile. Frame 1 is
                // shown as soon as the question opens, as the program shows it.
                if (n > 1)
                    waitForTheLearnersStep(*question);
                const double shown = display(question, n);
                if (!only.empty())
                    std::fprintf(stderr, "%d frame %d: %.1f ms\n", numbers[i], n, shown);
                bestFrames[i][std::size_t(n - 1)] = std::min(bestFrames[i][std::size_t(n - 1)], shown);
                if (round == 1 && shown > kOneRefresh) {
                    std::fprintf(stderr, "late on the first pass: %d frame %d, %.1f ms\n", numbers[i], n, shown);
                    ++firstPassLate;
                }
                if (round == 1)
                    firstPassSlowest = std::max(firstPassSlowest, shown);
            }
            BenchStage::close(question);
            bestOpen[i] = std::min(bestOpen[i], ms(t1 - t0));
            bestFirst[i] = std::min(bestFirst[i], bestFrames[i].empty() ? 0.0 : bestFrames[i][0]);
        }
    }
    g_pCurKM = nullptr;
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> everyFrame;
    double slowestFrame = 0;
    int slowestFrameQuestion = 0;
    int slowestFrameNumber = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t n = 0; n < bestFrames[i].size(); ++n) {
            everyFrame.push_back(bestFrames[i][n]);
            if (bestFrames[i][n] > slowestFrame) {
                slowestFrame = bestFrames[i][n];
                slowestFrameQuestion = numbers[i];
                slowestFrameNumber = int(n + 1);
            }
        }
    }
    // The frames past one 60 Hz frame, slowest first, so a run shows what they have in common.
    std::vector<std::tuple<double, int, int>> late;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t n = 0; n < bestFrames[i].size(); ++n)
            if (bestFrames[i][n] > kOneRefresh)
                late.emplace_back(bestFrames[i][n], numbers[i], int(n + 1));
    std::sort(late.rbegin(), late.rend());
    for (std::size_t k = 0; k < std::min<std::size_t>(late.size(), 20); ++k)
        std::fprintf(stderr, "late first display: %d frame %d, %.1f ms\n", std::get<1>(late[k]), std::get<2>(late[k]),
                     std::get<0>(late[k]));
    state.counters["frames_late"] = double(late.size());
    state.counters["first_pass_frame_max_ms"] = firstPassSlowest;
    state.counters["first_pass_frames_late"] = firstPassLate;
    const auto slowestOpen = std::max_element(bestOpen.begin(), bestOpen.end());
    const auto slowestFirst = std::max_element(bestFirst.begin(), bestFirst.end());
    state.counters["questions"] = double(numbers.size());
    state.counters["open_median_ms"] = median(bestOpen);
    state.counters["open_max_ms"] = *slowestOpen;
    state.counters["open_max_q"] = numbers[std::size_t(slowestOpen - bestOpen.begin())];
    state.counters["frame1_median_ms"] = median(bestFirst);
    state.counters["frame1_max_ms"] = *slowestFirst;
    state.counters["frame1_max_q"] = numbers[std::size_t(slowestFirst - bestFirst.begin())];
    state.counters["frames"] = double(everyFrame.size());
    state.counters["frame_median_ms"] = everyFrame.empty() ? 0.0 : median(everyFrame);
    state.counters["frame_max_ms"] = slowestFrame;
    state.counters["frame_max_q"] = slowestFrameQuestion;
    state.counters["frame_max_n"] = slowestFrameNumber;
}
BENCHMARK(BM_OpenEveryQuestionOfTheCourse)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // The screen every question's windows live on, for the whole run.
    testsupport::TestHost host(1280, 800);
    // The program's page engine reads the system's font list while it starts (it asks for the default
    // family), before any question opens; without it the first question with a line of live text would pay
    // that reading, which no learner meets.
    (void)QFont().defaultFamily();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
