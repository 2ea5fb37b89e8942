#pragma once
// The question template every question class is written on. A class derives from CQuestion, overrides
// SetupFrame with the template's prologue and a switch on the frame whose cases read like the rows of its
// frame table:
//
//     void CTM3433::SetupFrame(int n)
//     {
//         if (!BeginFrame(n))
//             return;
//         switch (n) {
//         case 2:
//             judge(imageButton("btn_ok", 672, 534), next(1));
//             judge(imageButton("btn_quxiao", 756, 534), go(1, 1));
//             break;
//         case 3:
//             onLeftDown(hotSpot(0, 1));
//             break;
//         }
//     }
//
// The prologue installs the template's hooks: the key hook and the five frame hooks (double click, right
// down, right up, left down, left up) on every frame, each a plain function that finds the question through
// g_pCurTM and runs the rules the current frame's case declared for that event. A frame without rules
// keeps the hooks, which then do nothing. Control judges sit in the controls' own slots the same way, so
// every slot holds a plain function, as the widgets expect, and a class needs no static function of its own.
//
// Components of later subsystems (ribbons, pop-up menus, tool bars) plug in through `component`, `ribbon`,
// `contextMenu` and the closers of Components.h, templates over the component class that need only the
// members every such class has (constructor, panels and ShowAt, OnCloseAll) and its one description.
#include "Area.h"
#include "Conditions.h"
#include "Described.h"
#include "Figures.h"
#include "Manifest.h"
#include "Openers.h"
#include "Outcome.h"
#include "Placement.h"
#include "ShapeWords.h"

#include "Frame.h"
#include "FrameMgr.h"
#include "InstanceGetter.h"
#include "WinTypes.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class CBkDialog;
class CButtonEx;
class CButtonST;
class CComboBox_Ex;
class CDC;
class CEditEx;
class CFrameInfo;
class CMenu_PPT07Main;
class CFont;
class CImageList;
class CScrollBarEx;
class CSliderCtrlEx;
class CTransWnd;
class CTwoDraw;

namespace kit {

// One rule of a frame event or a control slot. True when it took the event: the rules after it are
// skipped (so are they once the frame has changed).
struct Rule : std::function<bool()> {
    using std::function<bool()>::function;
    // The menu opening the rule declared (its index among the frame's openings), so that each event and
    // slot the rule is handed to is a way to open the menu; -1: none.
    int opening { -1 };
};

// The edit styles the question tables name.
enum class EditStyle : DWORD {
    Plain = 0x50010000,      // child, visible, tab stop
    Password = 0x50010020,
    Number = 0x50012000,     // digits only
    Centered = 0x50010001,
    ReadOnly = 0x50010800,
    AutoScroll = 0x50010080,  // scrolls sideways as the text grows
    MultiLine = 0x50010004,   // wraps into lines (a narrow one writes a column)
};

// One button of a dialog's row: image button `stem` at (x, y), judged with the outcome.
struct DialogButton {
    const char* stem;
    int x, y;
    Outcome outcome;
};

// Which component of a class a component's own callbacks reach through its getter.
enum class GetterStyle {
    LastStored,      // the one stored last, on every frame
    FrameSelecting,  // the one built on the frame now shown; none on other frames
};

// An image dragged from a source area and dropped on a target area (the frame's image list is made on its
// first display from a question image, white as the mask).
struct DragSpec {
    const char* image { "bk_drag.jpg" };
    CSize size;
    Area source;
    Area drop;
    Outcome outcome;
    // Where the thing taken hold of stands on the frame (its picture's top left): the drag shows it there and
    // moves it with the pointer from where the press took it. None: at the source area's corner.
    std::optional<CPoint> picture {};
    // The point of the picture the pointer holds, wherever the press took hold: a mark that shows where the
    // drop goes (text dragged shows its insertion point at the pointer), not the thing itself.
    std::optional<CPoint> hotSpot {};
    // A marker of the ruler: it moves along the ruler only, and the program's dotted guide runs from its foot
    // down to this line of the frame, where the text it sets will stand (0: neither).
    int guideTo { 0 };
    // Where the demonstration takes hold, when the source holds several things and the one asked for is
    // not at its middle (0,0: the middle). The judge still takes the press anywhere in the source.
    CPoint demonstratedFrom {};
};

// A rubber band drawn from a fixed start point; accepted when released in the end area.
struct DrawSpec {
    CPoint start;
    int startReach { 200 };  // the press must lie in the square of this half-side around the start point
    CPoint overlayTarget;    // where the overlay shows the cross cursor
    Area end;
    Shape shape { Shape::Rectangle };
    Outcome outcome;
    Condition pressIf {};    // a further condition on the press (e.g. keyHeld(VK_SHIFT)); none: any press
    // The frames after the drawing show the shape where the learner's band went, not where their pictures
    // hold it (from the start point to the overlay target); their judges stay where they are.
    bool landsWhereDrawn { false };
};

// A selection rectangle dragged from an anchor; accepted when released in the end area.
struct SelectSpec {
    CPoint anchor;
    int anchorReach { 30 };
    CPoint overlayTarget;
    Area end;
    Outcome outcome;
    CRect over { 0, 0, 800, 600 };  // what the overlay covers, frame client coordinates (kWholeFrame: all of it)
    // A press inside this area is judged first, with its own outcome, and starts no overlay.
    std::optional<Area> pressFirst {};
    Outcome pressOutcome {};
    // Where the demonstration starts the band: by default the anchor, or the corner of its reach when the
    // press area takes the anchor.
    std::optional<CPoint> start {};
};

// A selection overlay over the frame's whole client area, whatever its size.
inline constexpr CRect kWholeFrame { 0, 0, 0, 0 };

}  // namespace kit

