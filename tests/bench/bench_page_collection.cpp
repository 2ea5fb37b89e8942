// How soon the page engine collects what a page left behind: after a load, after values go to a page and
// after a hidden page is let go, the time from the event until the garbage is gone. The view asks the
// engine to collect half a second after a load or a page let go and two seconds after values; the engine
// left to itself waits for seconds without page work (the tests check the requests, not this figure).
//
//   bench_page_collection     (Qt's offscreen platform unless another is set)
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "support/CollectionWatch.h"
#include "support/HtmlEngineAtStart.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using testsupport::CollectionWatch;
using testsupport::waitUntil;

// Loads the page into `view` and returns once the load has finished, with the time it finished.
bool load(HtmlView& view, const std::string& target, QElapsedTimer* finished = nullptr)
{
    bool done = false;
    view.setLoadFinishedHandler([&](const std::string&, bool) {
        if (finished)
            finished->start();
        done = true;
    });
    view.navigate(target);
    const bool loaded = waitUntil([&] { return done; });
    view.setLoadFinishedHandler(nullptr);
    return loaded;
}

std::unique_ptr<HtmlView> shownView(int width, int height)
{
    auto view = std::make_unique<HtmlView>();
    view->resize(width, height);
    view->show();
    return view;
}

// An application folder with one page, and a shown view on it, watched, whose load's garbage has been
// collected: no request is still to come.
class WatchedPage {
public:
    WatchedPage()
    {
        m_app.write("pf_blue/a.htm", "<input id=seat>");
        html::setApplicationFolderSource([this] { return m_app.path(); });
        if (!load(*m_view, page()))
            return;
        m_watch = std::make_unique<CollectionWatch>(m_view->webView()->page(), CollectionWatch::Requests::PassedOn);
        m_ready = load(*m_view, page()) && collected();
    }
    ~WatchedPage()
    {
        m_watch.reset();
        m_view.reset();
        html::setApplicationFolderSource(nullptr);
    }

    bool ready() const { return m_ready; }
    std::string page() const { return m_app.path() + "/pf_blue/a.htm"; }
    HtmlView& view() { return *m_view; }
    CollectionWatch& watch() { return *m_watch; }
    bool collected() { return waitUntil([&] { return m_watch->seen().collected; }); }

private:
    testsupport::TempFolder m_app { "pelorin-bench-collection" };
    std::unique_ptr<HtmlView> m_view = shownView(640, 400);
    std::unique_ptr<CollectionWatch> m_watch;
    bool m_ready { false };
};

void BM_CollectedAfterALoad(benchmark::State& state)
{
    WatchedPage watched;
    if (!watched.ready())
        return state.SkipWithError("the page was not collected after its first load");
    for (auto _ : state) {
        QElapsedTimer since;
        if (!load(watched.view(), watched.page(), &since) || !watched.collected())
            return state.SkipWithError("not collected");
        state.SetIterationTime(double(since.elapsed()) / 1000.0);
    }
}
BENCHMARK(BM_CollectedAfterALoad)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CollectedAfterValuesGoToAPage(benchmark::State& state)
{
    WatchedPage watched;
    if (!watched.ready())
        return state.SkipWithError("the page was not collected after its first load");
    int value = 0;
    for (auto _ : state) {
        watched.watch().leaveGarbage();
        QElapsedTimer since;
        since.start();
        watched.view().setElementValue("seat", std::to_string(++value));
        if (!watched.collected())
            return state.SkipWithError("not collected");
        state.SetIterationTime(double(since.elapsed()) / 1000.0);
    }
}
BENCHMARK(BM_CollectedAfterValuesGoToAPage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CollectedAfterAPageIsLetGo(benchmark::State& state)
{
    using State = QWebEnginePage::LifecycleState;
    WatchedPage watched;
    if (!watched.ready())
        return state.SkipWithError("the page was not collected after its first load");
    auto other = shownView(320, 200);
    int requests = watched.watch().seen().requests;
    if (!load(*other, watched.page()))
        return state.SkipWithError("the other page did not load");
    for (auto _ : state) {
        // The other page's load has been asked for: no request is still to come.
        if (!waitUntil([&] { return other->isLoaded() && watched.watch().seen().requests > requests; }))
            return state.SkipWithError("no request after the other page's load");
        watched.watch().leaveGarbage();
        QElapsedTimer since;
        since.start();
        other->hide();
        if (!watched.collected())
            return state.SkipWithError("not collected");
        state.SetIterationTime(double(since.elapsed()) / 1000.0);
        if (!waitUntil([&] { return other->webView()->page()->lifecycleState() == State::Discarded; }))
            return state.SkipWithError("the hidden page was not let go");
        requests = watched.watch().seen().requests;
        other->show();   // loads afresh
    }
}
BENCHMARK(BM_CollectedAfterAPageIsLetGo)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    (void)testsupport::kHtmlEnginePrepared;
    testsupport::ensureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
