// Question 3311: the advanced timeline from the animation list's pop-up (two ways), then the seconds
// drop-down's "放大" on two frames, each with a tool bar of its own.
#include "AnimationSteps.h"
#include "QuestionFactory.h"
#include "ToolButtonsPlain.h"

using namespace kit;

class CTM3311 : public CAnimationQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_pPopup = entryMenu(6, {openLeftTop(814, 306, 990, 334), {820, 330}, openLeftTop(987, 308, 1011, 333), {820, 330}});
            break;
        case 3:
            m_pSeconds = secondsBar();
            break;
        case 4:
            m_pSeconds2 = secondsBar();
            break;
        }
    }

private:
    CTbPPTMiao* secondsBar()
    {
        auto* bar = component<CTbPPTMiao>(g_pfnGetTbPPTMiao, GetterStyle::FrameSelecting, 814, 440);
        dropDownEntry(bar, 1, next(1));
        onLeftDown(closeOnClickOf(bar));
        return bar;
    }

    CPopPPTEffect* m_pPopup { nullptr };
    CTbPPTMiao* m_pSeconds { nullptr };
    CTbPPTMiao* m_pSeconds2 { nullptr };
};

REGISTER_QUESTION(CTM3311, 3311)
