#pragma once
// The pieces of the simulated open and save dialogs that several questions lay over their screenshots: the
// save-type list, the file-name edit with its save button, the cancel button that goes back to frame 1 and
// the open tool button with the judged entry of its drop-down.
#include "RibbonFrame.h"

#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "ToolButtonsPlain.h"

namespace kit {

// The save-type list's entries by index (the sixth ends without its closing parenthesis, as on screen).
enum SaveType {
    kPptx, kPptm, kPpt, kPotx, kPotm, kPot, kPpsx, kPpsm, kPps, kXml, kMht, kHtm, kAllPages,
};

}  // namespace kit

class CSaveOpenQuestion : public CRibbonQuestion {
protected:
    // The list with its 13 entries, entry 0 selected; choosing `expected` settles at once.
    CComboBox_Ex* saveTypeList(const CRect& rect, kit::SaveType expected, kit::Outcome outcome)
    {
        CComboBox_Ex* list = combo(rect,
                                   {"PowerPoint 演示文稿(*.pptx)", "启用宏的 PowerPoint 演示文稿(*.pptm)",
                                    "PowerPoint 97-2003 演示文稿(*.ppt)", "PowerPoint 模板 (*.potx)",
                                    "PowerPoint 启用宏的模板(*.potm)", "PowerPoint 97-2003 模板(*.pot",
                                    "PowerPoint 放映 (*.ppsx)", "启用宏的 PowerPoint 放映(*.ppsm)",
                                    "PowerPoint 97-2003 放映(*.pps)", "PowerPoint XML 演示文稿 (*.xml)",
                                    "单个文件网页 (*.mht; *.mhtml)", "网页(*.htm; *.html)",
                                    "所有网页 (*.htm; *.html; *.mht; *.mhtml)"},
                                   0, kComboStyle, 1005);
        judgeSelChange(list, std::move(outcome), kit::selectionIs(list, expected));
        return list;
    }

    // The file-name edit with its preset text, and btn_save at (745, 494) accepting exactly `expected`.
    CEditEx* fileNameEdit(const char* preset, const char* expected, kit::Outcome outcome)
    {
        CEditEx* name = edit(CRect(345, 435, 799, 448), preset, kit::EditStyle::Plain);
        CButtonST* save = imageButton("btn_save", 745, 494);
        save->SetTipText("", TRUE);
        blink({save}, true);
        judge(save, std::move(outcome), kit::textIs(name, {expected}));
        return name;
    }

    // A cancel button: records method 1 and goes back to frame 1.
    CButtonST* cancelButton(int x, int y, const char* stem = "btn_quxiao")
    {
        CButtonST* cancel = imageButton(stem, x, y);
        judge(cancel, kit::go(1, 1));
        return cancel;
    }

    // The open tool button at (713, 489), item k of its drop-down judged (method 1, next frame), that item
    // and the bar button blinking, a click on the frame closing the drop-down.
    CTbPPTOpen* openToolButton(int judgedItem)
    {
        auto* tool = component<CTbPPTOpen>(g_pfnGetTbPPTOpen, kit::GetterStyle::LastStored, 713, 489);
        CButtonST* entry = tool->m_pItems[judgedItem - 1];
        judge(entry, kit::next(1).closing(kit::closeTool(tool)));
        blink({entry, tool->m_pButton});
        onLeftDown(closeOnClick({kit::closeTool(tool)}));
        return tool;
    }
};
