#include "RibbonContinuity.h"

#include <algorithm>
#include <utility>

namespace coursegen {

namespace {

constexpr int kFirstToolTab = 10;

bool toldApartByContext(const RibbonTab& t)
{
    return t.tab >= kFirstToolTab || isViewContext(t.context);
}

bool showsObjectsToSelect(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty())
            return s.words.front() != "sorter" && s.words.front() != "outline" && s.words.front() != "closed";
    return true;
}

// A sound and a movie are told by what they play, a motion path brings none, nor does an object another
// program made (shown as its icon: that program edits it), nor a comment's marker (edited on the review
// tab); a shape a SmartArt graphic or a chart holds (a chart drawn piece by piece) by its graphic or chart,
// whose tools it brings; a group's frame ("handles … of=picture") by its objects; a placeholder (its words,
// or the box of one whose words stand apart) as a text box, selected whole or with its text being edited;
// every other object by its kind.
int toolsOf(const SceneStatement& s)
{
    if (s.kind == "handles" && !s.option("of").empty()) {  // a group's frame: its objects' tools
        SceneStatement member = s;
        member.kind = s.option("of");
        member.options.erase("of");
        return toolsOf(member);
    }
    if (s.kind == "handles" && !s.option("in").empty()) {  // a shape of a graphic: the graphic's tools
        SceneStatement graphic;
        graphic.kind = s.option("in");
        return toolsOf(graphic);
    }
    static const std::pair<const char*, int> kTools[] {
        {"picture", kPictureTools}, {"clipart", kPictureTools}, {"chart", kChartTools},       {"table", kTableTools},
        {"shape", kDrawingTools},   {"wordart", kDrawingTools}, {"textbox", kDrawingTools}, {"smartart", kSmartArtTools},
        {"title", kDrawingTools},   {"body", kDrawingTools},    {"box", kDrawingTools},
    };
    if (s.kind == "shape" && s.option("type") == "sound")
        return kSoundTools;
    if (s.kind == "shape" && (s.option("type") == "path" || s.option("type") == "icon" || s.option("type") == "comment"))
        return 0;
    if (s.kind == "picture" && s.option("media") == "movie")
        return kMovieTools;
    if (s.option("part") == "smartart")
        return kSmartArtTools;
    if (s.option("part") == "chart")
        return kChartTools;
    for (const auto& [kind, context] : kTools)
        if (s.kind == kind)
            return context;
    return 0;
}

}  // namespace

namespace {

// Whether the slide held the object before, by its name or in its place (a box typed into, then its words).
// The drop guide a drag is shown along marks only where the object is to be drawn: it held nothing there.
bool stoodBefore(const Scene& before, const SceneStatement& object)
{
    return std::any_of(before.slide.begin(), before.slide.end(), [&](const SceneStatement& s) {
        return s.name == object.name || (object.rect && s.rect == object.rect && s.kind != "dashed");
    });
}

}  // namespace

int insertedObjectTools(const Scene& before, const Scene& now)
{
    if (!showsObjectsToSelect(now) || currentSlideOf(before) != currentSlideOf(now))
        return 0;
    for (const Selection& selected : selectionOf(now)) {
        const SceneStatement& object = *selected.object;
        // A placeholder's box and words were on the slide's layout; a shape of a graphic was in its graphic.
        if (object.kind == "box" || object.kind == "title" || object.kind == "body" || !object.option("part").empty())
            continue;
        if (!stoodBefore(before, object))
            return toolsOf(object);
    }
    // A thing drawn of several shapes stands selected as one by its frame ("handles … of=shape").
    for (const SceneStatement& frame : now.slide) {
        if (frame.kind != "handles" || frame.option("of").empty() || stoodBefore(before, frame))
            continue;
        const bool drawnNow = std::any_of(now.slide.begin(), now.slide.end(), [&](const SceneStatement& s) {
            return s.kind == frame.option("of") && !stoodBefore(before, s);
        });
        if (drawnNow)
            return toolsOf(frame);
    }
    return 0;
}

std::string frontToolTab(int context)
{
    static const std::pair<int, const char*> kFront[] {
        {kPictureTools, "picture"}, {kDrawingTools, "drawing"}, {kChartTools, "chart"}, {kTableTools, "table"},
        {kSmartArtTools, "smartart"}, {kSoundTools, "sound"}, {kMovieTools, "movie"},
    };
    for (const auto& [tools, name] : kFront)
        if (tools == context)
            return name;
    return {};
}

bool isViewContext(int context)
{
    return (context >= kFirstViewContext && context <= kLastViewContext) || context == kBlackWhiteView ||
           context == kGrayscaleView || context == kSlideMasterWithTools || context == kNotesMasterWithTools;
}

int toolsContextOf(const Scene& scene)
{
    if (!showsObjectsToSelect(scene))
        return 0;
    if (const std::vector<Selection> selection = selectionOf(scene); !selection.empty())
        return toolsOf(*selection.front().object);
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "handles")
            if (const int context = toolsOf(s); context != 0)
                return context;
    return 0;
}

std::vector<int> toolTabsShown(const std::vector<ToolsFrame>& frames)
{
    std::vector<int> shown(frames.size(), 0);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int tools = frames[i].selected;
        if (frames[i].laid || tools == 0)
            continue;
        shown[i] = tools;
        for (std::size_t j = i + 1; j < frames.size() && frames[j].selected == tools; ++j)
            if (frames[j].laid) {
                if (*frames[j].laid != tools)
                    shown[i] = 0;
                break;
            }
    }
    return shown;
}

std::optional<RibbonTab> openingTab(const std::vector<RibbonFrame>& frames)
{
    for (const RibbonFrame& frame : frames) {
        if (frame.laid)
            return frame.laid;
        if (frame.stated || frame.opened.tab != 0)
            return std::nullopt;
    }
    return std::nullopt;
}

bool RibbonTab::operator==(const RibbonTab& other) const
{
    if (tab != other.tab)
        return false;
    return !(toldApartByContext(*this) || toldApartByContext(other)) || context == other.context;
}

std::vector<std::string> checkRibbonContinuity(const std::vector<RibbonFrame>& frames)
{
    std::vector<std::string> problems;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const RibbonFrame& frame = frames[i];
        const RibbonFrame& before = frames[i - 1];
        if (!frame.stated || frame.stated->tab == 0 || before.left.tab == 0 || *frame.stated == before.left)
            continue;
        if (*frame.stated == before.opened || !frame.reason.empty())
            continue;
        const bool aViewsOwn = isViewContext(frame.stated->context) || isViewContext(before.left.context);
        if (aViewsOwn && frame.view != before.view)
            continue;
        problems.push_back("frame " + std::to_string(i + 1) + ": the ribbon shows tab " + std::to_string(frame.stated->tab) +
                           " (context " + std::to_string(frame.stated->context) + ") where the frame before left tab " +
                           std::to_string(before.left.tab) + " (context " + std::to_string(before.left.context) +
                           "), and no step opened it: state why after the tab's name, or leave the tab as it was");
    }
    return problems;
}

}  // namespace coursegen
