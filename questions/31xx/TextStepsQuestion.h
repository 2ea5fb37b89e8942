#pragma once
// What the text and picture questions 3101 to 3148 share: the Home-tab ribbon with one drop-down built
// ahead, the text context menu whose submenus repeat that drop-down, the picture tools' screen, and the
// dialog rows of image buttons drawn over the frames.
#include "RibbonFrame.h"

#include "EditEx.h"
#include "PopupColor.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "PopupsPizhuToZiti.h"
#include "ToolButtonsCascading.h"

#include <utility>
#include <vector>

class CTextStepsQuestion : public CRibbonQuestion {
protected:
    using M = CMenu_PPT07Main;

    // The Home tab shown and selected, with `dropDown` built after its panel; `slot` judged (method 1),
    // blinking with the drop-down's opener and the tab. `context` brings the tools of the object selected.
    M* homeRibbon(M*& member, void (M::*dropDown)(), int slot, int opener, int context = 0,
                  kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        return ribbonFrame(member,
                           {.builders = {&M::BuildPanel_01, dropDown}, .context = context, .shownPanel = 0, .tab = 1,
                            .getter = getter},
                           {{item(slot), next(1)}}, {item(slot), item(opener), tabButton(0)});
    }

    // The text context menu opened by a right press in the trigger, `entry` judged (method 2); the entry
    // blinks, then the item that opens its submenu (when it is in one).
    template <class Pick>
    CPopPPTFont* textMenu(kit::Area trigger, Pick pick, int submenuOpener = -1)
    {
        using namespace kit;
        CPopPPTFont* menu = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(menu, {trigger}));
        CButtonST* entry = pick(menu);
        judgeItem(menu, entry, next(2));
        blink({entry});
        if (submenuOpener >= 0)
            blink({menu->m_pItems[submenuOpener]});
        return menu;
    }

    // Entry `entry` of the numbering drop-down bk_01_25 (method 1) or of the text menu's submenu 08, which
    // repeats it (method 2, the menu opened by a right press in the trigger); the text box whose numbers
    // change is being edited, so its drawing tools stand beside the tabs.
    void numberingEntry(M*& ribbon, CPopPPTFont*& menu, int entry, kit::Area trigger)
    {
        homeRibbon(ribbon, &M::BuildPanel_01_25, 205 + entry, 24, kit::kDrawingToolsContext);
        menu = textMenu(trigger, [entry](CPopPPTFont* m) { return m->m_pSubmenu08Items[entry - 1]; }, 7);
    }

    // The colour button btn_color of the numbering dialog, over the rectangle its openers test, and the
    // palette under it whose swatch `swatch` is accepted (method 1); how the palette opens is the step's own.
    static constexpr kit::Area kColourButton = kit::range(387, 427, 385, 408);
    std::pair<CPopPPT07Color*, CButtonST*> colourPalette(int swatch)
    {
        using namespace kit;
        CPopPPT07Color* palette = component<CPopPPT07Color>(g_pfnGetPopPPT07Color, GetterStyle::LastStored, 23, 361);
        CButtonST* button = imageButton("btn_color", 387, 385);
        judgeItem(palette, palette->m_pItems[swatch], next(1));
        blink({palette->m_pItems[swatch], button});
        return {palette, button};
    }

    // A dialog step that waits for hot spot 0 (method 1); OK and Cancel lead back to frame `back`.
    std::pair<CButtonST*, CButtonST*> hotSpotStep(int x, int y, int back)
    {
        onLeftDown(hotSpot(0, 1));
        return okCancel(x, y, kit::go(1, back), kit::go(1, back));
    }

    // Insert item 2 (a picture from a file), with Insert's panel shown.
    M* insertPicture(M*& member, kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = {&M::BuildPanel_02}, .getter = getter},
                           {{item(902), next(1)}}, {item(902), tabButton(1)});
    }
    // The insert-picture dialog's btn_insert (on to frame `to`) and btn_quxiao (back to frame 1).
    std::pair<CButtonST*, CButtonST*> insertStep(int to)
    {
        CButtonST* insert = jumpButton("btn_insert", 713, 489, to);
        blink({insert}, true);
        return {insert, jumpButton("btn_quxiao", 816, 488, 1)};
    }

    // btn_ok at (x, y) and btn_quxiao 84 pixels to its right, each with its outcome; OK blinks if asked.
    std::pair<CButtonST*, CButtonST*> okCancel(int x, int y, kit::Outcome ok, kit::Outcome cancel, bool blinkOk = false)
    {
        const std::vector<CButtonST*> row = buttonRow({{"btn_ok", x, y, ok}, {"btn_quxiao", x + 84, y, cancel}});
        if (blinkOk)
            blink({row[0]}, true);
        return {row[0], row[1]};
    }

    // A dialog's confirming button `stem` at (x, y): accepted (method 1, next frame) once every field the
    // condition reads holds its value, judged at the click and not while typing; it blinks.
    CButtonST* confirmWhen(const char* stem, int x, int y, kit::Condition ready)
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, kit::next(1), std::move(ready));
        blink({button}, true);
        return button;
    }
    // A dialog button that leads to another frame (method 1): back to an earlier step, or on.
    CButtonST* jumpButton(const char* stem, int x, int y, int frame)
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, kit::go(1, frame));
        return button;
    }
    // The clip organizer's frame where a chosen clip is acted on: the tool bar's Edit entry (method 2) or
    // the clip's menu entry (method 1), the menu shown at `at` by a right or left press on the clip's arrow
    // area or by btn_jian, each press first closing the menu already up.
    struct ClipOrganizer {
        CTbPPTJjglq* toolBar;
        CPopPPTJjglq* menu;
        CButtonST* arrow;
    };
    ClipOrganizer clipOrganizer(int editEntry, int menuEntry, kit::Area arrowArea, CPoint at, CPoint arrow)
    {
        using namespace kit;
        ClipOrganizer built {};
        built.toolBar = component<CTbPPTJjglq>(g_pfnGetTbPPTJjglq, GetterStyle::LastStored, 146, 36);
        judgeItem(built.toolBar, built.toolBar->m_pSubmenu02Items[editEntry], next(2));
        built.menu = component<CPopPPTJjglq>(g_pfnGetPopPPTJjglq, GetterStyle::LastStored, 23, 361);
        const Rule opener = fixedMenu(built.menu, {arrowArea}, at);
        onRightDown(opener);
        onLeftDown(closeOnClickOf(built.menu));
        onLeftDown(opener);
        judgeItem(built.menu, built.menu->m_pItems[menuEntry], next(1));
        built.arrow = imageButton("btn_jian", arrow.x, arrow.y);
        onClick(built.arrow, closeOnClickOf(built.menu));
        onClick(built.arrow, opener);
        blink({built.toolBar->m_pSubmenu02Items[editEntry], built.toolBar->m_pButtons[1],
               built.menu->m_pItems[menuEntry], built.arrow});
        return built;
    }

    // The clip-art pane's search: btn_search (method 1) or Enter (method 2) while the box holds the word.
    std::pair<CEditEx*, CButtonST*> clipSearch(const char* word)
    {
        using namespace kit;
        CEditEx* box = edit(CRect(835, 206, 953, 220));
        CButtonST* search = imageButton("btn_search", 965, 204);
        judge(search, next(1), textIs(box, {word}));
        blink({search}, true);
        onKey(VK_RETURN, 0, next(2), textIs(box, {word}));
        return {box, search};
    }

    // A clip found in the pane: inserted by a press on it (method 1, each press first closing its menu), or
    // through item 1 of its menu (method 2), shown at `at` by btn_jiantou with the cursor in `arrowArea`
    // (and, where asked, by a right press there).
    std::pair<CPopPPTJjglq*, CButtonST*> foundClip(kit::Area clip, CPoint arrowAt, kit::Area arrowArea, CPoint at,
                                                    bool rightPressToo = false)
    {
        using namespace kit;
        CPopPPTJjglq* menu = component<CPopPPTJjglq>(g_pfnGetPopPPTJjglq, GetterStyle::LastStored, 23, 361);
        const Rule opener = fixedMenu(menu, {arrowArea}, at);
        if (rightPressToo)
            onRightDown(opener);
        onLeftDown(closeOnClickOf(menu));
        onLeftDown(areaClick(clip, next(1)));
        judgeItem(menu, menu->m_pItems[0], next(2));
        CButtonST* arrow = imageButton("btn_jiantou", arrowAt.x, arrowAt.y);
        onClick(arrow, opener);
        blink({menu->m_pItems[0], arrow});
        return {menu, arrow};
    }

    // The selection drag of a paragraph: a press within 50 pixels of the anchor starts a tinted rectangle
    // over (0, 0, 800, 600), a release within 50 pixels of the target accepts it (method 1), wherever it
    // happens, since the band holds the mouse until then; the cross cursor shows within 200 pixels of the
    // anchor.
    void selectText(CPoint anchor, CPoint target)
    {
        using namespace kit;
        selectArea({.anchor = anchor, .anchorReach = 50, .overlayTarget = target, .end = square(target, 50),
                    .outcome = next(1)});
        onMouseMove(crossOver({square(anchor, 200)}));
    }

    // A picture-tools ribbon (context 1, the frame's windows moved before the builders, tab panel bk_10
    // shown, `tab` selected) with `slot` judged (method 1) and the blink list given.
    M* pictureTools(M*& member, std::initializer_list<void (M::*)()> builders, int tab, int slot,
                    std::initializer_list<kit::RibbonButton> blinking,
                    kit::GetterStyle getter = kit::GetterStyle::FrameSelecting)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = builders, .context = 1, .shownPanel = 76, .tab = tab, .getter = getter},
                           {{item(slot), next(1)}}, blinking);
    }

    // A drawing-tools ribbon (context 5, tab panel bk_10 of the drawing tools shown, tab 10 selected) with
    // `slot` judged (method 1) and the blink list given; each frame's own.
    M* drawingTools(M*& member, std::initializer_list<void (M::*)()> builders, int slot,
                    std::initializer_list<kit::RibbonButton> blinking)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = builders, .context = 5, .shownPanel = 161, .tab = 10,
                                    .getter = GetterStyle::FrameSelecting},
                           {{item(slot), next(1)}}, blinking);
    }

    // The word-art gallery of Insert item 12 with its entry `slot` judged (method 1).
    M* wordArtGallery(M*& member, int slot, kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = {&M::BuildPanel_02_12, &M::BuildPanel_02}, .getter = getter},
                           {{item(slot), next(1)}}, {item(912), item(slot), tabButton(1)});
    }
    // The word art's text as it is edited: its placeholder words in the word art's own look over the word art
    // (drawn without its words while they are edited), selected, so the words typed replace them.
    CEditEx* wordArtText(const CRect& rect, COLORREF ink)
    {
        CEditEx* box = typedWordsBox(rect, runtime::wordArtTyping(ink), "请在此键入您自己的内容");
        box->SetSel(0, -1);
        return box;
    }

    // The picture tools' screen: ribbon context 1 with tab panel bk_10 shown, tab 10 selected, the dialog
    // launcher item 28 judged (method 1), and the picture's context menu whose item 10 leads to the same
    // dialog (method 2).
    void pictureToolsScreen(M*& ribbon, CPopPPTTupian*& menu, kit::Area trigger, bool buildersFirst,
                            kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        ribbonFrame(ribbon, {.builders = {&M::BuildPanel_Image_10}, .context = 1, .shownPanel = 76, .tab = 10,
                             .buildersFirst = buildersFirst, .getter = getter},
                    {{item(1600), next(1)}}, {item(1600), tabButton(9)});
        menu = component<CPopPPTTupian>(g_pfnGetPopPPTTupian, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(menu, {trigger}));
        judgeItem(menu, menu->m_pItems[9], next(2));
        blink({menu->m_pItems[9]});
    }
};

namespace kit {

// A question of one Home-tab drop-down entry (method 1) on frame `itemFrame`, hot spots (method 1) on the
// frames before it and on `spotsAfter` frames after it; the entry's ribbon in `context`, the tools of the
// object the entry acts on.
struct HomeItemRecipe {
    int itemFrame;
    void (CMenu_PPT07Main::*dropDown)();
    int slot;
    int opener;
    int spotsAfter { 0 };
    int context { 0 };
};

template <const HomeItemRecipe& R>
class HomeItemQuestion : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == R.itemFrame)
            homeRibbon(m_pMenu, R.dropDown, R.slot, R.opener, R.context);
        else if (n < R.itemFrame || n <= R.itemFrame + R.spotsAfter)
            onLeftDown(hotSpot(0, 1));
    }

private:
    M* m_pMenu { nullptr };
};

}  // namespace kit
