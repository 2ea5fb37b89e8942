#pragma once
// Whether the ribbon a frame draws is the one the previous frame left, as the program keeps it: the tab the
// learner last used stays in view from one frame to the next. A frame whose source states another tab than
// the one left says why: the step before opened it (its judged tab button), or the statement's words give
// the reason ("ribbon drawing|插入形状后程序显示格式选项卡"), or the view changed into or out of a view with
// a ribbon of its own (a master, print preview). A frame whose class lays its own ribbon shows the tab the
// class selects and is not checked here.
#include "Scene.h"

#include <optional>
#include <string>
#include <vector>

namespace coursegen {

// A tab of the presentation ribbon: its number in the tab row and the ribbon's construction context. The
// main tabs are the same tab whatever tool tabs stand beside them; a tool's tab (number 10 on) and a view's
// own ribbon (context 8 on) are told apart by their context too.
struct RibbonTab {
    int context { 0 };
    int tab { 0 };  // 0: no tab marked, or none known

    bool operator==(const RibbonTab& other) const;
};

// The construction contexts of the ribbon that add a tool's tabs to the main ones.
inline constexpr int kPictureTools = 1, kChartTools = 2, kTableTools = 4, kDrawingTools = 5, kSmartArtTools = 6,
                     kSoundTools = 12, kMovieTools = 13;
// The contexts that build a view's own ribbon (the masters', print preview's, the black-and-white view's).
inline constexpr int kFirstViewContext = 8, kLastViewContext = 11, kBlackWhiteView = 14;

bool isViewContext(int context);

// The context whose tool tabs the scene's selected slide object brings to the ribbon (a picture, a chart, a
// table, a drawn shape, word art or a text box, a SmartArt graphic or one of its shapes, a sound's
// loudspeaker, a movie); 0 for none, and in a view that shows no slide's objects to select (the sorter, the
// outline).
int toolsContextOf(const Scene& scene);

// The tool tabs a frame that lays no ribbon of its own shows beside the tab carried into it: its selected
// object's, as the program shows a tool's tabs while its object is selected. A class that laid its ribbon
// without them while the object was selected leaves them out until a step selects another object or lets it
// go (the frame before's selection brought the same tools; none before the first frame): the tab row does
// not change by itself.
int carriedToolsContext(int left, std::optional<int> toolsBefore, int toolsNow);

struct RibbonFrame {
    std::optional<RibbonTab> stated {};  // the tab the source states for a frame whose class lays no ribbon
    std::string reason {};             // the words of that statement after the tab's name
    RibbonTab left {};                 // the tab the frame leaves for the next
    RibbonTab opened {};               // the tab whose button the frame's step judges
    std::string view {};               // the view the frame shows ("normal", "master" …)
};

// One problem "frame K: …" for each frame that states a tab other than the one the frame before left,
// without a step opening it, a change of view bringing it or words saying why.
std::vector<std::string> checkRibbonContinuity(const std::vector<RibbonFrame>& frames);

}  // namespace coursegen
