#pragma once
// The short source a question's sample content is generated from (content/questions/<n>/question.txt,
// UTF-8), one statement a line, '#' starting a comment:
//
//     requirement 将选中的幻灯片删除。    the question's requirement, shown in the exercise list (one line)
//     frame 单击"下一项"按钮              a frame and the instruction its screenshot shows
//     spot 430,260,590,320 下一项         a hot spot of that frame (left, top, right, bottom) and its label,
//                                        the thing its screenshot draws there (no label: nothing drawn)
//     screen window 250,150,770,480 字体  what the screenshot shows (optional): the program window (the
//                                        default), "desktop", "show" (a slide show) or a dialog window of
//                                        that place and title over the program
//     screen sheet                       the spreadsheet window and its worksheet instead of the program's
//                                        (a "screen window" line after it lays a dialog over the sheet)
//     screen desktop                     the desktop instead of the program (a "screen window" line after it
//                                        lays a window over the desktop: a folder's window, a dialog)
//     screen same                        the previous frame's dialog window again, with what it showed (and
//                                        its hint box, unless the frame gives its own)
//     screen child 340,220,690,345 标题   a dialog the previous frame's dialog opened: the previous frame's
//                                        screen stays beneath it as the learner left it, until a frame
//                                        states another window (the same window again keeps it beneath)
//     screen dialog 240,170 paragraph    the dialog content/dialogs/paragraph.txt defines, its window's corner
//                                        there, in the state the frame's statements set (DialogDefinitions.h, DialogsOfFrames.h);
//                                        a title after the name replaces the definition's ("年度总结.pptx 属性")
//     screen child 340,220 KEY           the same, a child of the previous frame's dialog
//     text 337,261 200%                  words the screenshot shows at that point (a dialog's captions);
//                                        this and every other statement of what the screenshot shows are
//                                        described in Scene.h
//     hintbox 620,380,360,120            where the hint box opens (optional)
//     method 单击幻灯片中的"下一项"按钮    the hint line naming the next method of the frame's step
//     result title                       (the last frame only) where its result shows when the slide and the
//     result selection                   program window show no change from the first frame: the title bar
//     result none 选项只改变以后的操作     naming the file saved or opened, what is selected, or nowhere the
//                                        program shows, with the reason why in words
//     picture btn_ok_in.jpg 60 20        a picture the class asks for, drawn as a labelled placeholder
//     picture btn_all_in.jpg 75 23 全选   ... drawn with these words where this dialog's button reads other
//                                        than the stem's label (a stem some dialogs use for another button)
//     picture btn_set_in.jpg 152 23 at 868,138   ... the screen under the class's button standing there (a
//                                        strip of the ribbon the class judges as a button), lit when "in"
//
// A source holds words and the screenshots' own places only: where a button stands and what a learner does
// are the class's to tell, and the course build derives the demonstration from it (LiveDemonstration.h).
//
// The derived actions are written symbolically, in the frame's client coordinates, and expanded into the
// demonstration script with the program's origin correction:
//     click P | rclick P | dblclick P | clicks N P | hover P | drag P to P | type TEXT | key Ctrl+S | wait MS
//     select P entry K   (a list at P, its first entry selected, moved to entry K by the Down key)
// ("clicks N P": N left clicks in quick succession, as a triple click is made)
// optionally followed by "holding KEY" (the key is down for the whole action),
// where a point P is "spot I" (the centre of the frame's hot spot I), "x,y" in frame client coordinates, or a
// named button of a simulated component, placed from the components' tables (ComponentPoints.h):
// "ribbon item N", "ribbon tab K", "ribbon bar K", "popup CLASS [submenu NN] item K at P" (or
// "corner x,y"), "tool CLASS button|item K at P", "start button", "start [CASCADE] item K".
#include "FrameDialogs.h"
#include "Scene.h"
#include "WinTypes.h"

#include <functional>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// A frame's screen is this wide and high; the program's status bar runs along its foot from kStatusBarTop,
// so whatever a frame shows for the learner to read or click stays above it.
inline constexpr int kFrameScreenWidth = 1024;
inline constexpr int kFrameScreenHeight = 600;
inline constexpr int kStatusBarTop = 566;
// The ribbon's tab row ends here and its body below it (the presentation ribbon as the window opens).
inline constexpr int kRibbonTabRowBottom = 56;
inline constexpr int kRibbonBodyBottom = 163;
// Why a frame after a step that put an object on the slide shows that object's tools in front.
inline constexpr const char* kToolsBroughtForward = "插入或画出对象后程序显示其工具选项卡";

struct SourceSpot {
    CRect rect;
    std::string label;
};

