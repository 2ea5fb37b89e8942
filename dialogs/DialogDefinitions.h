#pragma once
// Each dialog of the program defined once, whole, as the program lays it out: every page, group, control
// with its caption and access key, spin arrows, list icons, previews and buttons, in the dialog's own
// coordinates (content/dialogs/<name>.txt, UTF-8, one statement a line, '#' starting a comment):
//
//     dialog 段落                         the words of its title bar
//     size 550,265                       its window's size, title bar and frame included
//     like filedialog                    (optional) it starts as that definition does: a family drawn one
//                                        way, this one changing its title, words and controls
//     variant WHY                        (with "like") the same dialog laid out otherwise, where the places a
//                                        question's class judges cannot stand on the definition it is like:
//                                        why, naming the questions
//     page 缩进和间距(I) 8,52,542,226     a page (a tab, a category of its list) and where it stands: the
//                                        statements after it stand on that page alone
//     page 高级 146,31,808,519 tall=1108  a page longer than its room: its statements stand on it down to
//                                        its top plus "tall", unscrolled; a scroll bar along its right edge
//     common                             the statements after it stand on every page (the buttons at its foot)
//     opens 文本填充                      the page it opens on, named before (its first page unless given):
//                                        a family's member opening on a page of its own
//     text 16,78 对齐方式(G)：             any window statement of the scene grammar (Scene.h), placed in the
//     field#对齐方式 113,68,200,86 左对齐 drop   dialog's coordinates (0,0 the window's top left corner)
//
//     slot#分母 194,174,244,200 hidden   a place of an equation still to be typed: no frame, a dashed box
//                                        while empty; a class's box for typing stands on its corner as on a
//                                        field's inside
//
// A task pane docked in the program window is defined the same way, in the pane's coordinates:
//     pane 自定义动画                     (in place of "dialog") the pane's title; its title bar, 24 high,
//                                        with the ▼ of its menu and its ×, is the pane's own
//     rows#效果 2,146,204,296 row=23      its list, whose rows the questions give (Scene.h)
// A frame names it among its scene statements, "pane 810,160 customanimation", and sets its state as a
// dialog's (below); the pane stays on every frame after it that shows the program window, in the state the
// frames so far set, until a frame names another. A frame that writes a defined pane's controls itself, or
// the pane as "pane L,T,R,B TITLE", is refused.
//
// A statement is named by its "#NAME", else by its first words ("check 16,120 区分大小写(C)" is
// "区分大小写(C)"): a question sets its state by that name. In a definition a statement may also say
//     needs=NAME       it is greyed while the box to tick NAME is clear (页眉和页脚's 固定 under 日期和时间)
//     hidden           it shows only where a question says "shown" (a list a box drops down)
//     shownwith=NAME   it shows only while the box to tick or the choice NAME is ticked (a picture fill's
//                      settings under 图片或纹理填充)
//     pages            (tabs, a list) its selected tab or entry is the page shown
//     partsfrom=PART:NAME,…   (a page's preview) it shows each PART whose box to tick NAME is ticked
//     choice=NAME      (a radio button) the choice it belongs to: a question choosing one lets go of the
//                      others of its choice on its page (without: the page's radio buttons without one)
// A drop-down box ("drop") names the entries of its list as the program's list gives them, "A|B|C", and
// "sel=K" the one it holds (the first unless given; 0: none yet, as a box of pictures shows none chosen). A
// box whose list holds only what was typed into it before (a file's name) says "history" and may give the
// word it holds alone; a box greyed for good (ink=grey, nothing it needs) never drops, so it needs no list either.
// Any other drop-down that lists the word it holds alone, or holds a word its list lacks, is refused.
// A menu's entry that gives its amount in brackets ("较大(150%)") puts the amount in the box ("150%").
// A box of pictures says the kind of tile it drops ("tiles=texture", "bevel", "material", "lighting",
// "rotation"): its list drops as a gallery of their pictures (EffectTiles.h).
// A box whose list depends on what another control shows (自定义动画's 效果属性, by the effect 修改 names) gives
// each such list after it, the control's words without blanks:
//     entries 效果属性 修改=修改：飞入 自底部|自左侧|自右侧|自顶部
// its list while 修改 reads "修改：飞入"; where none of them fits, its own.
//
// A question names the dialog, where it stands and its state, never its controls (QuestionSource.h):
//     screen dialog 240,170 paragraph
//     page 缩进和间距(I)                  the page it shows (its first by default)
//     page 高级 down=310                  a page scrolled: its statements shifted up so far, those that then
//                                        stand outside its room not shown, the bar's thumb as far down
//     field#段前 7.68磅                   a control's words; its options replace the definition's
//     check#区分大小写(C) on              ticked ("off": cleared), "ink=grey": it cannot be used now; a radio
//                                        button chosen so lets go of the others of its choice
//     list#files a.ppt|b.ppt sel=2       a list's entries and the one selected
//     list#下拉 shown                     a hidden thing shown ("hidden": a defined one taken away)
// "screen same" keeps the dialog in the state the frame before left, the frame's statements changing it.
#include "SceneStatement.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dialogs {