class CQuestion : public CFrameMgr {
public:
    CQuestion();
    ~CQuestion() override;

    // The kit question now current (g_pCurTM), or null.
    static CQuestion* Current();

    // --- the template's hooks: plain functions for the frame, key and control slots -----------------------
    static int OnFrameLButtonDblClk(CBkDialog* pSender);
    static int OnFrameRButtonDown(CBkDialog* pSender);
    static int OnFrameRButtonUp(CBkDialog* pSender);
    static int OnFrameLButtonDown(CBkDialog* pSender);
    static int OnFrameLButtonUp(CBkDialog* pSender);
    static int OnFrameMouseMove(CBkDialog* pSender);
    static int OnFrameClicks(CBkDialog* pSender);
    static void OnKey(int nVirtKey, int, int);
    // A drag cut short by the window system (the capture taken away) ends as a drop elsewhere would.
    static int OnFrameCaptureLost(CBkDialog* pSender);

    // Close operation, record, advance: the effect of every judge.
    void Settle(const kit::Outcome& outcome);

    // What the frames set up so far ask of the content; SetupAllFrames fills it for every frame.
    const kit::Manifest& manifest() const { return m_manifest; }
    // Sets up every frame not set up yet, as their first displays would, without showing them.
    void SetupAllFrames();
    // The frame set up last, by a display or by SetupAllFrames; 0 before any.
    int FrameSetUpLast() const { return m_nSetupFrame; }
    // The button of a live component that brings up the hidden panel, the latest built first.
    kit::OpenBy OpenerOf(const CWnd* panel) const;
    // The current frame's judged places on the screen, as the manifest tells them.
    std::vector<CRect> JudgedPlaces() const override;
    std::vector<CRect> ForwardPlaces() const override;
    // A shape the learner drew elsewhere than the frame's picture holds it shows where they drew it.
    void FrameShown(int nFrame) override;

    // Puts a standard cursor in force on the frame now shown (the window keeps it until the next change).
    static void ShowArrow();
    static void ShowCross();

    // Getter function for component class C (what `component` stores in C's g_pfnGet pointer).
    template <class C>
    static C* ComponentGetter()
    {
        if (kit::pinnedInstance<C>)
            return kit::pinnedInstance<C>;
        CQuestion* question = Current();
        return question ? static_cast<C*>(question->FindComponent(std::type_index(typeid(C)))) : nullptr;
    }

protected:
    // --- prologue -----------------------------------------------------------------------------------------
    // False, installing nothing, unless 1 <= n <= the number of frames; otherwise sets the key hook and the
    // five frame hooks of frame n's window and makes it the window the building blocks build on.
    bool BeginFrame(int nFrame);
    CFrame* SetupWindow() const { return m_pSetupWindow; }

