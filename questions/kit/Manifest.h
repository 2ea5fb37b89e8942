#pragma once
// What a question asks of its content, filled while its frames are set up: per frame the methods its
// judges record, the hot-spot figures it tests, the pictures it loads, the sizes of its drag images and
// the frames its judges jump to; and per frame what satisfies each judge and what opens each menu a judged
// item sits on. The course build writes a question's sample content from it, the tests derive the roads
// through a question from it, and `scripts/describe` prints it as the question's frame table.
#include "Area.h"
#include "Conditions.h"
#include "WinTypes.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CWnd;

namespace kit {

struct FrameManifest {
    std::set<int> methods;
    std::set<int> figures;                 // hot-spot figure indexes of the frame script
    std::vector<std::string> pictures;     // question images, in the order they are asked for
    std::vector<CRect> dragPictures;       // where each drag's picture is taken from the frame, its size
    std::set<int> jumps;                   // explicit frames shown by a judge (not the next one)

    bool operator==(const FrameManifest&) const = default;
};

// The act a judge (or a menu's opener) waits for.
enum class Act {
    Unknown,       // a frame rule not yet handed to an event
    LeftDown,      // a press (and release) of the left button on the frame, or a click of `window`
    LeftUp,
    DoubleClick,
    RightDown,     // a right press on the frame, or on `window`
    RightUp,
    Clicks,        // `count` quick clicks on the frame
    Hover,         // the cursor moving over the frame
    Key,           // `key` while `modifier` is held
    Choose,        // the selection of the combo `window` changes (to want.selection)
    Type,          // the text of the edit `window` changes (to one of want.texts)
    Drag,          // an image dragged from `area` and dropped in `target`
    Draw,          // a rubber band from `from` released in `target`
    Select,        // a selection rectangle from `from` released in `target`
    Scroll,        // the scroll bar `window` moved to want.scroll or further
    Slide,         // the slider `window` released (at want.slider)
};

// What satisfies one judge, and where it leads.
struct Satisfier {
    Act act { Act::Unknown };
    const CWnd* window { nullptr };  // the judged control or component item
    int figure { -1 };               // a hot spot of the frame script
    std::optional<Area> area {};        // where the cursor must be (a press, the drag's source)
    CPoint from {};                     // the start of a drawn or selected rectangle, as demonstrated; of a
                                        // drag, where its source holds several things (0,0: its middle)
    Area press {};                      // where the press of a drawn or selected rectangle must land
    Area target {};                     // where a drag, band or selection ends
    int key { 0 };
    int modifier { 0 };
    int count { 0 };
    Want want {};
    int method { 1 };
    int jump { 0 };                  // 0: the next frame
    bool thenNext { false };
};

// How a menu panel of the frame comes up: a right press (or a click) with the cursor in one of the
// triggers, or a click of a button, and placed at the cursor or at a fixed point.
struct Opening {
    const CWnd* panel { nullptr };
    Act act { Act::Unknown };
    const CWnd* button { nullptr };  // the button whose click opens it; null: a frame event
    std::vector<Area> triggers {};      // empty: anywhere
    Want want {};                       // what must hold besides (a text typed into a box of the dialog)
};

struct Manifest {
    std::map<int, FrameManifest> frames;
    std::map<int, std::vector<Satisfier>> judges;
    std::map<int, std::vector<Opening>> openings;
    std::map<const CWnd*, std::string> names;  // what the frame table calls a judged window

    // The largest method of the frame's judges: the number of hint lines its step needs.
    int methodCount(int frame) const
    {
        const auto found = frames.find(frame);
        return found == frames.end() || found->second.methods.empty() ? 0 : *found->second.methods.rbegin();
    }
};

}  // namespace kit
