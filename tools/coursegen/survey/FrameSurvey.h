#pragma once
// What a question's class puts on each of its frames, read off the class played live before its screenshots
// are drawn: the places its judges and menu openers watch, the controls it lays over the screenshot, and
// the ribbon as the learner sees it on the frame and once the step's tab is chosen. The screenshot draws
// what the source names at those places, so words and judged places cannot drift apart.
#include "LaidControls.h"
#include "RibbonContinuity.h"
#include "WinTypes.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// A place of the frame that a judge or an opener watches, in the frame's client coordinates.
struct JudgedPlace {
    enum class Kind {
        Spot,      // a hot spot of the frame script
        Press,     // where a press, click or hover must land
        Trigger,   // where a right press opens a menu
        DragFrom,  // where a drag starts
        DragTo,    // where it must be dropped
        BandFrom,  // where a rubber band or selection starts (a point, as a small square)
        DrawFrom,  // where a shape is drawn from: a point of the slide, whatever it shows there
        BandTo,    // where it must end
        Control,   // a control the judge reads (typed into, chosen, ticked, moved)
    };
    Kind kind { Kind::Press };
    CRect rect;
    int row { 0 };  // the judge's row in the frame table (from 1); openers follow the judges
};

// An image button a judge watches that shows pictures of the store (a ribbon's or a menu's item, a gallery's
// cell, a dialog's button): the judge's row, the pictures' stem and the button's size.
struct JudgedPicture {
    int row { 0 };
    std::string picture;  // "menu_PPT07main\\btn_01_39_1105"; a question's own picture without a folder
    QSize size;
};

using dialogs::ClassLaid;
using dialogs::LiveControl;

// An image button the class lays: its pictures' stem and where it stands.
struct LaidButton {
    std::string picture;
    CRect rect;
};

// An item of a ribbon's shown body, or the band it stands on: its picture's stem ("menu_PPT07main\\btn_01_10",
// "menu_Image\\bk_10") and where it stands (frame coordinates), so that a frame can draw what the item or band
// holds over the shared picture.
struct RibbonItemShown {
    std::string picture;
    CRect rect;
};

// An edit box the class lays, holding what the step's first way types into it.
struct TypedBox {
    CRect rect;
    std::string text;
    bool password { false };  // shows a dot for each character
    bool cut { false };       // the box, in its own font, is too small to show the typed text whole
};

struct FrameSurvey {
    std::vector<JudgedPlace> places;
    std::vector<JudgedPicture> pictures;
    std::vector<CRect> dragPictures;   // where each drag takes its picture from the frame, at the picture's size
    std::vector<CRect> judgedButtons;  // the image buttons its judges watch, where they stand
    // The red outlines its hint draws: round the frame script's hot spots (the source's to place), and round
    // the other places its judges watch (the class's).
    std::vector<CRect> spotOutlines;
    std::vector<CRect> placeOutlines;
    std::vector<LiveControl> controls;
    // What the class lays on any frame of the question (ClassLaid).
    ClassLaid classLaid;
    // Image buttons and shown panels of live components, which draw themselves over the screenshot.
    std::vector<CRect> liveFaces;
    std::vector<CRect> liveButtons;  // the image buttons among them
    std::vector<LaidButton> laidButtons;  // the image buttons with pictures of their own, by stem
    // The faces and controls the class lays, grabbed with their checks as the step leaves them (ChecksLeft):
    // a child dialog's frame shows them on the dialog it opened from (its buttons, boxes, menu bar), which
    // stays beneath.
    std::vector<std::pair<CRect, QImage>> liveLooks;
    // The same faces and controls as the frame first shows them (nothing ticked by its step, no pointer over
    // them), each drawn alone, transparent where it draws nothing: laid over the frame's screenshot they are
    // what the learner sees as the frame appears.
    std::vector<std::pair<CRect, QImage>> shownLooks;
    // Where those the step changes stand (a box it ticks, the radio buttons of a group it sets, a box it types
    // into or chooses from).
    std::vector<CRect> stepChanged;
    // The edit boxes as the step leaves them: a child dialog the step opens stands over them so filled.
    std::vector<TypedBox> typedBoxes;
    bool liveRibbon { false };   // the frame lays a ribbon of its own
    bool statedRibbon { false }; // the source states the ribbon of a frame that lays none ("ribbon picture")
    CRect ribbonBand;            // where the ribbon stands (frame coordinates)
    QImage ribbonShown;          // the ribbon as the frame shows it
    QImage ribbonChosen;         // the ribbon as the step leaves it (tabTheStepLeaves), or as shown
    std::vector<RibbonItemShown> itemsShown;   // the items of the ribbon's body as shown, and as chosen
    std::vector<RibbonItemShown> itemsChosen;
    RibbonTab tabShown;          // the tab its ribbon marks as shown, and as the step leaves it
    RibbonTab tabChosen;
    RibbonTab tabOpened;         // the tab whose button the step judges: the step itself opens it
    int ribbonContext { 0 };     // the construction context of the presentation ribbon it lays or states; -1:
                                 // the spreadsheet's
    bool tabAndBodyAgree { true };  // its own ribbon's marked tab shows its own body, as shown and once chosen

    bool ownRibbon() const { return liveRibbon || statedRibbon; }
};

std::string kindName(JudgedPlace::Kind kind);

}  // namespace coursegen