    // --- rules of the frame being set up, by event --------------------------------------------------------
    void onLeftDown(kit::Rule rule);
    void onLeftUp(kit::Rule rule);
    void onDoubleClick(kit::Rule rule);
    void onRightDown(kit::Rule rule);
    void onRightUp(kit::Rule rule);
    void onMouseMove(kit::Rule rule);  // also installs the frame's mouse-move hook
    // Rules in a slot of a window of the frame (image button, panel): the slot gets the kit's function for
    // that slot, and the rules run in order until one takes the event.
    template <auto Slot, class Window>
    void onSlot(Window* window, kit::Rule rule, kit::Act act = kit::Act::LeftDown)
    {
        if (!window)
            return;
        AssignPending(act, window, rule.opening);
        window->*Slot = &CQuestion::OnSlot<Slot>;
        AddSlotRule(static_cast<CWnd*>(window), &CQuestion::OnSlot<Slot>, std::move(rule));
    }
    void onClick(CButtonST* button, kit::Rule rule);
    void onRightButton(CButtonST* button, kit::Rule rule);  // right button down, and again up
    void onPanelLeftDown(CBkDialog* panel, kit::Rule rule);
    void onPanelRightDown(CBkDialog* panel, kit::Rule rule);
    // A key judge: on this frame, key vk while `modifier` is held (0: no test; a plain key such as Delete
    // names itself), with an optional further condition.
    void onKey(int vk, int modifier, kit::Outcome outcome, kit::Condition also = {});
    // The frame counts quick clicks instead of passing single clicks on; `clicks` within `withinMs` settle.
    void multiClick(int clicks, int withinMs, kit::Outcome outcome);
    // Single clicks reach the left-down rules only after the double-click time; a double click goes to the
    // double-click rules alone.
    void doubleClickMode();

    // --- frame rules --------------------------------------------------------------------------------------
    // Hot spot: the cursor inside rectangle figure f of the current frame records m and moves `advance` on.
    kit::Rule hotSpot(int figure, int method, int advance = 1);
    // A placeholder's dashed border drawn as four strips, hot spots 0 to 3: a click on any of its edges
    // selects the whole box, recording m.
    void onPlaceholderBorder(int method);
    // Closes the components without recording; never takes the event, so a rule after it may still judge.
    kit::Rule closeOnClick(std::initializer_list<kit::Closer> closers);
    kit::Rule areaClick(kit::Area area, kit::Outcome outcome, kit::Condition also = {});
    // Any condition, then the outcome.
    kit::Rule accept(kit::Condition condition, kit::Outcome outcome);
    // The right press a rule takes goes on to the frame it shows, as one press of the program both selects
    // an object and opens its shortcut menu: that frame's right-press rules see it too.
    kit::Rule rightPressCarriedOn(kit::Rule rule);
    // The cross cursor while the cursor is inside one of the areas, the arrow elsewhere, switched only on
    // entering and leaving (a flag of its own, clear at first, unless the caller shares one it clears too).
    kit::Rule crossOver(std::vector<kit::Area> areas, std::shared_ptr<int> crossShown = std::make_shared<int>(0));

    // Context menu at the cursor: when the cursor lies in one of the trigger areas (or there are none), the
    // pop-up's main panel is placed on the stage the frame shows (Placement.h) and shown with ShowAt.
    template <class Popup>
    kit::Rule contextMenu(Popup* popup, std::vector<kit::Area> triggers)
    {
        const int opening = popup ? NoteOpening(popup->m_pPanel, triggers) : -1;
        kit::Rule rule = [popup, triggers = std::move(triggers)] {
            if (!popup || !CursorInAny(triggers))
                return false;
            CRect panel;
            popup->m_pPanel->GetWindowRect(&panel);
            kit::Placement shown = kit::kStagePlacement;
            if (g_pCurFrame) {
                shown.right = g_pCurFrame->VisibleClientRight();
                shown.foot = g_pCurFrame->VisibleClientBottom();
            }
            CPoint at = kit::placeMenu(kit::cursorInFrame(), CSize(panel.Width(), panel.Height()), shown);
            popup->ShowAt(at.x, at.y);
            return true;
        };
        rule.opening = opening;
        return rule;
    }
    // A pop-up shown at a fixed point of the frame when the cursor lies in one of the trigger areas (and the
    // further condition holds, when there is one).
    template <class Popup>
    kit::Rule fixedMenu(Popup* popup, std::vector<kit::Area> triggers, CPoint at, kit::Condition also = {})
    {
        const int opening = popup ? NoteOpening(popup->m_pPanel, triggers, also.want) : -1;
        kit::Rule rule = [popup, triggers = std::move(triggers), at, also = std::move(also)] {
            if (!popup || !CursorInAny(triggers) || (also && !also()))
                return false;
            popup->ShowAt(at.x, at.y);
            return true;
        };
        rule.opening = opening;
        return rule;
    }

