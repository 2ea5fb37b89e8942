// How long the program's pages take to stand drawn in a view as large as a main window on a dense screen: the
// home page (the background picture, the study card with its shadow, the shaded buttons) and the exercise
// list of the whole course, at the scale the run's screen gives (QT_SCALE_FACTOR=3 for a 3840 x 2160 screen
// at 300 %). Each is timed from the navigation to the load's end and to the view showing the page as it
// settles, as shipped and with one costly kind of drawing taken away at a time, so that a run shows where
// the time goes. Times are wall time: read them beside the machine's load. Beside them stand the moment the
// page first takes a click (it reported a frame drawn) and the processor time a draw took in the page's
// renderer and in this process (the engine composes the frames here): on a loaded machine the wall time
// mostly measures the neighbours, and the processor time bounds what a quiet machine would take.
//
//   QT_SCALE_FACTOR=3 bench_pages     (Qt's offscreen platform unless another is set)
//   PELORIN_BENCH_PICTURES=DIR        also keeps each page as it settled, DIR/<page>-<variant>-<scale>x.png
#include "BenchSupport.h"
#include "Gbk.h"
#include "HomePages.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "ListPageHtml.h"
#include "TM.h"
#include "support/HtmlEngineAtStart.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::waitUntil;

// The main window's page area at 300 % on 3840 x 2160, in logical pixels.
constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 660;
constexpr int kSettleMs = 3000;

std::string joined(const std::vector<std::string>& lines)
{
    std::string page;
    for (const std::string& line : lines)
        page += line + "\n";
    return page;
}

std::string homePage()
{
    homepage::HomeInput input;
    input.scaleInEffect = 300;
    input.scaleAutomatic = 300;
    input.contact = "联系我们";
    // The study card as the home page's middle holds it: a heading, a table and progress bars.
    input.study = "<div class=\"study\"><h2>我的学习</h2><table>";
    for (int chapter = 1; chapter <= 7; ++chapter)
        input.study += "<tr><td>第" + std::to_string(chapter) + "章</td><td><span class=\"studybar\"><span style=\"width:" +
                       std::to_string(chapter * 12) + "%\"></span></span></td></tr>";
    input.study += "</table></div>";
    return joined(homepage::HomePageLines(input));
}

std::string exerciseList()
{
    const listpage::Layout layout { .tableId = "tmtable", .tableWidth = 730, .requirementWidth = 450, .lowHeight = 382,
                                    .highHeight = 470, .startWidth = 730 };
    std::string page = listpage::PageTop(layout);
    for (int number = 3001; number <= 3461; ++number) {
        CTM question;
        question.m_nTmID = number;
        question.m_strNo = std::to_string(1 + (number - 3001) / 70) + "-" + std::to_string(number - 3000);
        question.m_strZsdDesc = "幻灯片的基本操作";
        question.m_strTmDesc = "在当前演示文稿中，将第" + std::to_string(number % 9 + 1) + "张幻灯片的版式设置为标题和内容";
        page += listpage::QuestionRow(question, listpage::StatusCell(number % 3), false, layout.requirementWidth);
    }
    return page + listpage::PageBottom(layout, {listpage::kStartButton, listpage::kHelpButton});
}

// One kind of drawing taken away, by a style sheet after the page's own.
struct Variant {
    const char* name;
    const char* style;
};
const Variant kVariants[] = {
    {"as shipped", ""},
    {"without shadows", "* { text-shadow: none !important; box-shadow: none !important; }"},
    {"without gradients", "body.exam, button.bigbutton, div.progressfill, span.studybar span { background-image: none !important; }"},
    {"without the background picture", "body { background-image: none !important; }"},
    {"in one font", "* { font-family: \"WenQuanYi Zen Hei\", sans-serif !important; }"},
};

// Nearly the same picture, every third pixel of every third row compared.
bool samePicture(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    int compared = 0, different = 0;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3, ++compared)
            different += (a.pixel(x, y) != b.pixel(x, y));
    return different * 1000 <= compared;
}

