#include "DefinedDialogs.h"

#include "DialogsOfFrames.h"
#include "DialogLook.h"
#include "HintOutlines.h"
#include "SceneDrawing.h"
#include "WindowDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace coursegen {

using dialogs::tabPlaces;

namespace {

bool nearDefined(const CPoint& a, const CPoint& b)
{
    return std::abs(a.x - b.x) <= kDefinedControlReach && std::abs(a.y - b.y) <= kDefinedControlReach;
}

CPoint middleOf(const CRect& r)
{
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

std::string laidPlaceText(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " (" + std::to_string(r.Width()) + "x" +
           std::to_string(r.Height()) + ")";
}

// Where the class's control of that kind stands in a drawn control of the statement: an edit inside its
// box's frame, any other (an edit on a slot, which has no frame) at the drawn control's corner.
CPoint classCornerIn(const SceneStatement& s, LiveControl::Kind kind)
{
    const CPoint corner = s.place().TopLeft();
    return kind == LiveControl::Kind::Edit && s.kind == "field" ? CPoint(corner.x + 2, corner.y + 2) : corner;
}

// The statement kinds a control of the class may stand on.
bool standsOn(LiveControl::Kind kind, const SceneStatement& s)
{
    using Kind = LiveControl::Kind;
    switch (kind) {
    case Kind::Edit: return (s.kind == "field" && (!s.flag("drop") || s.flag("editable"))) || s.kind == "slot";
    case Kind::Combo: return (s.kind == "field" && s.flag("drop") && !s.flag("spin")) || s.kind == "list";
    case Kind::Check: return s.kind == "check";
    case Kind::Radio: return s.kind == "radio";
    case Kind::Slider: return s.kind == "slider";
    case Kind::Scroll: return s.kind == "scroll";
    case Kind::Other: return s.kind == "list" || s.kind == "files" || s.kind == "gallery" || s.kind == "grid" || s.kind == "field";
    }
    return false;
}

std::string kindWords(LiveControl::Kind kind)
{
    static const char* const kNames[] {"edit box", "drop-down box", "box to tick", "radio button", "slider", "scroll bar", "control"};
    return kNames[int(kind)];
}

// What a button of the class reads: the source's caption of its picture, else the picture's label.
std::string buttonWords(const QuestionSource& source, const std::string& stem, const LabelTable& labels)
{
    for (const SourcePicture& picture : source.pictures)
        if (pictureStem(picture.name).second == stem && !picture.caption.empty())
            return picture.caption;
    const Label* label = labels.ofPicture(stem + "_out.jpg", source.number);
    return label ? label->text : std::string();
}

}  // namespace

namespace {

// A window of the frame drawn from a definition: a dialog, or the task pane docked beside the slide (less
// what a dialog over it covers).
struct DefinedWindow {
    CRect area;
    std::optional<CRect> under;  // a dialog over it: its controls are the dialog's
    std::string where;           // " of TITLE (content/dialogs/KEY.txt)"
    int ownTitleBar { 0 };       // a pane's title bar, whose menu and × the pane draws itself: how high
};

std::vector<DefinedWindow> definedWindowsOf(const SourceFrame& frame)
{
    std::vector<DefinedWindow> windows;
    if (!frame.dialog.empty() && frame.window)
        windows.push_back({*frame.window, std::nullopt, " of " + frame.windowTitle + " (content/dialogs/" + frame.dialog + ".txt)"});
    if (!frame.pane.empty() && frame.paneArea)
        windows.push_back({*frame.paneArea, frame.window, " of the pane (content/dialogs/" + frame.pane + ".txt)", kPaneTitleBarHeight});
    return windows;
}

}  // namespace

std::vector<std::string> checkControlsOnDefinitions(const QuestionSource& source, const std::vector<FrameSurvey>& surveys,
                                                    const LabelTable& labels)
{
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < source.frames.size() && k < surveys.size(); ++k) {
        const SourceFrame& frame = source.frames[k];
        const std::string where = "frame " + std::to_string(k + 1) + ": the class's ";
        for (const DefinedWindow& window : definedWindowsOf(frame)) {
            const auto inside = [&](const CPoint& p) { return window.area.PtInRect(p) && !(window.under && window.under->PtInRect(p)); };
            const std::string& dialog = window.where;
            std::vector<const SceneStatement*> defined;
            for (const SceneStatement& s : frame.scene)
                if (belongsToWindow(s.kind) && (s.rect || s.point) && inside(s.place().TopLeft()))
                    defined.push_back(&s);
            const FrameSurvey& survey = surveys[k];
            for (const LiveControl& control : survey.controls) {
                if (control.hollow || !inside(middleOf(control.rect)))
                    continue;
                const bool found = std::any_of(defined.begin(), defined.end(), [&](const SceneStatement* s) {
                    return standsOn(control.kind, *s) && nearDefined(classCornerIn(*s, control.kind), control.rect.TopLeft());
                });
                if (!found)
                    problems.push_back(where + kindWords(control.kind) + " at " + laidPlaceText(control.rect) + " stands on no " +
                                       kindWords(control.kind) + dialog);
            }
            for (const LaidButton& button : survey.laidButtons) {
                if (!inside(middleOf(button.rect)) || middleOf(button.rect).y < window.area.top + window.ownTitleBar)
                    continue;
                const std::string words = buttonWords(source, button.picture, labels);
                // A page's tab the class lays as a button of its own stands on that tab of the row.
                if (std::any_of(defined.begin(), defined.end(), [&](const SceneStatement* s) {
                        if (s->kind != "tabs")
                            return false;
                        const std::vector<QRect> tabs = tabPlaces(*s);
                        for (std::size_t t = 0; t < tabs.size(); ++t)
                            if (s->words[t] == words && nearDefined(CPoint(tabs[t].left(), tabs[t].top()), button.rect.TopLeft()))
                                return true;
                        return false;
                    }))
                    continue;
                // A colour button the class lays stands on the definition's colour box, which shows what it does.
                const auto at = std::find_if(defined.begin(), defined.end(), [&](const SceneStatement* s) {
                    const bool colourBox = s->kind == "field" && s->flag("swatch");
                    return (s->kind == "button" || colourBox) && nearDefined(s->place().TopLeft(), button.rect.TopLeft());
                });
                if (at != defined.end() && (*at)->kind == "field")
                    continue;
                if (at == defined.end())
                    problems.push_back(where + "button " + button.picture + " \"" + words + "\" at " + laidPlaceText(button.rect) +
                                       " stands on no button" + dialog);
                else if (!words.empty() && (*at)->words.front() != words)
                    problems.push_back(where + "button " + button.picture + " \"" + words + "\" at " + laidPlaceText(button.rect) +
                                       " stands on the button \"" + (*at)->words.front() + "\"" + dialog);
            }
        }
    }
    return problems;
}

}  // namespace coursegen
