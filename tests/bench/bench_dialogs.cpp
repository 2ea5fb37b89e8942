// The first display of an open dialog the program draws from its definition over its frame's picture: every
// defined dialog on the page it opens on (or every docked pane, its list full), at the ordinary scale and at a
// dense screen's, each dialog's best of the rounds. A frame shows at the screen's rate when the slowest stays within a frame's time (16.7 ms); the
// label names those past it. PELORIN_BENCH_CPU_TIME=1 times each with this thread's processor time.
// The first round is the process's first display of each dialog, cold or with the dialogs drawn ahead first as
// the program draws them while a question's first frame shows (DrawnAhead.h): run one case a process to see it,
//   bench_dialogs --benchmark_filter=/2/0/0/    (and /2/0/1/, /1/0/0/, /1/0/1/)
// where the drawing ahead reports its whole time and its longest slice, the longest an input waits for it.
#include "BenchSupport.h"
#include "DrawnAhead.h"
#include "LiveDialog.h"
#include "LivePane.h"
#include "support/TestHost.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <utility>
#include <vector>
#include <string>

namespace {

QImage framePicture(int scale)
{
    QImage picture(1024 * scale, 768 * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(236, 240, 246));
    return picture;
}

// A pane as a frame shows it: its list as full as its box holds.
dialogs::DialogState paneShown(const dialogs::DialogDefinition& definition)
{
    dialogs::DialogState pane = dialogs::freshState(definition, CPoint(810, 160), definition.title);
    for (dialogs::DefinedStatement& defined : pane.statements) {
        if (defined.statement.kind != "rows")
            continue;
        const int rows = defined.statement.rect->Height() / std::max(1, defined.statement.number("row", 23));
        for (int k = 1; k <= rows; ++k)
            defined.statement.words.push_back(std::to_string(k) + " 图片 " + std::to_string(k));
        defined.statement.options["sel"] = "1";
    }
    return pane;
}

double timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = bench::threadMs();
    work();
    return bench::timesProcessorTime() ? bench::threadMs() - startCpu
                                       : std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Whether the process drew a dialog before: its first round then shows no first display.
bool g_drewBefore = false;

// range(0): the scale; range(1): 1 for the panes, 0 for the dialogs; range(2): 1 where the dialogs are drawn
// ahead first, in the slices the program draws them in.
void BM_EveryDialogsFirstDisplay(benchmark::State& state)
{
    const int scale = int(state.range(0));
    const bool panes = state.range(1) != 0;
    const bool drawnAhead = state.range(2) != 0;
    const bool drewBefore = std::exchange(g_drewBefore, true);
    if (drawnAhead) {
        dialogs::DrawnAhead ahead(dialogs::programDialogs(), scale);
        double slowestSlice = 0, whole = 0;
        while (!ahead.done()) {
            const double slice = timeOf([&] { ahead.drawSome(dialogs::DrawnAhead::kSliceMs); });
            slowestSlice = std::max(slowestSlice, slice);
            whole += slice;
        }
        state.counters["ahead_ms"] = whole;
        state.counters["ahead_slowest_slice_ms"] = slowestSlice;
    }
    const QImage picture = framePicture(scale);
    const dialogs::PictureArt art(picture);
    // Each dialog's best display over the rounds, so that a neighbour's burst does not count against it.
    std::map<std::string, double> best;
    // The first round stands apart: the process draws its first dialog then, with nothing of its fonts cached.
    double firstRoundSlowest = 0;
    std::string firstRoundSlowestKey;
    bool firstRound = true;
    for (auto _ : state) {
        for (const auto& [key, definition] : dialogs::programDialogs().all()) {
            if (definition.pane != panes)
                continue;
            const double ms = timeOf([&] {
                const dialogs::DrawnOverPicture shown =
                    panes ? dialogs::paneOverPicture(picture, paneShown(definition), art, {})
                          : dialogs::dialogOverPicture(picture, dialogs::freshState(definition, CPoint(40, 40), definition.title), art, {});
                benchmark::DoNotOptimize(shown.piece.constBits());
            });
            const auto [entry, first] = best.emplace(key, ms);
            if (!first)
                entry->second = std::min(entry->second, ms);
            if (firstRound && ms > firstRoundSlowest)
                firstRoundSlowest = ms, firstRoundSlowestKey = key;
        }
        firstRound = false;
    }
    constexpr double kOneRefresh = 1000.0 / 60.0;
    std::vector<std::pair<double, std::string>> slowestFirst;
    for (const auto& [key, ms] : best)
        slowestFirst.emplace_back(ms, key);
    std::sort(slowestFirst.rbegin(), slowestFirst.rend());
    if (slowestFirst.empty())
        return;
    std::string late;
    for (const auto& [ms, key] : slowestFirst)
        if (ms > kOneRefresh)
            late += (late.empty() ? "" : ", ") + key;
    state.counters["dialogs"] = double(slowestFirst.size());
    state.counters["median_ms"] = slowestFirst[slowestFirst.size() / 2].first;
    state.counters["slowest_ms"] = slowestFirst.front().first;
    state.counters["late"] = double(std::count_if(slowestFirst.begin(), slowestFirst.end(),
                                                  [&](const auto& entry) { return entry.first > kOneRefresh; }));
    state.counters["first_round_slowest_ms"] = firstRoundSlowest;
    state.SetLabel("slowest: " + slowestFirst.front().second + (late.empty() ? "" : "; past a frame: " + late) +
                   "; first round's slowest: " + firstRoundSlowestKey + (drewBefore ? " (not the process's first)" : ""));
}
BENCHMARK(BM_EveryDialogsFirstDisplay)
    ->ArgsProduct({{1, 2}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv);
}
