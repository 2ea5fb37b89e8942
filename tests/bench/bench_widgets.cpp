// Costs of the simulated widgets on a frame, with every picture in the shared image store as JPEG: building
// the largest context menu and showing it with its third level open, and building the Start menu and
// opening every cascade chain (each built on first open). Every open must stay well under a frame
// (16 ms).
#include "BenchSupport.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CWnd.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "Pictures.h"
#include "PopupPlay.h"
#include "TbXPSMenu.h"
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class T>
struct Live {
    static inline T* object = nullptr;
    static T* get() { return object; }
};

class BenchFrame {
public:
    BenchFrame()
    {
        for (const widgets::Picture& picture : widgets::AllPictures()) {
            QImage image(picture.w, picture.h, QImage::Format_RGB32);
            image.fill(QColor(240, 240, 240));
            m_subject.AddRawImage(picture.name, QByteArray::fromStdString(bench::jpegBytes(image)));
        }
        g_pCurKM = &m_subject;
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(100, 60, 1124, 660), nullptr, 0);
    }
    ~BenchFrame()
    {
        m_stage.DestroyWindow();
        g_pCurKM = nullptr;
    }

    // A question with one frame; the widgets built on it go with the question.
    CBkDialog* newQuestion()
    {
        g_pCurTM = new CFrameMgr;
        auto* frame = new CBkDialog(&m_stage);
        frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        frame->ShowWindow(SW_SHOW);
        return frame;
    }
    void endQuestion()
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        m_subject.FreeDecodedImages();
    }

private:
    testsupport::TestHost m_host { 1280, 800 };
    CKM m_subject;
    CWnd m_stage;
};

BenchFrame& frame()
{
    static BenchFrame bench;
    return bench;
}

void BM_BuildAndShowTheSlideShowMenu(benchmark::State& state)
{
    for (auto _ : state) {
        CBkDialog* parent = frame().newQuestion();
        auto* menu = new CPopPPTPlay(parent, 23, 361);
        Live<CPopPPTPlay>::object = menu;
        g_pfnGetPopPPTPlay = &Live<CPopPPTPlay>::get;
        menu->ShowAt(100, 40);
        CPopPPTPlay::OnHoverSubmenu07_05(nullptr);
        benchmark::DoNotOptimize(menu->m_pSubmenu07_05Items[40]);
        state.PauseTiming();
        frame().endQuestion();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndShowTheSlideShowMenu)->Unit(benchmark::kMillisecond);

void BM_OpenTheSlideShowMenuAgain(benchmark::State& state)
{
    CBkDialog* parent = frame().newQuestion();
    auto* menu = new CPopPPTPlay(parent, 23, 361);
    Live<CPopPPTPlay>::object = menu;
    g_pfnGetPopPPTPlay = &Live<CPopPPTPlay>::get;
    for (auto _ : state) {
        menu->ShowAt(100, 40);
        CPopPPTPlay::OnHoverSubmenu07_05(nullptr);
        CPopPPTPlay::OnCloseAll(nullptr);
    }
    frame().endQuestion();
}
BENCHMARK(BM_OpenTheSlideShowMenuAgain)->Unit(benchmark::kMillisecond);

// Every cascade chain opened in turn; the first open of each builds its panel.
void BM_BuildTheStartMenuAndOpenEveryCascade(benchmark::State& state)
{
    for (auto _ : state) {
        CBkDialog* parent = frame().newQuestion();
        auto* menu = new CTbXPSMenu(parent, 0, 0);
        Live<CTbXPSMenu>::object = menu;
        g_pfnGetTbXPSMenu = &Live<CTbXPSMenu>::get;
        CTbXPSMenu::OnStartButtonClick(nullptr);
        for (const startmenu::Cascade& cascade : startmenu::Cascades())
            CTbXPSMenu::OpenerOf(cascade.key)(nullptr);
        CTbXPSMenu::OnCloseAll(nullptr);
        state.PauseTiming();
        frame().endQuestion();
        state.ResumeTiming();
    }
    state.counters["opens"] = double(startmenu::Cascades().size() + 1);
}
BENCHMARK(BM_BuildTheStartMenuAndOpenEveryCascade)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv);
}
