// Costs of playing a question: opening it (archive read, frame 1's screenshot decoded, frame windows built,
// frame 1 shown and set up) and switching between frames already set up. The archives have the course build's
// shape: a frame script, a demonstration script and one 1024 x 600 JPEG screenshot per frame.
#include "ArchiveWriter.h"
#include "BenchSupport.h"
#include "CQuestion.h"
#include "CWnd.h"
#include "FrameMgr.h"
#include "Gbk.h"
#include "Globals.h"
#include "QuestionFactory.h"
#include "support/TestHost.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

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

    CFrameMgr* open(int number)
    {
        CFrameMgr* question = CreateQuestion(&m_stage, 0, 2, 1, number);
        if (question)
            question->FirstFrame();
        return question;
    }

    static void close(CFrameMgr* question)
    {
        delete question;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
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
            while (decodedAhead && !question->DecodedAll())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // The screen every question's windows live on, for the whole run.
    testsupport::TestHost host(1280, 800);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
