/*
 * Walks the popup, tool bar and start menu tables and lists each picture with a size and a label.
 * AllPictures feeds a Collector, whose panel method expands the segments, adds the faces of the
 * items and then the background that holds them. Everything ends in add, which keeps the first
 * entry for a name, so the order of the calls decides which size and button flag a shared picture
 * gets.
 */
#include "Pictures.h"

#include "PopupColor.h"
#include "PopupPlay.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "PopupsPizhuToZiti.h"
#include "TbXPSMenu.h"
#include "ToolButtonsCascading.h"
#include "ToolButtonsPlain.h"
#include "WidgetTables.h"

#include <algorithm>
#include <set>

namespace widgets {

namespace {

// "popup_ppt07\btn_tuxing_05_02_in.jpg" reads "tuxing 05 02".
std::string labelOf(const std::string& name)
{
    // Without a backslash find returns npos, and adding 1 wraps to 0, so the whole name is kept.
    std::string file = name.substr(name.find('\\') + 1);
    for (const char* prefix : { "btn_", "bk_" })
        if (file.rfind(prefix, 0) == 0)
            file = file.substr(std::string(prefix).size());
    // The longer endings come first: ".jpg" also matches "x_in.jpg" and would leave "x_in".
    for (const char* suffix : { "_in.jpg", "_out.jpg", ".jpg" }) {
        const std::string s = suffix;
        if (file.size() > s.size() && file.compare(file.size() - s.size(), s.size(), s) == 0) {
            file.resize(file.size() - s.size());
            break;
        }
    }
    std::replace(file.begin(), file.end(), '_', ' ');
    return file;
}

class Collector {
public:
    void panel(const std::string& bg, int minWidth, const std::vector<Seg>& segs)
    {
        // The background reaches 2 pixels past the furthest item edges, and minWidth can only
        // widen it. An item at (2, 156) of 170 by 20 asks for 174 by 178. A panel without items
        // gets height 8.
        int w = minWidth, h = 0;
        for (const Seg& seg : segs)
            for (const ItemPlace& item : Expand(seg)) {
                w = std::max(w, item.x + item.w + 2);
                h = std::max(h, item.y + item.h + 2);
                items(item);
            }
        add({ bg, w, std::max(h, 8), labelOf(bg), Picture::Kind::Panel });
    }

    void items(const ItemPlace& item, bool button = false)
    {
        add({ item.in, item.w, item.h, labelOf(item.in), Picture::Kind::ItemIn, button });
        add({ item.out, item.w, item.h, labelOf(item.out), Picture::Kind::ItemOut, button });
    }

    void add(Picture picture)
    {
        // Entries without a name or a positive size are dropped before they are marked as seen, so
        // a later entry with a proper size can still take the name.
        if (picture.name.empty() || picture.w <= 0 || picture.h <= 0)
            return;
        std::string key = picture.name;
        // Names that differ only in case count as one picture; the spelling that came first is
        // kept.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (m_seen.insert(key).second)
            m_pictures.push_back(std::move(picture));
    }

    // Moves the list out but leaves m_seen filled, so this is the last call on a collector.
    std::vector<Picture> take() { return std::move(m_pictures); }

private:
    std::set<std::string> m_seen;
    std::vector<Picture> m_pictures;
};

std::vector<Seg> segsOf(const auto& segs)
{
    std::vector<Seg> out;
    for (const Seg& seg : segs)
        if (seg.kind != SegKind::None)
            out.push_back(seg);
    return out;
}

}  // namespace

std::vector<Picture> AllPictures()
{
    Collector collect;
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
        for (const popups::PopupPanel& panel : spec->panels)
            collect.panel(panel.bg, panel.w, segsOf(panel.segs));
    for (const tools::ToolSpec* spec : tools::AllToolSpecs()) {
        // The bar's face is its button's normal picture (the clip organizer's bar has one of its own).
        std::vector<Seg> bar { spec->barButtons };
        // The bar's buttons go in first, flagged as buttons. The panel call below offers the same
        // names again without the flag, and add ignores them.
        for (const ItemPlace& item : Expand(spec->barButtons))
            collect.items(item, true);
        if (spec->barButtons.kind == SegKind::Row)
            collect.panel(spec->barBg, 0, bar);
        for (const tools::ToolPanel& panel : spec->panels)
            collect.panel(panel.bg, panel.w, segsOf(panel.segs));
    }
    collect.items(ItemPlace { .w = 100, .h = 30, .in = "menu_smenu\\btn_start_in.jpg",
                              .out = "menu_smenu\\btn_start_out.jpg" }, true);
    collect.panel("menu_smenu\\bk_smenu.jpg", 0,
                  std::vector<Seg>(startmenu::StartEntries().begin(), startmenu::StartEntries().end()));
    for (const startmenu::Cascade& cascade : startmenu::Cascades()) {
        // A cascade without its own background takes a name made from its key: key "abc" gives
        // "menu_smenu\bk_abc.jpg".
        const std::string bg = cascade.bg ? cascade.bg : std::string("menu_smenu\\bk_") + cascade.key + ".jpg";
        collect.panel(bg, cascade.w, { cascade.entries });
    }
    // The one question that gives the effect button other faces takes them from the store too.
    collect.items(ItemPlace { .w = 60, .h = 20, .in = "gjl_ppt07\\btn_xiaoguo_ck_in.jpg",
                              .out = "gjl_ppt07\\btn_xiaoguo_ck_out.jpg" }, true);
    return collect.take();
}

}  // namespace widgets