struct SourceFrame {
    std::string instruction;
    std::string screen;                 // empty: the program window; "desktop", "show" or "window"
    bool sheet { false };               // the spreadsheet window under any dialog
    bool desktop { false };             // the desktop under any window
    std::optional<CRect> window;        // the dialog window of a "window" screen, and its title
    std::string windowTitle;
    std::string dialog;                 // the definition its dialog window is drawn from ("paragraph"), if any
    std::string dialogPage;             // the page of it the frame shows, if it has pages
    int dialogPageDown { 0 };           // how far that page is scrolled down, in pixels
    std::string pane;                   // the definition its docked task pane is drawn from, if any
    std::optional<CRect> paneArea;      // where that pane stands
    std::vector<SceneStatement> scene;  // what the screenshot shows (Scene.h)
    bool keepWindow { false };          // "screen same": the previous frame's window stays
    std::optional<std::size_t> under;   // a child dialog's: the frame (0-based) whose screen lies beneath
    // The defined dialog the frame opens as the program draws it live: its definition, corner and the
    // frame's own state statements (the frame script's LIVE_n lines).
    std::optional<dialogs::DialogOpening> liveDialog;
    // The docked pane the program draws live where no dialog is open over the program: its definition, corner
    // and every state statement the frames set since it was named (the frame script's PANE_n lines).
    std::optional<dialogs::DialogOpening> livePane;
    std::vector<SourceSpot> spots;
    std::vector<std::string> methods;
    std::optional<CRect> hintBox;
};

struct SourcePicture {
    std::string name;
    int width { 0 };
    int height { 0 };
    std::string caption;  // empty: the stem's label
    std::optional<CPoint> screenAt;  // the screen under the class's button whose corner stands there
};

struct QuestionSource {
    int number { 0 };
    std::string requirement;
    std::vector<SourceFrame> frames;
    std::vector<SourcePicture> pictures;
    std::string resultShown;   // "title", "selection", "none"; empty: on the slide or in the program window
    std::string resultReason;  // why nothing shows it ("none")
};

bool parseQuestionSource(const std::string& text, int number, QuestionSource& source, std::string& error);

// Each frame's scene: what the slide holds after the frames before it, and the frame's own window.
std::vector<Scene> scenesOf(const QuestionSource& source);

// What is wrong with the result the last frame (the finish frame) shows: nothing the requirement asked for
// appears on it. The slide, the program window's views, panes and title, and the screen (desktop, show,
// sheet, dialog window) are compared with the first frame's, leaving out what only marks a selection
// (handles, highlighted text, picked slides), drop guides and the ribbon's tab; a "result" statement moves
// the comparison to the title bar or the selection, or says why the program shows it nowhere. Empty when the
// result shows.
std::string resultProblem(const QuestionSource& source);

// Whether frame k (0-based, after the first) changes an object on the slide from the frame before, its
// selection left out, both frames showing the program window with no dialog over it: its picture must
// differ there, or the drawing dropped what the step did.
bool changesSlideObject(const QuestionSource& source, std::size_t k);

// One problem "frame K: …" for each frame whose state contradicts the steps before it: a step that only opened
// a dialog changed the slide under it, or a presentation just made (the program started from the desktop, a
// new document) shows more than its one slide. `scenes` are scenesOf(source).
std::vector<std::string> checkStateAcrossSteps(const QuestionSource& source, const std::vector<Scene>& scenes);

class LabelTable;
// Every text of the source with its "{stem}" references replaced by their labels.
bool applyLabels(QuestionSource& source, const LabelTable& labels, std::string& error);

// Where frame's hint box stands on the screen (its source's place or the default one, grown to hold its
// lines).
CRect hintBoxOnScreen(const SourceFrame& frame);
// The same box only as high as its lines take; at `width` where one is given.
CRect hintBoxHoldingLines(const SourceFrame& frame, int width = 0);

// The frame script (course.ini) in UTF-8: background, hot spots, hint box and hint lines per frame.
std::string frameScript(const QuestionSource& source);

// The background image name of frame k (1-based).
std::string backgroundName(int frame);

// Demonstration script lines (UTF-8) for one action on frame k (1-based), appended to `script` and paced as
// a person works: the pointer travels from the script's last point (it jumps to the first one), and a typed
// text grows a character at a time. False with a message for an action that does not parse or names a hot
// spot the frame lacks.
//
// The pointer travels across first, then up or down; `keepsWith(corner, target)` (frame coordinates), when
// given, tells whether the turning point of that travel lies on what the target belongs to (the open panel
// the target is in): when it does not and the other turning point does, the pointer goes down first, as a
// hand goes from a bar's button down into its drop-down rather than along the bar over its neighbours.
using KeepsWith = std::function<bool(CPoint corner, CPoint target)>;
bool expandAction(const QuestionSource& source, int frame, const std::string& action, std::string& script,
                  std::string& error, const KeepsWith& keepsWith = {});

}  // namespace coursegen
