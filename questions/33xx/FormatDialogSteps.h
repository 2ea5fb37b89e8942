#pragma once
// The steps of a format dialog opened on a shape or on WordArt: pages passed by a click on their entry in
// the dialog's list, and a colour button whose palette opens at a fixed corner.
#include "StepButtons.h"

#include "ButtonST.h"
#include "EditEx.h"

namespace kit {

struct PaletteStep {
    CPoint button;  // the colour button
    Area opens;     // where the button or a right click opens the palette
    CPoint corner;  // the palette's top-left corner
    int swatch;     // the judged swatch, 0-based
    bool swatchBlinksFirst { false };
    Condition swatchIf {};  // what else the swatch's judge asks of the dialog
};

// The font lists of the font dialog, as the dialog lists them.
inline constexpr const char* kFontNames[] { "方正舒体", "+中文正文", "仿宋_GB2312", "黑体", "华文彩云", "华文仿宋",
                                            "华文楷体", "华文隶书", "华文宋体", "华文新魏", "华文行楷", "楷体_GB2312",
                                            "隶书", "宋体", "微软雅黑", "新宋体", "幼圆" };
inline constexpr const char* kFontStyles[] { "常规", "倾斜", "加粗", "加粗 倾斜" };

}  // namespace kit

class CFormatDialogQuestion : public CStepButtonsQuestion {
protected:
    // The font dialog from tab-1 item btn_01_23 (method 1) or text-menu item btn_font_05 (method 2), the
    // menu opened by a right click in the trigger area; the ribbon of this frame alone, in the ribbon context
    // of the view the step is played in.
    void fontDialogOpeners(CMenu_PPT07Main*& ribbon, CPopPPTFont*& textMenu, kit::Area trigger, int context = 0)
    {
        ribbonFrame(ribbon,
                    {.builders = {&CMenu_PPT07Main::BuildPanel_01}, .context = context, .shownPanel = 0, .tab = 1,
                     .getter = kit::GetterStyle::FrameSelecting},
                    {{kit::item(22), kit::next(1)}}, {kit::item(22), kit::tabButton(0)});
        textMenu = component<CPopPPTFont>(g_pfnGetPopPPTFont, kit::GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(textMenu, {trigger}));
        judgeItem(textMenu, textMenu->m_pItems[4], kit::next(2));
        blink({textMenu->m_pItems[4]});
    }

    // A page passed by a click on hot spot 0; the close button goes back to frame 1.
    void pageStep(CPoint close)
    {
        judge(imageButton("btn_close", close.x, close.y), kit::go(1, 1));
        onLeftDown(hotSpot(0, 1));
    }

    // The palette page: only the swatch settles the step. A click on the colour button's place opens the
    // palette again rather than taking the colour the button shows, which is not the one asked for.
    CPopPPT07Color* paletteStep(const kit::PaletteStep& step)
    {
        auto* palette = component<CPopPPT07Color>(g_pfnGetPopPPT07Color, kit::GetterStyle::LastStored, 23, 361);
        const kit::Rule opener = fixedMenu(palette, {step.opens}, step.corner);
        onRightDown(opener);
        CButtonST* colour = imageButton("btn_color", step.button.x, step.button.y);
        onClick(colour, opener);
        CButtonST* swatch = palette->m_pItems[step.swatch];
        judgeItem(palette, swatch, kit::next(1), step.swatchIf);
        if (step.swatchBlinksFirst)
            blink({swatch});
        blink({colour}, true);
        if (!step.swatchBlinksFirst)
            blink({swatch});
        onLeftDown(closeOnClickOf(palette));
        return palette;
    }
};
