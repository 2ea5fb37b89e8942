// Question 3014: help, by title-bar button 7 or by F1, then the contents and the first entry of its list.
//
// On frame 3 a click on the frame closes the drop-down.
#include "HelpQuestion.h"
#include "QuestionFactory.h"
#include "ToolButtonsPlain.h"

using namespace kit;

class CTM3014 : public CHelpQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            helpFrame();
            break;
        case 2: {
            CButtonST* contents = imageButton("btn_mulv", 475, 32);
            blink({contents}, true);
            judge(contents, go(1, 3));
            break;
        }
        case 3:
            m_pToolBar = component<CTbPPTFont>(g_pfnGetTbPPTFont, GetterStyle::LastStored, 193, 32);
            blink({m_pToolBar->m_pItems[0], m_pToolBar->m_pButton});
            judge(m_pToolBar->m_pItems[0], next(1).closing(closeTool(m_pToolBar)));
            onLeftDown(closeOnClick({closeTool(m_pToolBar)}));
            break;
        }
    }

private:
    CTbPPTFont* m_pToolBar { nullptr };
};

REGISTER_QUESTION(CTM3014, 3014)
