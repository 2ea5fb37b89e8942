#pragma once
// What the benchmarks share to set up their inputs (a temporary application folder and JPEG screenshots) and
// their main.
#include "Globals.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

namespace bench {

// `image` stored as the course stores its screenshots: JPEG at quality 90.
inline std::string jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

// A fresh temporary folder named after `prefix`, with a skin folder, made the application's folder.
class AppFolder : public testsupport::TempFolder {
public:
    explicit AppFolder(const std::string& prefix) : TempFolder(prefix)
    {
        std::filesystem::create_directories(path(g_strSkin));
        g_strAppPath = path();
    }
};

// This thread's processor time in milliseconds: on a loaded machine wall time mostly measures the neighbours,
// and a benchmark that times a display on the GUI thread may time it with this instead
// (PELORIN_BENCH_CPU_TIME=1).
inline double threadMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

inline bool timesProcessorTime()
{
    return qEnvironmentVariableIntValue("PELORIN_BENCH_CPU_TIME") != 0;
}

// Runs the benchmarks the command line names.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same in the tests' application, made first.
inline int runInApplication(int argc, char** argv)
{
    testsupport::ensureApplication();
    return runBenchmarks(argc, argv);
}

}  // namespace bench