    // --- control judges (the control's slot gets the kit's function; the rule is kept here) -------------
    void judge(CButtonST* button, kit::Outcome outcome, kit::Condition also = {});
    void judge(CButtonEx* button, kit::Outcome outcome, kit::Condition also = {});
    void judgeChange(CEditEx* edit, kit::Outcome outcome, kit::Condition also = {});
    void judgeEnter(CEditEx* edit, kit::Outcome outcome, kit::Condition also = {});
    void judgeSelChange(CComboBox_Ex* combo, kit::Outcome outcome, kit::Condition also = {});
    void judgeScroll(CScrollBarEx* bar, kit::Outcome outcome, kit::Condition also = {});
    void judgeRelease(CSliderCtrlEx* slider, kit::Outcome outcome, kit::Condition also = {});
    // What a dialog does beside the judges when the button is clicked on its frame (a box showing the value
    // the chosen radio button stands for): `act` runs, and the click goes on to whatever else it reaches.
    void whenClicked(CButtonEx* button, std::function<void()> act);

    // The standard judge of a component's item: the item's click settles the outcome after closing what
    // that component (this instance of its class) has open.
    template <kit::Component C>
    void judgeItem(C* owner, CButtonST* item, kit::Outcome outcome, kit::Condition also = {})
    {
        if constexpr (requires { std::size(owner->m_pItems); }) {
            for (std::size_t k = 0; owner && k < std::size(owner->m_pItems); ++k)
                if (owner->m_pItems[k] == item && item)
                    nameWindow(item, (requires { C::OpenCallbacks(); } ? "ribbon item " + std::to_string(k)
                                                                       : "menu item " + std::to_string(k + 1)));
        }
        judge(item, outcome.closing(kit::closerOf(owner)), std::move(also));
    }
    // What the frame table calls the window.
    void nameWindow(const CWnd* window, std::string name)
    {
        if (window)
            m_manifest.names[window] = std::move(name);
    }
    // Close on click for the named components (each instance by itself), leaving the frame's others open.
    template <kit::Component... C>
    kit::Rule closeOnClickOf(C*... owners)
    {
        return closeOnClick({kit::closerOf(owners)...});
    }

    // --- controls on the frame being set up -------------------------------------------------------------
    static constexpr DWORD kButtonStyle = 0x54000000;    // child, visible, clip siblings
    static constexpr DWORD kEditStyle = 0x50010000;      // child, visible, tab stop
    static constexpr DWORD kPasswordStyle = 0x50010020;
    static constexpr DWORD kComboStyle = 0x50210002;     // drop-down with edit, vertical scroll bar
    static constexpr DWORD kCheckBoxStyle = 0x50000003;
    static constexpr DWORD kRibbonCheckBoxStyle = 0x50008003;  // flat: drawn as the ribbon's own squares
    static constexpr DWORD kRadioFirstStyle = 0x50020009;
    static constexpr DWORD kRadioStyle = 0x50000009;
    static constexpr DWORD kScrollBarStyle = 0x50000003;
    static constexpr DWORD kSliderStyle = 0x50000000;

