// Costs of the spreadsheet head: constructing it with tab 2's panel built and shown, as the questions do
// (main bar, tab row, bar buttons, 28 items), and opening its largest drop-down, the 175-item gallery of
// tab 2, for the first time. Both must stay well inside one frame of 16 ms. The pictures are JPEGs as the
// course stores them.
#include "BenchSupport.h"
#include "BkDialog.h"
#include "CMenu_Excel07Main.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "support/TestHost.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

CMenu_Excel07Main* s_head = nullptr;

CKM& pictureStore()
{
    static CKM* store = [] {
        auto* made = new CKM;
        for (const ribbon::PictureSpec& picture : CMenu_Excel07Main::Pictures()) {
            QImage image(picture.size, QImage::Format_RGB32);
            image.fill(QColor(220, 228, 240));
            made->AddRawImage(picture.name, QByteArray::fromStdString(bench::jpegBytes(image)));
        }
        return made;
    }();
    return *store;
}

CWnd& stage()
{
    static CWnd* made = [] {
        auto* wnd = new CWnd;
        wnd->CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
        return wnd;
    }();
    return *made;
}

// A question with one frame; the head goes with it.
struct Question {
    Question()
    {
        g_pCurTM = new CFrameMgr;
        g_pCurKM = &pictureStore();
        frame = new CBkDialog(&stage());
        frame->Create(CBkDialog::IDD_CHILD_PANEL, &stage());
        frame->ShowWindow(SW_SHOW);
        g_pfnGetMenu_Excel07Main = [] { return s_head; };
    }
    ~Question()
    {
        g_pfnGetMenu_Excel07Main = nullptr;
        s_head = nullptr;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        pictureStore().FreeDecodedImages();
    }
    CBkDialog* frame { nullptr };
};

void constructWithTab2(CBkDialog* frame)
{
    s_head = new CMenu_Excel07Main(frame, 0, 0, 0);
    frame->MoveAttached();
    s_head->BuildPanel_02();
    s_head->m_pPanels[35]->ShowWindow(SW_SHOW);
    s_head->SelectTab(2);
}

void BM_ConstructHeadWithTab2(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        state.ResumeTiming();
        constructWithTab2(question->frame);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructHeadWithTab2)->Unit(benchmark::kMillisecond);

void BM_OpenTheLargestGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        constructWithTab2(question->frame);
        state.ResumeTiming();
        CMenu_Excel07Main::OnOpenPanel_02_05(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLargestGalleryFirstTime)->Unit(benchmark::kMillisecond);

// The chart tools' copy of that gallery, opened from item 5 of their second tab: 175 items whose slots run
// on into the later panels' (goal: under 16 ms).
void BM_OpenTheLargestToolTabGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        s_head = new CMenu_Excel07Main(question->frame, 0, 0, 2);
        question->frame->MoveAttached();
        CMenu_Excel07Main::OnTab_Tubiao_11(nullptr);
        state.ResumeTiming();
        CMenu_Excel07Main::OnOpenPanel_02_05_ForTubiao_11_05(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLargestToolTabGalleryFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    testsupport::TestHost host(1280, 800);
    pictureStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
