// Start-up of the program: from the process start to its home page painted on the screen, beside the floor of
// a bare page-engine window painting one local page (bench_startup_floor), measured in the same run on the
// same display; and the memory of all the program's processes then (proportional set size, the page
// engine's helper processes included), at the moment of the paint and three seconds later.
//
//   bench_startup [--rounds N] [NAME=FOLDER ...]
//
// Each FOLDER holds a built program ("pelorin") with its course; by default the build's own folder. Several
// let one run compare builds (for example one from before a change). The rounds take the floor and each
// program in turn. "Painted" is the screen matching, nearly pixel for pixel, what it shows once the program
// has settled, learnt in a first run of each; the splash window still up does not count. Runs on the display
// of DISPLAY (an Xvfb screen), which nothing else may draw on meanwhile.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 2000;
constexpr int kGiveUpMs = 30000;
constexpr int kMemorySettleMs = 3000;

struct Program {
    std::string name;
    QString executable;
    QStringList arguments;
};

struct Sample {
    double paintedMs { 0 };
    double pssAtPaintMb { 0 };
    double pssSettledMb { 0 };
    int processes { 0 };
};

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Nearly the same picture: every fourth pixel of every fourth row compared, a few colour steps allowed, and
// at most one in five hundred of them different.
bool sameScreen(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    int compared = 0;
    int different = 0;
    for (int y = 0; y < a.height(); y += 4) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); x += 4) {
            ++compared;
            const QRgb p = rowA[x];
            const QRgb q = rowB[x];
            if (std::abs(qRed(p) - qRed(q)) > 16 || std::abs(qGreen(p) - qGreen(q)) > 16 ||
                std::abs(qBlue(p) - qBlue(q)) > 16)
                ++different;
        }
    }
    return different * 500 <= compared;
}

std::map<qint64, qint64> parentsOfAllProcesses()
{
    std::map<qint64, qint64> parents;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        std::ifstream stat("/proc/" + entry.toStdString() + "/stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // The command name in parentheses may hold blanks: the fields after it are counted from its end.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string state;
        qint64 parent = 0;
        rest >> state >> parent;
        parents[pid] = parent;
    }
    return parents;
}

std::vector<qint64> processTree(qint64 root)
{
    const std::map<qint64, qint64> parents = parentsOfAllProcesses();
    std::vector<qint64> tree { root };
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i])
                tree.push_back(pid);
    return tree;
}

double pssKb(qint64 pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.starts_with("Pss:"))
            return std::stod(line.substr(4));
    return 0;
}

double treePssMb(const std::vector<qint64>& tree)
{
    double kb = 0;
    for (qint64 pid : tree)
        kb += pssKb(pid);
    return kb / 1024.0;
}

class Launch {
public:
    explicit Launch(const Program& program)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        // A system that is not set to Chinese gets a warning box at start, which would stop the start there.
        env.insert("LANG", "zh_CN.UTF-8");
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setWorkingDirectory(QFileInfo(program.executable).absolutePath());
        m_clock.start();
        m_process.start(program.executable, program.arguments);
        m_process.waitForStarted();
    }
    ~Launch() { stop(); }

    qint64 pid() const { return m_process.processId(); }
    double elapsedMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    bool running() const { return m_process.state() == QProcess::Running; }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        const std::vector<qint64> tree = processTree(pid());
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
        // The engine's helpers end with the browser process; any left over after a grace time are ended.
        QThread::msleep(300);
        for (qint64 helper : tree)
            if (helper != tree.front() && QFile::exists(QString("/proc/%1").arg(helper)))
                ::kill(pid_t(helper), SIGKILL);
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
};

void waitForScreen(const QImage& wanted)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kGiveUpMs && !sameScreen(grabScreen(), wanted))
        QThread::msleep(50);
}

// What the screen shows once the program stands still: the same picture for two seconds, unlike the empty
// screen.
std::optional<QImage> learnSettledScreen(const Program& program, const QImage& empty)
{
    Launch launch(program);
    QImage last = grabScreen();
    QElapsedTimer still;
    still.start();
    while (launch.elapsedMs() < kGiveUpMs) {
        QThread::msleep(100);
        QImage now = grabScreen();
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= kSettleMs && !sameScreen(now, empty)) {
            return now;
        }
    }
    return std::nullopt;
}

