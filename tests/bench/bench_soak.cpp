// A day of study in one run: the real main window on the course the build makes shows every mode page, then
// plays up to 100 questions one after another through their demonstrations, showing every mode page again
// after each tenth; the memory of the program's processes (proportional set size, the page engine's
// helpers included) is read after each question. Prints the curve and its first, median and last points,
// and the growth of the last over the first, for all processes and for the program and the helpers apart;
// the program's figure includes the recent pictures of CDBImage::Decode and the keyed copies of the button
// pictures, printed beside it. Before each reading the program is left alone for a few seconds of real
// time, as a learner's question or look at a page always lasts that long: the program hands the memory of a
// closed question back to the system, and the page engine collects what the pages left behind, seconds
// after the event. Garbage not yet collected is not growth. The program's own clock stands still meanwhile.
//
//   bench_soak [QUESTIONS]
#include "ButtonST.h"
#include "CommonArchives.h"
#include "DBImage.h"
#include "ExerPlayDlg.h"
#include "FrameMgr.h"
#include "FreedMemory.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "QuestionFactory.h"
#include "SharedImageStore.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "TimerQueue.h"
#include "support/ChineseSystem.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/TestHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Page = CStudioDlg::Page;

double processPssMb(long pid)
{
    double kb = 0;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.starts_with("Pss:"))
            kb += std::stod(line.substr(4));
    return kb / 1024.0;
}

double processTreePssMb(long root)
{
    std::map<long, long> parents;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string state;
        long parent = 0;
        rest >> state >> parent;
        parents[std::stol(name)] = parent;
    }
    std::vector<long> tree { root };
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i])
                tree.push_back(pid);
    double mb = 0;
    for (long pid : tree)
        mb += processPssMb(pid);
    return mb;
}

class Soak {
public:
    Soak()
    {
        m_course.copyFromBuild("dat/tmdb");
        m_course.copyFromBuild("dat/common");
        m_course.copyFromBuild("pf_blue");
        runtime::InstallArchiveReader();
        html::setApplicationFolderSource([] { return g_strAppPath; });
        Globals::OpenConnection();
        m_ready = createStudioOnChineseSystem(m_dlg, m_host, "soak");
    }
    ~Soak() { closeStudio(m_dlg); }

    bool ready() const { return m_ready; }

    // Questions of the catalogue that the program can play: a class and an archive.
    std::vector<CTM*> playable() const
    {
        std::vector<CTM*> found;
        for (CTM* tm : g_arrTM)
            if (CQuestionFactory::Find(tm->m_nTmID) &&
                fs::exists(fs::path(g_strAppPath) / "dat" / "tmdb" / (std::to_string(tm->m_nTmID) + ".dat")))
                found.push_back(tm);
        return found;
    }

    // Each mode button of the home page in turn, each page given time to load.
    void visitEveryModePage()
    {
        const std::vector<std::pair<std::function<void()>, Page>> visits {
            { [this] { m_dlg.OnButtonVideo(); }, Page::Video },   { [this] { m_dlg.OnButtonExer(); }, Page::Exer },
            { [this] { m_dlg.OnButtonTest(); }, Page::Exam },     { [this] { m_dlg.OnButtonKSDG(); }, Page::Right },
            { [this] { m_dlg.OnButtonHelp(); }, Page::Right },    { [this] { m_dlg.OnButtonPlan(); }, Page::Plan },
            { [this] { m_dlg.OnButtonErrors(); }, Page::Error },  { [this] { m_dlg.OnButtonFavorite(); }, Page::Favorite },
        };
        for (const auto& [press, page] : visits) {
            press();
            auto* html = dynamic_cast<CDHtmlDialog*>(m_dlg.PageWindow(page));
            runUntil([&] { return !html || html->GetHtmlView()->isLoaded(); }, 10000);
        }
    }

