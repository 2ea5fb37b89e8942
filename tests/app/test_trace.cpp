// The trace log written from several threads at once, as the question's picture workers do while the UI
// thread writes its own lines: every line reaches the run's trace file whole and exactly once, those logged
// before the file could be named as well as those after. Run under ThreadSanitizer, a line written without
// the log's lock stops the test.
#include "Globals.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 4;
constexpr int kLinesEach = 300;

std::string lineText(const char* phase, int thread, int line)
{
    return std::string("trace-test ") + phase + " " + std::to_string(thread) + " " + std::to_string(line);
}

// kThreads threads, started together, each writing kLinesEach lines of its own.
void writeFromThreads(const char* phase)
{
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([phase, t] {
            for (int i = 0; i < kLinesEach; ++i)
                Globals::WriteLog(lineText(phase, t, i).c_str());
        });
}

class TraceLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedApp = g_strAppPath;
        m_savedSession = g_strSessionID;
        std::filesystem::create_directories(m_app.path(g_strSkin));
    }

    void TearDown() override
    {
        g_strSessionID = m_savedSession;
        Globals::SetApplicationFolder(m_savedApp);
    }

    testsupport::TempFolder m_app { "pelorin-trace" };
    std::string m_savedApp;
    std::string m_savedSession;
};

TEST_F(TraceLog, LinesFromSeveralThreadsAtOnceReachTheFileWholeAndOnce)
{
    // Before the run has its identifier the lines are held, then written at the head of its file.
    g_strSessionID.clear();
    ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path()));
    writeFromThreads("held");
    g_strSessionID = "trace-test-run";
    writeFromThreads("written");

    std::map<std::string, int> seen;
    std::istringstream file(m_app.read(g_strSkin + "/trace-test-run.txt"));
    for (std::string line; std::getline(file, line);) {
        ASSERT_TRUE(line.ends_with('\r')) << "a line cut or run into another: " << line;
        line.pop_back();
        if (line.starts_with("trace-test "))
            ++seen[line];
    }
    std::vector<std::string> wrong;
    for (const char* phase : { "held", "written" })
        for (int t = 0; t < kThreads; ++t)
            for (int i = 0; i < kLinesEach; ++i)
                if (const auto found = seen.find(lineText(phase, t, i)); found == seen.end() || found->second != 1)
                    wrong.push_back(lineText(phase, t, i) + (found == seen.end() ? " missing" : " repeated"));
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " lines, the first " << (wrong.empty() ? "" : wrong.front());
    EXPECT_EQ(seen.size(), std::size_t(2 * kThreads * kLinesEach)) << "lines that no thread wrote";
}

}  // namespace
