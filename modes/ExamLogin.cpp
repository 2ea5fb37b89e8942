/*
 * Login checks the two numbers typed into the pane, switches it to the progress page and starts
 * its timer. Tick then counts that timer's messages and at the end hands the pane's paper to the
 * stage player. The two share the pane's m_nTicks, which Login resets before the timer starts.
 */
#include "ExamLogin.h"

#include "ExerciseRun.h"
#include "Gbk.h"
#include "Globals.h"
#include "HtmlDlg.h"
#include "MessageBox.h"
#include "StudioWindow.h"
#include "TestPlayDlg.h"

namespace examlogin {

namespace {

std::size_t gbkLength(const std::string& text)
{
    return gbk::fromUtf8(text).size();
}

}  // namespace

bool SeatAccepted(const std::string& seat)
{
    return gbkLength(seat) == 2;
}

bool IdentityNumberAccepted(const std::string& number)
{
    const std::size_t length = gbkLength(number);
    return length == 18 || length == 15;
}

void Login(CHtmlDlg& pane)
{
    pane.UpdateData(TRUE);
    if (!SeatAccepted(pane.m_strSeat)) {
        pane.MessageBox("座位号为两位数字", "提示", MB_ICONINFORMATION);
        return;
    }
    if (!IdentityNumberAccepted(pane.m_strSfzID)) {
        pane.MessageBox("身份证应为18位或15位数字", "提示", MB_ICONINFORMATION);
        return;
    }
    pane.Navigate("file://" + Globals::ContentPath("TestProgress.htm"));
    pane.m_nTicks = 0;
    pane.SetTimer(kTimer, kTickPeriod, nullptr);
}

void Tick(CHtmlDlg& pane, unsigned timerId)
{
    if (timerId != kTimer)
        return;
    // Ticks 1 to 9 return here and only the tenth goes on, so the exam begins once per countdown.
    if (++pane.m_nTicks != kTicksBeforeStart)
        return;
    // The countdown is over for good: a hidden pane has nothing left to count.
    pane.KillTimer(kTimer);
    CStudioWindow* main = exerciserun::MainWindow();
    if (main && main->m_pTestPlayDlg)
        main->m_pTestPlayDlg->BeginExam(pane.m_pTest);
    pane.OnOK();
}

}  // namespace examlogin
