/*
 * Captions a bar and checks each step against items counted from 1: at item 40 of 40, a step on
 * shows the message and `go` is not called.
 */
#include "QuestionBar.h"

#include "MessageBox.h"

#include <cstdio>

namespace questionbar {

void ShowItemCaption(CWnd& bar, int n)
{
    char caption[32];
    std::snprintf(caption, sizeof caption, "第%d题", n);
    bar.SetWindowText(caption);
}

void StepItem(CWnd& bar, int current, int count, int step, const std::function<void(int)>& go)
{
    const int target = current + step;
    if (target >= 1 && target <= count)
        go(target);
    else if (step > 0)
        bar.MessageBox("已经到最后一题", "不能再向下一题", MB_ICONSTOP);
    else
        bar.MessageBox("已经到第1题", "不能再向上一题", MB_ICONSTOP);
}

}  // namespace questionbar
