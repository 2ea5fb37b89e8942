// Records survive a kill: a child process saves study records in a loop and is killed with SIGKILL at
// random moments; after every kill the records must open, the database must pass its integrity check,
// and every record the child acknowledged as saved must be there, the run's own row among them.
#include "support/CourseFolder.h"
#include "ManualClock.h"
#include "StudyRecords.h"
#include "TM.h"
#include "TimeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <fcntl.h>
#include <map>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::CourseFolder;

constexpr int kQuestions = 3;
constexpr int kKillsPerStore = 100;  // two stores: 200 kills in all
constexpr int kValuesPerRun = 1000000;
// The runs of the child start here; the n-th value saved brings its run's end to kRunStart + n seconds.
constexpr std::int64_t kRunStart = 1700000000;

std::string runIdOf(int run)
{
    return "kill" + std::to_string(run);
}

// What the child says it has on the disk for one value.
struct Ack {
    int value { 0 };
    int statusSaved { 0 };
    int runRefreshed { 0 };
};

void loadCourse(const CourseFolder& folder)
{
    folder.loadCatalogue({
        "<type:km><id:1><name:PowerPoint 2007>",
        "<type:zj><kmid:1><zjid:1><name:基本操作>",
        "<type:zsd><kmid:1><zjid:1><id:1><require:1><desc:新建>",
        "<type:tm><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:一>",
        "<type:tm><tmid:3002><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:二>",
        "<type:tm><tmid:3003><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:三>",
    });
}

// The child: loads the records as a start does and, with the database, starts its run's record; then gives
// question n % 3 the status n and saves it, every fourth time through the exit-time save, and brings its
// run's end to value n. Each value is acknowledged on the pipe with what reached the disk. Never returns.
[[noreturn]] void saveForever(const CourseFolder& folder, bool withDatabase, int run, int firstValue, int ackFd)
{
    static ManualClock clock;  // the run's minute refresh is driven by hand here, never by a timer
    Clock::install(&clock);
    g_strSessionID = runIdOf(run);
    if (withDatabase)
        g_pConnection = db::Connection::open((folder.root() / "oprecord.mdb").string());
    loadCourse(folder);
    Globals::loadTMStatus();
    StudyRecords::ProgramRun programRun;
    if (withDatabase)
        programRun.Start(1, kRunStart);
    for (int value = firstValue;; ++value) {
        CTM& question = *g_arrTM[std::size_t(value % kQuestions)];
        question.m_nStatus = value;
        question.m_bChanged = 1;
        Ack ack { value, 0, 0 };
        if (withDatabase && value % 4 == 0) {
            Globals::saveAllRecords();
            ack.statusSaved = question.m_bInDB && !question.m_bChanged;
        } else {
            ack.statusSaved = Globals::saveQuestionStatus(question);
        }
        ack.runRefreshed = withDatabase && programRun.Refresh(kRunStart + value);
        if ((ack.statusSaved || ack.runRefreshed) && ::write(ackFd, &ack, sizeof ack) != sizeof ack)
            ::_exit(2);
    }
}

struct Acknowledged {
    std::map<int, int> statusOf;  // question index -> last value acknowledged
    std::optional<int> runEnd;    // the last value the current run's end was brought to
};

void take(const Ack& ack, Acknowledged& acked)
{
    if (ack.statusSaved)
        acked.statusOf[ack.value % kQuestions] = ack.value;
    if (ack.runRefreshed)
        acked.runEnd = ack.value;
}

void collectAcks(int fd, Acknowledged& acked)
{
    Ack ack;
    while (::read(fd, &ack, sizeof ack) == sizeof ack)
        take(ack, acked);
}

// Every run killed so far has its one row, from its start to at least the end it acknowledged.
std::string checkRunRows(db::Connection& connection, int runsSoFar, const Acknowledged& acked)
{
    db::Recordset total;
    total.open(connection, "select count(*) as n from tb_op_login");
    if (total.getInt("n") != runsSoFar)
        return std::to_string(total.getInt("n")) + " run rows for " + std::to_string(runsSoFar) + " runs";
    db::Recordset row;
    row.open(connection, "select f_start, f_end, f_kmid from tb_op_login where f_sessionid = ?",
             { runIdOf(runsSoFar - 1) });
    if (row.isEOF())
        return "the run's row is missing";
    if (row.getText("f_start") != timetext::formatLocalTime(kRunStart) || row.getInt("f_kmid") != 1)
        return "the run's row has start " + row.getText("f_start");
    // Local time text of one fixed format: text order is time order.
    const std::string acknowledgedEnd = timetext::formatLocalTime(kRunStart + acked.runEnd.value_or(0));
    if (row.getText("f_end") < acknowledgedEnd)
        return "the run's end " + row.getText("f_end") + " is before " + acknowledgedEnd;
    return {};
}

