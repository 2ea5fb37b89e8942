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
// The contexts that build a view's own ribbon (the masters', print preview's, the black-and-white and the
// grayscale views').
inline constexpr int kFirstViewContext = 8, kLastViewContext = 11, kBlackWhiteView = 14, kGrayscaleView = 16;
// The slide master's view with the drawing tools beside its tab (a placeholder of the master selected).
inline constexpr int kSlideMasterWithTools = 15;
// The notes master's view with the drawing tools beside its tab (an object of its page selected).
inline constexpr int kNotesMasterWithTools = 17;

bool isViewContext(int context);

// The context whose tool tabs the scene's selected slide object brings to the ribbon (a picture, a chart, a
// table, a drawn shape, word art or a text box, a SmartArt graphic or a chart or one of their shapes, a
// sound's loudspeaker, a movie), selected whole or with the caret or selected words in its text
// (selectionOf, the selection the slide's marks show); 0 for none, for a motion path (an animation's, drawn by no drawing tool), a
// comment's marker, and in a view that shows no slide's objects to select (the sorter, the outline).
int toolsContextOf(const Scene& scene);

// The tools the program brings to the front once a step put a new object on the slide and left it selected
// (a picture or clip inserted, a shape, text box or word art drawn, a table, chart or SmartArt graphic made, a
// sound or movie inserted): their context; 0 where the step did not, and for an object the slide held before
// (selecting one shows its tools beside the tab in view, the tab stays).
int insertedObjectTools(const Scene& before, const Scene& now);
// The name a source states that tools' first tab by ("drawing", "picture" …); empty for none.
std::string frontToolTab(int context);

// What a frame tells of tool tabs: the tools its selected object brings, and the context of the class's own
// ribbon where it lays one.
struct ToolsFrame {
    int selected { 0 };
    std::optional<int> laid {};
};

// The tool tabs each frame that lays no ribbon of its own shows beside the tab carried into it (0 on a frame
// whose class lays its ribbon): its selected object's, for as long as the object stays selected, so a tool
// tab comes and goes with a step that selects or lets go. Only where the next own ribbon leaves them out
// while that object is still selected does a frame leave them out too: the tab would go again by itself.
std::vector<int> toolTabsShown(const std::vector<ToolsFrame>& frames);

struct RibbonFrame {
    std::optional<RibbonTab> stated {};  // the tab the source states for a frame whose class lays no ribbon
    std::string reason {};             // the words of that statement after the tab's name
    RibbonTab left {};                 // the tab the frame leaves for the next
    RibbonTab opened {};               // the tab whose button the frame's step judges
    std::string view {};               // the view the frame shows ("normal", "master" …)
    std::optional<RibbonTab> laid {};  // the tab a class's own ribbon shows on the frame, before its step
};

// The tab the question opens on: the one its first own ribbon shows, where no frame before it states a tab
// or has a step open one, so that the frames before that ribbon already show its tab and it comes in
// without turning the ribbon by itself; none where something before it decides (the home tab then).
std::optional<RibbonTab> openingTab(const std::vector<RibbonFrame>& frames);

// One problem "frame K: …" for each frame that states a tab other than the one the frame before left,
// without a step opening it, a change of view bringing it or words saying why.
std::vector<std::string> checkRibbonContinuity(const std::vector<RibbonFrame>& frames);

}  // namespace coursegen