double processMs(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return 0;
    // The command name in parentheses may hold blanks: the fields after it are counted from its end, the
    // user and system times being its 12th and 13th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        rest >> field;
    double user = 0, system = 0;
    rest >> user >> system;
    return (user + system) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

double thisProcessMs()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// What one draw cost, from the navigation.
struct Draw {
    double loaded { -1 };
    double takesInput { -1 };
    double shown { -1 };
    double rendererMs { 0 };
    double ownMs { 0 };
};

class PageBench {
public:
    PageBench()
    {
        namespace fs = std::filesystem;
        const fs::path skin = fs::path(PELORIN_BUILD_DIR) / "pf_blue";
        fs::create_directories(m_app.path("pf_blue"));
        for (const char* folder : {"css", "img"})
            fs::copy(skin / folder, fs::path(m_app.path("pf_blue")) / folder, fs::copy_options::recursive);
        html::setApplicationFolderSource([this] { return m_app.path(); });
        m_view->resize(kPageWidth, kPageHeight);
        m_view->show();
    }
    ~PageBench()
    {
        m_view.reset();
        html::setApplicationFolderSource(nullptr);
    }

    std::string write(const std::string& name, const std::string& page, const Variant& variant)
    {
        const std::string styled = page + (*variant.style ? std::string("<style>") + variant.style + "</style>\n" : "");
        return m_app.write("pf_blue/" + name, gbk::fromUtf8(styled));
    }

    // Navigates and waits for the load's end; the milliseconds it took, or a negative number.
    double load(const std::string& target)
    {
        bool done = false;
        m_view->setLoadFinishedHandler([&](const std::string&, bool) { done = true; });
        QElapsedTimer since;
        since.start();
        m_view->navigate(target);
        const bool loaded = waitUntil([&] { return done; });
        m_view->setLoadFinishedHandler(nullptr);
        return loaded ? double(since.elapsed()) : -1;
    }

    QImage shown() const { return m_view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // From the navigation: the load's end, the first click the page takes and the view showing `settled`.
    Draw timeUntilShown(const std::string& target, const QImage& settled)
    {
        const qint64 renderer = m_view->webView()->page()->renderProcessPid();
        const double rendererBefore = processMs(renderer), ownBefore = thisProcessMs();
        Draw draw;
        QElapsedTimer since;
        since.start();
        draw.loaded = load(target);
        if (draw.loaded < 0)
            return draw;
        const bool same = waitUntil([&] {
            if (draw.takesInput < 0 && m_view->takesInput())
                draw.takesInput = double(since.elapsed());
            return samePicture(shown(), settled);
        }, 30000);
        if (!same)
            return draw;
        draw.shown = double(since.elapsed());
        // This process's time holds the grabs that watched for the settled picture too.
        draw.ownMs = thisProcessMs() - ownBefore;
        draw.rendererMs = processMs(renderer) - rendererBefore;
        return draw;
    }

    std::string blank() { return m_app.write("pf_blue/blank.htm", "<html><body style=\"background:#808080\"></body></html>"); }

private:
    testsupport::TempFolder m_app { "pelorin-bench-pages" };
    std::unique_ptr<HtmlView> m_view = std::make_unique<HtmlView>();
};

void keepPicture(const QImage& picture, const char* page, std::int64_t variant, double scale)
{
    const QString folder = qEnvironmentVariable("PELORIN_BENCH_PICTURES");
    if (!folder.isEmpty())
        picture.save(QStringLiteral("%1/%2-%3-%4x.png").arg(folder, QLatin1String(page)).arg(variant).arg(scale));
}

// range(0): 0 the home page, 1 the exercise list; range(1): the variant.
void BM_PageDrawn(benchmark::State& state)
{
    const bool list = state.range(0) == 1;
    const Variant& variant = kVariants[state.range(1)];
    PageBench bench;
    const std::string blank = bench.blank();
    const std::string page = bench.write(list ? "list.htm" : "home.htm", list ? exerciseList() : homePage(), variant);
    if (bench.load(page) < 0)
        return state.SkipWithError("the page did not load");
    waitUntil([] { return false; }, kSettleMs);
    const QImage settled = bench.shown();
    const double scale = settled.width() / double(kPageWidth);
    keepPicture(settled, list ? "list" : "home", state.range(1), scale);
    Draw slowest;
    double rendererMs = 0, ownMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.load(blank);
        waitUntil([] { return false; }, 300);
        state.ResumeTiming();
        const Draw draw = bench.timeUntilShown(page, settled);
        if (draw.shown < 0)
            return state.SkipWithError("the page never showed as it settles");
        state.SetIterationTime(draw.shown / 1000.0);
        slowest.loaded = std::max(slowest.loaded, draw.loaded);
        slowest.takesInput = std::max(slowest.takesInput, draw.takesInput);
        slowest.shown = std::max(slowest.shown, draw.shown);
        rendererMs += draw.rendererMs;
        ownMs += draw.ownMs;
    }
    state.counters["loaded_max_ms"] = slowest.loaded;
    state.counters["clicks_max_ms"] = slowest.takesInput;
    state.counters["shown_max_ms"] = slowest.shown;
    state.counters["renderer_cpu_ms"] = rendererMs / double(state.iterations());
    state.counters["own_cpu_ms"] = ownMs / double(state.iterations());
    state.counters["scale"] = scale;
    state.SetLabel(std::string(list ? "exercise list, " : "home page, ") + variant.name);
}
BENCHMARK(BM_PageDrawn)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    (void)testsupport::kHtmlEnginePrepared;
    return bench::runInApplication(argc, argv);
}