std::optional<Sample> measure(const Program& program, const QImage& settled)
{
    Launch launch(program);
    std::optional<Sample> sample;
    while (launch.running() && launch.elapsedMs() < kGiveUpMs) {
        if (sameScreen(grabScreen(), settled)) {
            sample = Sample { .paintedMs = launch.elapsedMs() };
            break;
        }
        QThread::msleep(5);
    }
    if (!sample)
        return std::nullopt;
    sample->pssAtPaintMb = treePssMb(processTree(launch.pid()));
    QThread::msleep(kMemorySettleMs);
    const std::vector<qint64> tree = processTree(launch.pid());
    sample->pssSettledMb = treePssMb(tree);
    sample->processes = int(tree.size());
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString writeFloorPage(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("page.htm");
    QFile page(path);
    page.open(QIODevice::WriteOnly);
    page.write("<html><head><meta charset=\"utf-8\"></head>"
               "<body style=\"margin:0;background:linear-gradient(#f0f5fc,#d0e0f6);font:16px sans-serif\">"
               "<div style=\"background:#1d5fc4;color:#fff;padding:20px\">Pelorin</div>"
               "<table width=\"100%\" height=\"560\"><tr><td align=\"center\">一张本地网页</td></tr></table>"
               "</body></html>");
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    int rounds = 5;
    std::vector<Program> programs;
    QTemporaryDir scratch;
    const QString floorPage = writeFloorPage(scratch);
    programs.push_back({ "floor", QCoreApplication::applicationDirPath() + "/bench_startup_floor", { floorPage } });
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size()) {
            rounds = std::max(1, args[++i].toInt());
            continue;
        }
        const qsizetype cut = args[i].indexOf('=');
        if (cut <= 0) {
            std::fprintf(stderr, "usage: bench_startup [--rounds N] [NAME=FOLDER ...]\n");
            return 2;
        }
        programs.push_back({ args[i].left(cut).toStdString(), QDir(args[i].mid(cut + 1)).filePath("pelorin"), {} });
    }
    if (programs.size() == 1)
        programs.push_back({ "pelorin", QStringLiteral(PELORIN_BUILD_DIR "/pelorin"), {} });

    const QImage empty = grabScreen();
    std::vector<QImage> settled;
    for (const Program& program : programs) {
        std::optional<QImage> screen = learnSettledScreen(program, empty);
        if (!screen) {
            std::fprintf(stderr, "%s never settled on a screen of its own\n", program.name.c_str());
            return 1;
        }
        settled.push_back(*screen);
        waitForScreen(empty);
    }

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::optional<Sample> sample = measure(programs[p], settled[p]);
            if (!sample) {
                std::fprintf(stderr, "%s: no painted screen within %d s\n", programs[p].name.c_str(), kGiveUpMs / 1000);
                return 1;
            }
            samples[p].push_back(*sample);
            waitForScreen(empty);
            QThread::msleep(500);
        }
    }

    auto column = [&](std::size_t p, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& s : samples[p])
            values.push_back(s.*field);
        return values;
    };
    const double floorMs = median(column(0, &Sample::paintedMs));
    std::printf("%-10s %12s %10s %10s %8s %13s %15s %10s\n", "program", "painted_ms", "min_ms", "max_ms", "x_floor",
                "pss_paint_MB", "pss_settled_MB", "processes");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::vector<double> times = column(p, &Sample::paintedMs);
        const double ms = median(times);
        std::printf("%-10s %12.0f %10.0f %10.0f %8.2f %13.0f %15.0f %10.0f\n", programs[p].name.c_str(), ms,
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                    ms / floorMs, median(column(p, &Sample::pssAtPaintMb)), median(column(p, &Sample::pssSettledMb)),
                    median([&] {
                        std::vector<double> counts;
                        for (const Sample& s : samples[p])
                            counts.push_back(s.processes);
                        return counts;
                    }()));
    }
    return 0;
}
