/*
 * Two tables tie a class name to its layout spec and to a function that builds the class on a
 * given frame. A check loops over popupClasses() or toolClasses(), calls build where it needs live
 * windows, and compares the returned view with the spec. Filling the tables creates no windows;
 * only build does, and it also changes the global getter and Live object of that class. placesOf
 * supplies the expected item places from a spec's segments.
 */
#pragma once
// Every class the questions build, with a maker that builds it on a frame the way its questions do and
// points its getter at it, so that table-wide checks can walk them all.
#include "WidgetFixture.h"

#include "PopupColor.h"
#include "PopupPlay.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "PopupsPizhuToZiti.h"
#include "ToolButtonsCascading.h"
#include "ToolButtonsPlain.h"

#include <functional>
#include <string>
#include <vector>

// The spec is pointed to, not owned. Each call of build makes a new object and returns its view.
struct PopupClass {
    std::string name;
    const popups::PopupSpec* spec;
    std::function<popups::PopupView(CBkDialog*)> build;
};

struct ToolClass {
    std::string name;
    const tools::ToolSpec* spec;
    // Kept as data beside build, which takes the position as an argument, so a check can also
    // place the bar elsewhere.
    CPoint bar;  // where its questions put the bar
    std::function<tools::ToolView(CBkDialog*, CPoint)> build;
};

// One stem yields every name by pasting: PopPPTFont gives the name "CPopPPTFont", the spec
// popups::kPopPPTFont, the class CPopPPTFont and the getter g_pfnGetPopPPTFont, so all of these
// must exist under the same stem. The getter is set only after the constructor has run, and a
// second build makes it yield the newer object. Nothing here deletes the menu.
#define WIDGETS_TEST_POPUP(Stem)                                    \
    PopupClass { "C" #Stem, &popups::k##Stem, [](CBkDialog* frame) { \
        auto* menu = new C##Stem(frame, 23, 361);                   \
        Live<C##Stem>::object = menu;                               \
        g_pfnGet##Stem = &Live<C##Stem>::get;                       \
        return menu->View();                                        \
    } }

// BarX and BarY only fill the `bar` field; the maker uses the point it is handed, so a caller
// wanting the usual place passes `bar` back in.
#define WIDGETS_TEST_TOOL(Stem, BarX, BarY)                                               \
    ToolClass { "C" #Stem, &tools::k##Stem, CPoint(BarX, BarY), [](CBkDialog* frame, CPoint at) { \
        auto* tool = new C##Stem(frame, at.x, at.y);                                  \
        Live<C##Stem>::object = tool;                                                 \
        g_pfnGet##Stem = &Live<C##Stem>::get;                                         \
        return tool->View();                                                          \
    } }

inline const std::vector<PopupClass>& popupClasses()
{
    // Made on the first call and kept for the rest of the run, so references to its entries stay
    // valid. A new popup class needs one more entry here to be covered by the table-wide checks.
    static const std::vector<PopupClass> all = {
        WIDGETS_TEST_POPUP(PopPPTZiti),       WIDGETS_TEST_POPUP(PopPPTZhuti),      WIDGETS_TEST_POPUP(PopPPTYangshi),
        WIDGETS_TEST_POPUP(PopPPTTuxing),     WIDGETS_TEST_POPUP(PopPPTTupian),     WIDGETS_TEST_POPUP(PopPPTTubiao),
        WIDGETS_TEST_POPUP(PopPPTTool1),      WIDGETS_TEST_POPUP(PopPPTTool),       WIDGETS_TEST_POPUP(PopPPTTable),
        WIDGETS_TEST_POPUP(PopPPTPizhu),      WIDGETS_TEST_POPUP(PopPPTPlay),       WIDGETS_TEST_POPUP(PopPPTJjglq),
        WIDGETS_TEST_POPUP(PopPPTHdpyj),      WIDGETS_TEST_POPUP(PopPPTHdp),        WIDGETS_TEST_POPUP(PopPPTEffect),
        WIDGETS_TEST_POPUP(PopPPTClose),      WIDGETS_TEST_POPUP(PopPPTCelltubiao), WIDGETS_TEST_POPUP(PopPPTCellshuju),
        WIDGETS_TEST_POPUP(PopPPTCellguanli), WIDGETS_TEST_POPUP(PopPPTCell),       WIDGETS_TEST_POPUP(PopPPTDagang),
        WIDGETS_TEST_POPUP(PopPPT07Color),    WIDGETS_TEST_POPUP(PopPPTFont),       WIDGETS_TEST_POPUP(PopPPTLink),
        WIDGETS_TEST_POPUP(PopPPTHdpbj),
    };
    return all;
}

inline const std::vector<ToolClass>& toolClasses()
{
    // As with the popups, an entry is what brings a class into the checks. Positions need not be
    // unique: TbPPTOpen and TbPPTInsert share (713, 489).
    static const std::vector<ToolClass> all = {
        WIDGETS_TEST_TOOL(TbPPTTool, 176, 490),    WIDGETS_TEST_TOOL(TbPPTShuxing, 22, 167),
        WIDGETS_TEST_TOOL(TbPPTOpen, 713, 489),    WIDGETS_TEST_TOOL(TbPPTMiao, 814, 440),
        WIDGETS_TEST_TOOL(TbPPTLiunan, 939, 228),  WIDGETS_TEST_TOOL(TbPPTLine, 497, 269),
        WIDGETS_TEST_TOOL(TbPPTInsert, 713, 489),  WIDGETS_TEST_TOOL(TbPPTGongshi, 137, 129),
        WIDGETS_TEST_TOOL(TbPPTFont, 193, 32),     WIDGETS_TEST_TOOL(TbPPTChexiao, 71, 4),
        WIDGETS_TEST_TOOL(TbPPTBgColorDh, 339, 223), WIDGETS_TEST_TOOL(TbPPTJjglq, 146, 36),
        WIDGETS_TEST_TOOL(TbPPTEffect, 814, 189),
    };
    return all;
}

// The items of a panel as its table places them, in creation order.
template <class Row>
std::vector<widgets::ItemPlace> placesOf(const Row& row)
{
    std::vector<widgets::ItemPlace> places;
    // Row can be any type whose `segs` holds widgets::Seg. Places are appended segment by segment
    // in the order Expand gives them, so an index runs on across segments; a row without segments
    // gives an empty list.
    for (const widgets::Seg& seg : row.segs)
        for (widgets::ItemPlace& place : widgets::Expand(seg))
            places.push_back(std::move(place));
    return places;
}
