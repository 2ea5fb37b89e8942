#pragma once
// What the ribbon benchmarks share: a picture store holding every picture the ribbon names, as JPEGs like
// the course stores them; one stage; and a one-frame question that the ribbon under test goes with, found
// through the ribbon's getter; the timing loop over new questions and the benchmarks' main.
#include "BenchSupport.h"
#include "BkDialog.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "support/TestHost.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

template <class Ribbon, Ribbon* (*&getter)()>
struct RibbonQuestion {
    static inline Ribbon* s_ribbon = nullptr;

    RibbonQuestion()
    {
        g_pCurTM = new CFrameMgr;
        g_pCurKM = &pictureStore();
        frame = new CBkDialog(&stage());
        frame->Create(CBkDialog::IDD_CHILD_PANEL, &stage());
        frame->ShowWindow(SW_SHOW);
        getter = [] { return s_ribbon; };
    }
    ~RibbonQuestion()
    {
        getter = nullptr;
        s_ribbon = nullptr;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        pictureStore().FreeDecodedImages();
    }
    RibbonQuestion(const RibbonQuestion&) = delete;
    RibbonQuestion& operator=(const RibbonQuestion&) = delete;

    static CKM& pictureStore()
    {
        static CKM* store = [] {
            auto* made = new CKM;
            for (const ribbon::PictureSpec& picture : Ribbon::Pictures()) {
                QImage image(picture.size, QImage::Format_RGB32);
                image.fill(QColor(220, 228, 240));
                made->AddRawImage(picture.name, QByteArray::fromStdString(jpegBytes(image)));
            }
            return made;
        }();
        return *store;
    }
    static CWnd& stage()
    {
        static CWnd* made = [] {
            auto* wnd = new CWnd;
            wnd->CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
            return wnd;
        }();
        return *made;
    }

    // Times `timed` alone in every iteration, each in a new question that `prepare` sets up first; the
    // question's making and its end are never timed.
    template <class Prepare, class Timed>
    static void timeEach(benchmark::State& state, Prepare prepare, Timed timed)
    {
        for (auto _ : state) {
            state.PauseTiming();
            auto question = std::make_unique<RibbonQuestion>();
            prepare(*question);
            state.ResumeTiming();
            timed(*question);
            state.PauseTiming();
            question.reset();
            state.ResumeTiming();
        }
    }

    // The benchmarks' main: the pictures are stored before any benchmark runs.
    static int runBenchmarks(int argc, char** argv)
    {
        testsupport::TestHost host(1280, 800);
        pictureStore();
        return bench::runBenchmarks(argc, argv);
    }

    CBkDialog* frame { nullptr };
};

}  // namespace bench