// The statuses as the next start reads them, after the database's own integrity check.
std::map<int, int> statusesOnDisk(const CourseFolder& folder, bool withDatabase, int runsSoFar,
                                  const Acknowledged& acked, std::string& problem)
{
    std::map<int, int> statuses;
    if (withDatabase) {
        auto connection = db::Connection::open((folder.root() / "oprecord.mdb").string(), &problem);
        if (!connection)
            return statuses;
        db::Recordset check;
        if (!check.open(*connection, "pragma integrity_check") || check.getText("integrity_check") != "ok") {
            problem = "integrity check failed";
            return statuses;
        }
        db::Recordset rows;
        rows.open(*connection, "select f_id, f_status, count(*) as n from tb_st_tm group by f_id");
        for (; !rows.isEOF(); rows.moveNext()) {
            if (rows.getInt("n") != 1)
                problem = "question " + std::to_string(rows.getInt("f_id")) + " has several rows";
            statuses[int(rows.getInt("f_id") - 3001)] = int(rows.getInt("f_status"));
        }
        if (problem.empty())
            problem = checkRunRows(*connection, runsSoFar, acked);
        return statuses;
    }
    const std::string text = CourseFolder::readBytes(folder.content(".tm.st"));
    int id = 0;
    int status = 0;
    int consumed = 0;
    for (const char* p = text.c_str(); std::sscanf(p, "<tmid:%d><status:%d>\r\n%n", &id, &status, &consumed) == 2;
         p += consumed)
        statuses[id - 3001] = status;
    if (!text.empty() && statuses.size() != std::size_t(kQuestions))
        problem = "status file cut: " + text;
    return statuses;
}

// A kill loses nothing the kernel has taken, synced or not: memory-backed files keep the test short
// without weakening it (power loss is another matter, and not what this test is about).
struct MemoryBackedTemp {
    MemoryBackedTemp()
    {
        const char* saved = std::getenv("TMPDIR");
        m_saved = saved ? std::optional<std::string>(saved) : std::nullopt;
        if (::access("/dev/shm", W_OK) == 0)
            ::setenv("TMPDIR", "/dev/shm", 1);
    }
    ~MemoryBackedTemp()
    {
        if (m_saved)
            ::setenv("TMPDIR", m_saved->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    std::optional<std::string> m_saved;
};

void killRepeatedly(bool withDatabase)
{
    const MemoryBackedTemp memory;
    CourseFolder folder;
    if (withDatabase) {
        folder.openDatabase();
        g_pConnection.reset();  // the child has its own; nothing is shared across the fork
    }
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> microseconds(0, 4000);
    Acknowledged acked;
    for (int run = 0; run < kKillsPerStore; ++run) {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(folder, withDatabase, run, run * kValuesPerRun + kQuestions, fds[1]);
        }
        ::close(fds[1]);
        // The kill falls at a random moment once the child is saving: a start that is still loading has
        // nothing to lose.
        Ack first;
        ASSERT_EQ(::read(fds[0], &first, sizeof first), ssize_t(sizeof first)) << "run " << run;
        acked.runEnd.reset();
        take(first, acked);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended by itself, status " << status;
        collectAcks(fds[0], acked);
        ::close(fds[0]);

        std::string problem;
        const std::map<int, int> onDisk = statusesOnDisk(folder, withDatabase, run + 1, acked, problem);
        ASSERT_EQ(problem, "") << "run " << run;
        for (const auto& [question, value] : acked.statusOf) {
            ASSERT_TRUE(onDisk.count(question)) << "run " << run << ", question " << question;
            // A later value may have reached the disk before its acknowledgement; an earlier one may not.
            ASSERT_GE(onDisk.at(question), value) << "run " << run << ", question " << question;
        }
    }
}

TEST(RecordKill, DatabaseRecordsSurviveRandomKills)
{
    killRepeatedly(true);
}

TEST(RecordKill, RecordFilesSurviveRandomKills)
{
    killRepeatedly(false);
}

}  // namespace