// A docked task pane's title bar, with its menu's ▼ and its ×, which the pane draws itself.
inline constexpr int kPaneTitleBarHeight = 24;

struct DialogPage {
    std::string name;
    CRect area;     // in the dialog's coordinates
    int tall { 0 };  // a page scrolled in its area: how tall its statements stand, unscrolled

    // How far it scrolls down at most.
    int scrollRoom() const { return std::max(0, tall - area.Height()); }
};

struct DefinedStatement {
    SceneStatement statement;  // in the dialog's coordinates
    std::string name;          // what a question calls it
    int page { -1 };           // the index of its page; -1: every page
    std::vector<std::string> entries;  // a drop-down box's list; the statement's words, the entry it holds
    // Its lists while another control shows certain words ("entries NAME CONTROL=WORDS A|B|C").
    struct EntriesWhen {
        std::string control;
        std::string words;
        std::vector<std::string> entries;
    };
    std::vector<EntriesWhen> entriesWhen;
};

struct DialogDefinition {
    std::string key;    // its file's stem
    std::string title;
    std::string base;     // the definition it is like, if any
    std::string variant;  // why it is a variant of that one, if it is
    bool pane { false };  // a task pane docked in the program window, not a dialog window
    CSize size;
    std::vector<DialogPage> pages;
    int opening { 0 };  // the index of the page it opens on
    std::vector<DefinedStatement> statements;

    const DefinedStatement* find(const std::string& name) const;
    int pageIndex(const std::string& name) const;
};

class DialogBook {
public:
    // Every *.txt of the folder, its stem the dialog's name; false with the file and line of a fault.
    bool load(const std::filesystem::path& folder, std::string& error);
    // One definition read from its text; a "like" names a definition added before it.
    bool add(const std::string& key, const std::string& text, std::string& error);
    // Definitions by their names, each read after the one it is like; `where` names their folder in a message.
    bool addAll(std::map<std::string, std::string> texts, const std::string& where, std::string& error);

    const DialogDefinition* find(const std::string& key) const;
    // The definitions whose title bar reads `title`.
    std::vector<const DialogDefinition*> withTitle(const std::string& title) const;
    const std::map<std::string, DialogDefinition>& all() const { return m_definitions; }

private:
    std::map<std::string, DialogDefinition> m_definitions;
};

// What a question calls a statement of a definition: its "#NAME", else its first words.
std::string definedName(const SceneStatement& statement);

// A dialog as a frame shows it: its definition's statements in the state the frame sets, where it stands.
struct DialogState {
    const DialogDefinition* definition { nullptr };
    CPoint corner;
    std::string title;
    int page { -1 };
    std::vector<DefinedStatement> statements;
    std::map<int, int> down;  // how far each page scrolled is, by its index

    // How far the page shown is scrolled.
    int downOfPage() const;
};

// The definition as it opens, its corner at `corner`.
DialogState freshState(const DialogDefinition& definition, CPoint corner, const std::string& title);
// Sets the state statements ("page P", "field#NAME WORDS", "check#NAME on"…) into the dialog's, the page first:
// a name several pages use is the shown page's control. A message for each that names nothing of it.
void setState(DialogState& state, const std::vector<SceneStatement>& statements, std::vector<std::string>& faults);
// The statements the dialog draws in its state, at its corner: the page shown (scrolled as far as it is, with
// its bar) and what stands on every page, each greyed, shown or hidden as the boxes it depends on are ticked.
// A message for each that names a box the definition does not hold. `sources`, where given, gets for each
// statement shown the index of the definition's statement it shows (-1: the page's scroll bar).
std::vector<SceneStatement> shownStatements(const DialogState& state, std::vector<std::string>& faults,
                                            std::vector<int>* sources = nullptr);
// The list a drop-down box of the state drops: the one its definition gives for what the control it depends on
// shows now, else its own, else the words it holds alone.
std::vector<std::string> dropEntries(const DialogState& state, const DefinedStatement& box);
// The words a box shows once `entry` is chosen from its list: an entry that gives its amount in brackets, as a
// size menu's "较大(150%)", puts the amount in the box ("150%"), as the program's box reads it; any other, itself.
std::string boxWordsOf(const std::string& entry);
// The entry (from 1) of the list a box holding `holds` holds; 0 for none.
int heldEntry(const std::vector<std::string>& entries, const std::string& holds);
// A pane's list as it is drawn: its white box ("listbox"), and under it each row an entry of its own
// ("entry#K"), saying its selection whole, the one selected with its arrow.
std::vector<SceneStatement> rowsShown(const SceneStatement& rows);

}  // namespace dialogs
