// The first display of an open dialog the program draws from its definition over its frame's picture: every
// defined dialog on the page it opens on, at the ordinary scale and at a dense screen's. A frame shows at the
// screen's rate when the slowest stays within a frame's time (16.7 ms).
#include "BenchSupport.h"
#include "LiveDialog.h"
#include "support/TestHost.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

QImage framePicture(int scale)
{
    QImage picture(1024 * scale, 768 * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(236, 240, 246));
    return picture;
}

void BM_EveryDialogsFirstDisplay(benchmark::State& state)
{
    const int scale = int(state.range(0));
    const QImage picture = framePicture(scale);
    const dialogs::PictureArt art(picture);
    double slowest = 0;
    std::string slowestKey;
    for (auto _ : state) {
        for (const auto& [key, definition] : dialogs::programDialogs().all()) {
            if (definition.pane)
                continue;
            const auto start = std::chrono::steady_clock::now();
            const QImage shown = dialogs::dialogOverPicture(picture, dialogs::freshState(definition, CPoint(40, 40), definition.title), art, {});
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(shown.constBits());
            if (ms > slowest)
                slowest = ms, slowestKey = key;
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.SetLabel("slowest: " + slowestKey);
}
BENCHMARK(BM_EveryDialogsFirstDisplay)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runInApplication(argc, argv);
}