    // Real time for the cleanups the program and the page engine make seconds after a question or a page;
    // the program's clock does not move. The last to come is that of a page hidden last: the page is let go
    // a while after it was hidden, and its memory handed back a while after that.
    void settle()
    {
        constexpr int kSettleMs = HtmlView::kReleaseHiddenPageAfterMs + freedmemory::kReturnAfterMs + 500;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < kSettleMs)
            m_host.pump();
    }

    // The question played through its demonstration, until the player has started it afresh for the learner.
    bool demonstrate(int index)
    {
        CExerPlayDlg& player = *m_dlg.m_pExerPlayDlg;
        m_dlg.ShowOnlyPage(&player);
        player.PlayQuestion(index);
        player.StartDemonstration();
        if (!g_pCurTM || !g_pCurTM->m_bDemo)
            return false;
        const std::uint64_t demonstrated = g_pCurTM->Serial();
        return runUntil([&] { return g_pCurTM && g_pCurTM->Serial() != demonstrated && !g_pCurTM->m_bDemo; }, 60000);
    }

    void playList(const std::vector<CTM*>& list)
    {
        m_dlg.m_pExerPlayDlg->ClearPlayList();
        for (CTM* tm : list)
            m_dlg.m_pExerPlayDlg->AddToPlayList(tm);
    }

    void endQuestion()
    {
        CExerPlayDlg::CloseCurrentQuestion(CExerPlayDlg::CloseForm::Short);
        m_host.pump();
    }

private:
    // Runs the UI thread, moving the manual clock from one due timer to the next, until `done`.
    bool runUntil(const std::function<bool()>& done, int patienceMs)
    {
        QElapsedTimer patience;
        patience.start();
        while (!done()) {
            if (patience.elapsed() > patienceMs)
                return false;
            m_host.pump();
            if (const auto due = TimerQueue::instance().nextDue())
                m_host.advance(*due > m_host.clock().now() ? *due - m_host.clock().now() : 0);
        }
        return true;
    }

    testsupport::TestHost m_host { 1024, 768 };
    testsupport::CourseFolder m_course { "pelorin-soak" };
    CStudioDlg m_dlg;
    bool m_ready { false };
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printSummary(const char* what, const std::vector<double>& curve)
{
    std::printf("%s: first %.0f MB, median %.0f MB, last %.0f MB, growth %+.1f %%\n", what, curve.front(),
                median(curve), curve.back(), 100.0 * (curve.back() - curve.front()) / curve.front());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)testsupport::kHtmlEnginePrepared;
    const int wanted = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    Soak soak;
    if (!soak.ready()) {
        std::fprintf(stderr, "the main window was not made\n");
        return 1;
    }
    std::vector<CTM*> questions = soak.playable();
    if (questions.empty()) {
        std::fprintf(stderr, "no playable question in the course\n");
        return 1;
    }
    soak.visitEveryModePage();
    soak.settle();
    const long self = long(QCoreApplication::applicationPid());
    std::printf("after the mode pages: %.0f MB\n", processTreePssMb(self));
    soak.playList(questions);
    std::vector<double> curve;
    std::vector<double> program;
    std::vector<double> helpers;
    for (int played = 0; played < wanted; ++played) {
        const int index = played % int(questions.size()) + 1;
        const bool ended = soak.demonstrate(index);
        soak.endQuestion();
        if ((played + 1) % 10 == 0)
            soak.visitEveryModePage();
        soak.settle();
        curve.push_back(processTreePssMb(self));
        program.push_back(processPssMb(self));
        helpers.push_back(curve.back() - program.back());
        std::printf("question %3d (%d)%s: %.0f MB (the program %.0f MB, recent pictures %.0f MB and keyed "
                    "button pictures %.0f MB of it; the helpers %.0f MB)\n",
                    played + 1, questions[std::size_t(index - 1)]->m_nTmID,
                    ended ? "" : " demonstration unfinished", curve.back(), program.back(),
                    double(CDBImage::RecentPicturesBytes()) / (1024.0 * 1024.0),
                    double(CButtonST::RecentKeyedBytes()) / (1024.0 * 1024.0), helpers.back());
        std::fflush(stdout);
    }
    printSummary("all processes", curve);
    printSummary("the program", program);
    printSummary("the helpers", helpers);
    return 0;
}