    // Image button `stem` at (x, y): images stem + "_in.jpg" (hover) and stem + "_out.jpg", sized to them.
    CButtonST* imageButton(const std::string& stem, int x, int y);
    // The button shows the question's pictures stem + "_in.jpg" and stem + "_out.jpg" and goes by their stem.
    void givePictures(CButtonST* button, const std::string& stem);
    CEditEx* edit(const CRect& rect, const char* text = nullptr, DWORD style = kEditStyle, UINT id = 1);
    CEditEx* edit(const CRect& rect, const char* text, kit::EditStyle style, UINT id = 1)
    {
        return edit(rect, text, DWORD(style), id);
    }
    // A box laid on a shape's face for the words the learner types into the shape: no back of its own (the
    // face and its marks show through), the words as the shape shows the words it holds (runtime/ShapeWords.h),
    // one line centred in the box, the caret in it from the start as it is once the shape's text is edited.
    CEditEx* shapeWordsBox(const CRect& rect);
    // The same box for a placeholder, a text box, a table cell, a comment or a chart's title typed into, the words
    // in that object's look; `text`, if any, is what the box holds before the learner types (a look with a back
    // of its own covers the same words the course's picture draws beneath it, see the scene's "typed").
    CEditEx* typedWordsBox(const CRect& rect, const runtime::TypedWordsLook& look, const char* text = nullptr);
    // The control gets a font of its own, `height` pixels of the shared face (weight 300, pitch and family
    // 0x20); the question owns the font and frees it with itself.
    void ownFont(CWnd* control, int height);
    // A dialog's row of image buttons, each judged with its outcome; the buttons in the row's order.
    std::vector<CButtonST*> buttonRow(std::initializer_list<kit::DialogButton> buttons);
    // A question image the class uses itself (listed in the manifest).
    QImage picture(const std::string& name);
    CComboBox_Ex* combo(const CRect& rect, std::initializer_list<const char*> items, int selection,
                        DWORD style = kComboStyle, UINT id = 1005);
    CComboBox_Ex* combo(const CRect& rect, std::span<const char* const> items, int selection,
                        DWORD style = kComboStyle, UINT id = 1005);
    CButtonEx* checkBox(const CRect& rect, int checked = 0, const char* caption = "复选框");
    // A box laid over one of the ribbon's check boxes, inside its square: it shows the ribbon's square, so the
    // box the step judges looks like its neighbours on the band.
    CButtonEx* ribbonCheckBox(const CRect& rect, int checked = 0);
    CButtonEx* radio(const CRect& rect, bool startsGroup, int checked = 0, const char* caption = "单选按钮");
    CScrollBarEx* scrollBar(const CRect& rect, int maximum, int position, DWORD style = kScrollBarStyle,
                            UINT id = 1004);
    CSliderCtrlEx* slider(const CRect& rect, int minimum, int maximum, int position, UINT id = 1002);
    // Highlighted with the frame's hint blink; one template also lists them as the panel's children.
    void blink(std::initializer_list<CButtonST*> buttons, bool alsoChildren = false);

    // --- gestures -----------------------------------------------------------------------------------------
    void dragImage(const kit::DragSpec& spec);
    void drawShape(const kit::DrawSpec& spec);
    void selectArea(const kit::SelectSpec& spec);

    // --- components of later subsystems ------------------------------------------------------------------
    // Constructs C on the frame being set up with (frame window, args...), stores the getter in C's getter
    // pointer and returns it. C adds itself to the question's owned objects, as every component does.
    // The getter is C's getter object or plain getter pointer.
    template <class C, class Getter, class... Args>
    C* component(Getter& getter, kit::GetterStyle style, Args&&... args)
    {
        C* built = Built<C>(style, std::forward<Args>(args)...);
        getter = &ComponentGetter<C>;
        return built;
    }
    // A ribbon in the template's order: constructed with (frame, 0, 0, context), getter stored, the frame's
    // attached windows moved, the builders run, one tab panel shown (-1: none) and the tab selected (the
    // panel's own tab marked when that left the tab row without one).
    template <class Ribbon, class Getter>
    Ribbon* ribbon(Getter& getter, int context, std::initializer_list<void (Ribbon::*)()> builders,
                   int shownPanel, int tab, kit::GetterStyle style = kit::GetterStyle::LastStored)
    {
        Ribbon* built = component<Ribbon>(getter, style, 0, 0, context);
        MoveSetupWindowAttached();
        for (auto builder : builders)
            (built->*builder)();
        if (shownPanel >= 0 && built->m_pPanels[shownPanel])
            built->m_pPanels[shownPanel]->ShowWindow(SW_SHOW);
        built->SelectTab(tab);
        built->MarkTabOfShownPanel(shownPanel);
        return built;
    }

    // State of an image drag (the drag of one frame at a time).
    int m_bDragging { 0 };

private:
    enum Event { LeftDown, LeftUp, DoubleClick, RightDown, RightUp, MouseMove, Clicks, kEventCount };
    enum ControlSlot { Click, Change, Enter, SelChange, Scroll, Release, Done };
    using RuleList = std::vector<std::shared_ptr<kit::Rule>>;
    struct KeyJudge {
        int vk { 0 };
        int modifier { 0 };
        kit::Outcome outcome;
        kit::Condition also;
    };
    struct Registered {
        std::type_index type;
        void* object;
        int frame;
        kit::GetterStyle style;
        kit::Closer close;  // empty for a class without a description
        std::function<kit::OpenBy(const CWnd*)> opener;
    };

