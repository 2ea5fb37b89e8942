#pragma once
// The photo album of the Insert tab: its drop-down (new album, edit album) and the two lists of the album
// dialog, picture layouts and frame shapes, judged as a selection change to one entry.
#include "RibbonFrame.h"

#include "ComboBox_Ex.h"

#include <span>

namespace kit {

inline constexpr const char* kAlbumLayouts[] = {
    "适应幻灯片尺寸", "1 张图片", "2 张图片", "4 张图片", "1 张图片(带标题)", "2 张图片(带标题)", "4 张图片(带标题)",
};
inline constexpr const char* kAlbumFrameShapes[] = {
    "矩形", "圆角矩形", "简单框架，白色", "简单框架，黑色", "复杂框架，黑色", "居中矩形阴影", "柔化边缘矩形",
};

// Items of the album drop-down bk_02_04 that Insert-tab item 4 opens.
inline constexpr int kNewAlbumItem = 1009;
inline constexpr int kEditAlbumItem = 1010;

}  // namespace kit

class CAlbumQuestion : public CRibbonQuestion {
protected:
    // Frame 1: the Insert tab with the album drop-down built; its item judged.
    CMenu_PPT07Main* albumRibbonFrame(CMenu_PPT07Main*& member, int albumItem)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        return ribbonFrame(member, {.builders = {&M::BuildPanel_02_04, &M::BuildPanel_02}},
                           {{item(albumItem), next(1)}}, {item(904), item(albumItem), tabButton(1)});
    }

    // A list of the album dialog, `selected` shown; choosing entry `wanted` moves on.
    CComboBox_Ex* albumList(const CRect& rect, std::span<const char* const> entries, int selected, int wanted)
    {
        CComboBox_Ex* box = combo(rect, entries, selected);
        judgeSelChange(box, kit::next(1), kit::selectionIs(box, wanted));
        return box;
    }

    // The album dialog's confirming button (btn_create for a new album, btn_gengxin when editing) judged
    // with `confirm`, and btn_quxiao, which goes back to frame 1; the confirming button.
    CButtonST* createOrCancel(kit::Outcome confirm)
    {
        return buttonRow({{"btn_create", 623, 457, confirm}, {"btn_quxiao", 707, 457, kit::go(1, 1)}})[0];
    }
    CButtonST* updateOrCancel(kit::Outcome confirm)
    {
        return buttonRow({{"btn_gengxin", 623, 472, confirm}, {"btn_quxiao", 707, 472, kit::go(1, 1)}})[0];
    }
};