    template <class C, class... Args>
    C* Built(kit::GetterStyle style, Args&&... args)
    {
        C* built = new C(SetupWindow(), std::forward<Args>(args)...);
        kit::Closer closer;
        if constexpr (kit::Component<C>)
            closer = kit::closerOf(built);
        RegisterComponent({std::type_index(typeid(C)), built, m_nSetupFrame, style, std::move(closer),
                           [built](const CWnd* panel) { return kit::openerIn(built, panel); }});
        return built;
    }

    static int Dispatch(Event event);
    // The ribbon the frame's picture shows where the class lays none (CQuestionPictureHead.cpp): a click on
    // another of its tabs lays it live and turns it; false where the click is on no such tab.
    bool TurnPictureHead();
    CMenu_PPT07Main* LayPictureHead(const CFrameInfo& info);
    // A press on the picture's own tab, or on a button of the live head over a place the frame's judges
    // watch: the live ribbon goes, and the press goes to the judges.
    static int OnPictureHeadPress(CButtonST* pSender);
    template <Event Press>
    static int OnPictureHeadBarPress(CBkDialog* pSender);
    template <ControlSlot Slot>
    static int OnControl(CWnd* pSender);
    using SlotFunction = int (*)(CWnd*);
    template <auto Slot>
    static int OnSlot(CWnd* pSender)
    {
        return RunSlotRules(pSender, &CQuestion::OnSlot<Slot>);
    }
    static int RunSlotRules(CWnd* pSender, SlotFunction slot);
    void AddSlotRule(CWnd* window, SlotFunction slot, kit::Rule rule);
    kit::FrameManifest& SetupManifest() { return m_manifest.frames[m_nSetupFrame]; }
    // What the judge being declared waits for, into the manifest with its outcome.
    void NoteOutcome(const kit::Outcome& outcome, kit::Satisfier satisfier);
    // A menu panel the frame's rule being declared opens.
    int NoteOpening(const CWnd* panel, std::vector<kit::Area> triggers, kit::Want want = {});
    // Frame rules are made before they are handed to an event or a slot: the judges and openings they
    // declared learn then what they wait for.
    void AssignPending(kit::Act act, const CWnd* window, int opening = -1);
    // Hands the control's slot `hook` the kit's function for Slot and keeps the judged rule for it.
    template <ControlSlot Slot, class Control, class Hook>
    void JudgeControl(Control* control, Hook hook, kit::Outcome outcome, kit::Condition also);
    static void DrawRubberBand(CDC* pDC);
    static bool CursorInAny(const std::vector<kit::Area>& areas);

    void AddRule(Event event, kit::Rule rule);
    void SetControlRule(const void* control, ControlSlot slot, kit::Rule rule);
    // The rule that settles the outcome once the condition holds, declared nowhere.
    kit::Rule Accepting(kit::Condition condition, kit::Outcome outcome);
    void RegisterComponent(Registered component);
    // Destroys a window the question built and forgets it (out of the window list and the control rules).
    void DiscardWindow(CWnd* window);
    // Closes every described component built on the current frame (a key judge's first act).
    void CloseFrameComponents();
    void* FindComponent(std::type_index type) const;
    void MoveSetupWindowAttached();

    int m_nSetupFrame { 0 };
    CFrame* m_pSetupWindow { nullptr };
    std::map<int, std::array<RuleList, kEventCount>> m_frameRules;
    std::map<int, std::vector<KeyJudge>> m_keyJudges;
    std::map<std::pair<const void*, int>, std::shared_ptr<kit::Rule>> m_controlRules;
    std::vector<Registered> m_components;
    std::map<std::pair<const void*, SlotFunction>, RuleList> m_slotRules;
    kit::Manifest m_manifest;
    std::unique_ptr<CImageList> m_pDragImage;
    CTwoDraw* m_pDrawing { nullptr };  // the rubber band being drawn; it deletes itself when done
    CTransWnd* m_pSelection { nullptr };  // the selection overlay of the last accepted press, hidden once done
    // Destroys the last selection overlay, taking it off the question's window list.
    void DiscardSelection();
    // Takes the keyboard from a control of a hidden frame, giving it to the frame shown.
    void ReleaseHiddenFocus();
    kit::Shape m_drawShape { kit::Shape::Rectangle };
    // A shape the learner drew somewhere else than the frames' pictures hold it: on the frame it was drawn on,
    // from where the pictures hold it to where the band went.
    struct DrawnPlace {
        int frame { 0 };
        CRect pictured;
        CRect drawn;
    };
    std::optional<DrawnPlace> m_drawnPlace;
};
