#pragma once
// What a frame's screenshot shows, as a question source names it: the slide's objects, the panes and views
// of the program window, and the dialog window a step finds open, each written as one statement
//
//     KIND[#NAME] [PLACE] [key=value | flag]… [WORDS] [key=value | flag]…
//
// PLACE is "x,y" or "l,t,r,b" in the frame's coordinates; WORDS are the texts the thing shows, several
// separated by "|" (a table's cells row by row, a list's entries, a SmartArt graphic's shapes).
//
// What the slide holds stays from frame to frame until a statement changes it: a later statement of the
// same KIND#NAME (the name defaults to the kind) replaces the earlier one, "remove KIND[#NAME]" takes it
// away. A dialog window ("screen window …") brings its own statements; "screen same" keeps the previous
// frame's window with what it showed, a statement at the same place replacing the earlier one (a box ticked
// since) — but for its captions, which belong to the controls of their own frame; a frame without a screen
// statement shows the program window alone.
//
// Slide and program window (kept):
//   layout title-body|title|title-only|blank|title-content   title WORDS      body PARA|PARA
//                                    (title-content: an empty body shows the six insert icons at its centre)
//   body … text=vertical             its paragraphs in vertical text, columns read from the right
//   layout … titlebox=L,T,R,B        the title placeholder there (slide coordinates), where a class's box for
//                                    typing the title stands
//   slides N [current=K] [picked=K,K] [first=F] [TITLE|TITLE…]  the slide pane's thumbnails (picked: selected
//                                    too; first: the pane scrolled down to slide F)
//   slides … [pitch=P] [height=H]    thumbnails P apart and H high
//   slides … insert=K                the insertion point a click in the gap left: a line before thumbnail K
//   slides … NAME|NAME=LAYOUT         (master view: the layouts by name, each thumbnail with its placeholders;
//                                    a renamed one keeps the layout it was)
//   textbox L,T,R,B PARA|PARA [px=N] [align=center|right] [valign=middle|bottom]
//   line X,Y WORDS [px=N] [bold]     a line of slide text, no box
//   typed L,T,R,B WORDS look=comment|axistitle|verticalaxistitle|textbox|verticaltextbox|shape|title|subtitle|
//         tablehead                  the words of an object the class lays a box for typing into at L,T,R,B
//                                    (its own rectangle), set as that box sets them (runtime/ShapeWords.h):
//                                    the words it holds before the box opens, or the words typed once it closed
//   table L,T,R,B rows=R cols=C [style=NAME|#RRGGBB|sheet] [effect=bevel] [CELL|CELL…]      chart L,T,R,B type=column|bar|line|pie|area|…
//   shape L,T,R,B type=rect|ellipse|roundrect|triangle|diamond|arrow|star|path|sound|… [color=#RRGGBB] [fill=none] [WORDS]
//                                    (type=动作按钮：声音 …: an action button by its gallery name, bevel and sign)
//                                    (path: a motion path; sound: the loudspeaker of a sound; icon: an
//                                    object shown as an icon, its file's icon [icon=file|picture|show] over
//                                    its caption, the WORDS)
//   picture L,T,R,B [SUBJECT]        clipart L,T,R,B [SUBJECT]        wordart L,T,R,B WORDS
//   smartart L,T,R,B type=list|process|cycle|venn|radialvenn|hierarchy|… SHAPE|SHAPE   equation L,T,R,B WORDS
//                                    (arrowprocess: boxes on one wide arrow; bulletlist: headings over pale
//                                    boxes; org: an organisation chart joined by elbows, [assistant=K] its
//                                    K-th shape the head's assistant beside the stem)
//   dashed L,T,R,B                   highlight L,T,R,B (selected text)    ruler [top=Y] [first=X] [left=X]
//                                    [zero=X] (its numbers counted from X, the text box's edge; else from left)
//   handles L,T,R,B                  (a selected part of an object: an axis, a legend, a placeholder)
//   caret X,Y [h=N]                  the insertion point a click or a key left in slide text: a bar N high
//                                    (24) down from X,Y
//   handles … of=KIND                (a group of such objects selected: its frame, bringing their tools)
//   handles … in=smartart            (a shape of the SmartArt graphic round it selected: the shape's handles
//                                    inside the graphic's frame, the graphic's tools)
//   chart … [axis=X] puts the value axis at X, [plot=l,t,r,b] the plot area there, [legend=top|right|
//   bottom|left|none], [cats=NAME,NAME…] [series=NAME,NAME…] ("_" a blank), [bars=PERCENT] of a category
//   the bars take, [max=V]
//   shape … [fill=COLOUR|none] [line=COLOUR|none] [weight=N] [dash=dash|dot|dashdot] [texture=NAME]
//         [photo=SUBJECT] [gradient=COLOUR,COLOUR]  (a texture's, a picture's or a gradient's fill)
//   shape … [warp=wave|wave2|arch|slant|triangle] [texteffect=reflection]   (its words given a text effect:
//                                    bent to fill the shape, or mirrored below)
//   smartart … [fill=COLOUR|accents] [line=COLOUR] [weight=N] [reverse] [shape=NAME]   (accents: each shape
//                                    its accent; reverse: laid out from right to left; shape: every shape
//                                    changed to the gallery's shape of that name)
//   smartart … type=piclist [filled=N] [photos=NAME,NAME…]   (its first N frames hold photographs: those of
//                                    the picture files NAME, less their ending, as a file list draws them)
//   smartart … [colors=NAME]         (its shapes in the colour scheme of that name, "彩色范围 - 强调文字颜色 5
//                                    至 6", as the scheme's gallery cell colours its shapes)
//   smartart … [style=NAME]          (its shapes in the SmartArt style of that name, "砖块场景", as the
//                                    style's gallery cell draws them)
//   wordart … editing drawn          (its words drawn while edited: no box for typing stands over them, as
//                                    when it was just inserted)
//   wordart … [fill=COLOUR] [line=COLOUR|none] [warp=wave|wave2|arch|slant]   [alpha=N]: the colours N
//   percent opaque; a COLOUR is a name ("purple") or "#rrggbb"
//   highlight in=KIND#NAME           (the words that object holds selected whole: over each line exactly as
//                                    wide as its words and as tall as the line)
//   wordart in=KIND#NAME [px=N] WORDS   (the words a shape holds made word art: set where the shape sets its
//                                    words, N px high, its own size unless a step changed it)
//   shape … room=L,T,R,B             (where it sets its words: the box the class laid for typing them, which
//                                    the course build gives it from the class; else its own box less 6 px at
//                                    each side)
//   shape|picture|clipart|wordart|smartart|textbox … [effect=shadow,inner,soft,bevel,reflection] [glow=COLOUR]
//         [rotate=DEGREES] [flip=v|h] [turn=iso|perspective]   (effects, and a turn about the centre)
//   picture … media=movie            (a movie: its first picture, selected it brings the movie tools)
//   picture … shows=table rows=R cols=C [style=…] CELL|CELL…   (a table pasted as a picture: drawn as that
//                                    table, selected and tooled as a picture, no cells to select)
//   picture … shows=page HEADING|LINE…   (a document inserted from its file: its first page's picture, the
//                                    heading over its lines, the rest of the page grey strokes of text)
//   shape … part=smartart            (a shape of a SmartArt graphic drawn alone: selected it brings the
//                                    graphic's tools)
//   picture|clipart … [shape=TYPE] [line=COLOUR weight=N] [tint=COLOUR] [gray] [bright=N] [contrast=N] [clear]
//                                    (cut to a shape, a border, recoloured, corrected; clear: its white shows
//                                    through)
//   clipart … ground=Y               (its figure stands on grass from frame y Y down, white above it)
//   picture … crop                   (in crop mode: black crop marks at its corners and sides' middles)
//   picture … whole=L,T,R,B          (cropped: its image kept where the whole picture stood, cut off at
//                                    the picture's sides)
//   textbox … [fill=COLOUR] [texture=NAME] [line=COLOUR] [weight=N] [dash=…]   (a filled or outlined box)
//   title|body|line|textbox|shape|smartart … [font=NAME] [bold] [italic] [underline=single|dash|thick|double|
//         wave] [uline=COLOUR] [spacing=N] [leading=PERCENT] [before=N] [after=N] [textshadow]   (the words'
//         font as the program names it, slant, underline and its colour, letter spacing, line spacing, space
//         before and after a paragraph) [misspelled=WORD] (the word marked by the spelling check: a red wave
//         under it wherever it stands)
//   chart … data=, values=, switched (ChartData.h); min= max= major= units= 3d markers reverse labels= table=
//         grid= second= trend= axisline= axisweight= fill= texture= xtitle= ytitle= style= (chartLookOf,
//         SlideDrawing.cpp)
//   worksheet …                      shows its chart's data (ChartData.h); its own cells only without a chart;
//                                    [blank=C,R] leaves the cell a live box edits empty
//   background … [fill=COLOUR] [graphics=hide] [scope=slide]   (a solid fill's colour; the theme's
//                                    graphics hidden; this slide's alone)
//   pane L,T,R,B TITLE               entry L,T,R,B WORDS [selected] [arrow]   (a task pane's list)
//   pane … after=X                   (its title from x X on, past a button the class lays at its corner)
//   pane … slide=aside               the slide shrinks into the room left of the pane instead of lying under it
//   pane … slide=below               (docked across the work area's top: the slide pane and the slide below it)
//   pane X,Y NAME [slide=…]          the task pane content/dialogs/NAME.txt defines, its corner at X,Y: it
//                                    stays on the frames after it in the state they set (DialogDefinitions.h)
//   pane X,Y NAME WORDS [after=X]    (its title bar reading WORDS: a panel naming the document it describes)
//   entry … picture=clip|photo|sound (an entry showing a clip, a photo of that subject or a sound's speaker
//                                    over its name, not its words alone)
//   entry … eye=on|off              (the button at its end that shows or hides its object)
//   entry … [px=N] [bold]           (its words' size and weight: an outline row showing its formatting)
//   slides … width=W                 (the slide pane W wide: 0 closed; wider than it opens, its split dragged
//                                    there: its thumbnails grown, the slide scaled down beside it)
//   notes L,T,R,B WORDS [dim]        (the normal view's notes pane, placed there where it is not the strip
//                                    the window opens with; dim: the pane's prompt; on a notes page: its notes)
//   title|body|line|textbox … [ink=COLOUR] [px=N]   (the words' colour and size)
//   listbox L,T,R,B                  (the white box of a task pane's list, under the entries written after it)
//   menu L,T,R,B ENTRY|ENTRY… [sel=K] [row=22]   a context menu open over the screen on this frame alone,
//                                    where no class lays a live one: its entries a row each from its top, as
//                                    every menu draws them ("-": a parting line; an entry ending in ">" opens
//                                    a sub-menu), the K-th entry (1-based, lines not counted) lit
//   worksheet L,T,R,B cell=X,Y [w=72] [h=18] [cols=N CELL|CELL…]   the chart's data in a spreadsheet window
//                                    beside the slide: cell A1's corner at X,Y
//   view normal|sorter|master|notes|outline|handout|page [per=N] [upright] [landscape]   (handout: the handout
//                                    master's upright page, N slides a page, upright: their places portrait,
//                                    landscape: the page turned; page: a master's page, the canvas alone, the
//                                    notes master's upright page under its own ribbon)
//   view sorter [cols=N] [left=X] [top=Y] [width=W] [height=H] [dx=DX] [dy=DY]   the sorter's grid of cells
//   view sorter … insert=K           the insertion point in the gap before slide K
//   view page print [fit] [gray]     print preview's page: the current slide on landscape paper (fit: scaled
//                                    to fill the paper; gray: printed in grey scale)
//   view page handouts=N [landscape] [fit] [gray]   a printed handout page in print preview: the slides N
//                                    a page, as their thumbnails show them, on upright paper (landscape: turned,
//                                    the rows become columns); KIND … scope=page: a thing on that page (its
//                                    header or footer)
//   view notes [font=] [ink=] [px=]  the notes page, upright, its slide above its notes box; the notes'
//                                    look the notes master gave them
//   theme NAME                       the design's theme: its colours on the slides, its name in the status bar
//   background type=texture|picture|style|gradient|solid [WORDS]   the slides' fill (a texture's or
//                                    picture's name, a style's number)
//   ribbon home|insert|design|animation|slideshow|review|view|picture|drawing|chart|table|tablelayout|smartart|
//          sound|movie               the ribbon on that tab (picture, drawing: a tool's format tab; chart,
//                                    table, smartart: a tool's design tab; tablelayout: the table tools' layout
//                                    tab; sound, movie: the clip's options tab), for a frame whose class
//                                    lays none; the frames after it show it too. A frame without one shows
//                                    the tab the frame before left (the tab in view where the step used an
//                                    item there or none on a tab, else the tab of its first way's item)
//   ribbon TAB|WHY                   a tab other than the one the frame before left, and why the program
//                                    shows it now ("drawing|插入艺术字后程序显示其格式选项卡"); without WHY
//                                    only a tab the step before opened by its tab button; a frame after a
//                                    step that put an object on the slide and left it selected states its
//                                    tools' first tab by itself (QuestionSource.h), as the program brings it
//   ribbon slidemaster|handoutmaster|notesmaster|printpreview   a view's own ribbon on its tab: a frame in
//                                    that view shows its view's ribbon, as "view" names it (master: the
//                                    slide master's, handout: the handout master's, page: one of the four)
//   taskbar L,T,R,B WORDS            the system's task bar along the frame's foot, WORDS the button of the
//                                    program's window at L,T,R,B
//   document NAME                    the program window's title bar names the file opened or saved
//   view closed                      no presentation open: the window's empty face, the program's name alone
//                                    in its title bar
//   zoom N                           the status bar's zoom reads N%, the slide drawn at N% of its page's size
//                                    (the window opens at the zoom that makes it as wide as its view holds);
//   zoom fit                         the largest zoom at which the view holds the page whole, with its margin
//   quickaccess LABEL|LABEL… [below] the quick access tool bar's commands, by their labels; below: the bar
//                                    under the ribbon
//   minimized                        the ribbon's band hidden, its title bar and tab row left
//   slidesize W:H                    the slide's shape after a page setup ("4:3", "16:10", "8.5:11"), drawn
//                                    the largest the canvas holds, its objects scaled with it
//   slides … effects=K,K             slides carrying an animation or a transition: a star under the number
//   slides … hidden=K,K              slides hidden from the show: veiled, their numbers boxed and struck through
//   slides … times=K:S,K:S           slides with rehearsed timings: slide K's S seconds under it in the sorter
//   slides … photos=K,K [photoframe=TYPE] [photolayout=fit|titled]   slides a photo album made: slide K
//                                    shows the pictures its TITLE names ("荷花 风景"), side by side, cut to
//                                    the album's frame shape, filling the slide or below an empty title
//                                    ([photoline=COLOUR]: framed thick in that colour; [photogray=on]: in greys;
//                                    [photorotate=NAME,NAME]: those pictures turned a quarter clockwise)
//   gridlines [step=N] [guides=on]   the slide's grid shown, a dotted line every N pixels (0: no grid), and
//                                    the drawing guides through its centre
//   ruler … [vertical=on]            the vertical ruler shown too
//   status WORDS                     a note of the document's state in the status bar ("已签名")
//   ribbontab NAME                   a tab the options added to the tab row ("开发工具")
//   ribbonitem#STEM [WORDS] [on]     what a box or check box of the ribbon holds from this frame on, where no
//                                    pick of a step tells it (RibbonStates.h): a box WORDS, a check box
//                                    ticked ("on") or cleared
//   scheme silver|black              the program's colour scheme: its chrome in greys
//   windows NAME|NAME… [active=K] [layout=tile|cascade]   the program's windows arranged side by side (or
//                                    cascaded), each with its title bar, the K-th (1-based) active; the first
//                                    shows the scene, the others a new presentation's first slide
//   KIND … only=editing              a thing the slide pane leaves out (a comment's mark and box): no
//                                    thumbnail draws it
//   KIND … scope=all                 a thing on every slide (a date or number applied to all): every
//                                    thumbnail draws it ([field=number]: each its own slide's number,
//                                    [start=N] the first slide's N after a new first number)
//   selected KIND[#NAME] | none      that one object selected as a whole: its sizing handles, its tools; the
//                                    others let go (none: nothing selected, no text edited)
//   selected table[#NAME] cells=ROW,COL,ROWS,COLS   the table's cells from ROW, COL (counted from 0) selected,
//                                    ROWS by COLS of them: each lit whole, edge to edge, as the program lights
//                                    a selected column, row or block (never word by word)
//   editing KIND[#NAME]              that object's text being edited (the caret or selected words in it): its
//                                    dashed frame with its handles, its tools; the others let go
//   KIND … selected | editing        (the same, said on the object's own statement, which lets no other go:
//                                    objects a Shift- or Ctrl-click selected together)
//   box L,T,R,B                      the box of a placeholder or text box whose words stand apart as lines, or
//                                    of one just drawn and still empty: nothing of its own shows, but selected
//                                    or edited it is marked as every other object
//   remove KIND[#NAME]               clear (every slide object)
// Dialog window (with its window). A dialog of content/dialogs is defined whole by these statements in its own
// coordinates (DialogDefinitions.h); a question's frame then names it ("screen dialog X,Y NAME") and states
// only what it shows now, by the names of the definition's statements and without a place:
//   page NAME                        the page (tab, category) shown
//   KIND#NAME [WORDS] [key=value | on | off | shown | hidden]   a control's words and options replaced
// The statements:
//   text X,Y WORDS [px=N] [bold]     caption X,Y WORDS   (beside the live control whose corner is X,Y)
//   text … ink=blue|white|grey       (a link; words on the desktop; a control that cannot be used now)
//   text … glyph                     (a task pane's link led by its command's picture, 20 px before its words)
//   button L,T,R,B WORDS [glyph]     field L,T,R,B [WORDS] [drop]     list L,T,R,B ENTRY|ENTRY [sel=K]
//                                    (glyph: a tool button showing the picture of the command WORDS names;
//                                    drop: a tool-bar button opening a drop-down, its ▾ past a parting line,
//                                    with glyph its command's picture beside its words;
//                                    ink=grey: a button that cannot be used now)
//                                    (a button tall enough for two lines wraps its words onto them; a
//                                    list's sel=K-L or sel=K,L: entries a Shift- or Ctrl-click picked)
//   field … spin                     (a number's box, its spin arrows at its right end where a drop-down
//                                    box has its arrow)
//   field … drop editable            (a box typed into or chosen from, a file's name: left of its arrow it
//                                    takes the keyboard, and the class's edit there is its typing part)
//   radio|check|field|text … ink=grey   (a control that cannot be used now: greyed)
//   radio|check … mark=N             (its mark N pixels square; 13 unless given)
//   sign L,T,R,B warning|information|question|error   a message box's sign before its words
//   field … COLOUR swatch            (a colour box: the colour the words name, "红色", "蓝", not its name,
//                                    beside the ▾ of its palette, as the class's colour button shows it)
//   button … swatch=COLOUR          (a colour button the class lays as a picture of its own: drawn as that
//                                    colour box holding COLOUR, on the frames it lays its picture too)
//   list|files … focus=K             (the list has the keyboard: the dotted frame round entry K)
//   field … focus=all                (the box has the keyboard, its words all selected)
//   radio X,Y WORDS [on]             check X,Y WORDS [on]              group L,T,R,B WORDS
//   tabs X,Y TAB|TAB [sel=K]         gallery L,T,R,B type=… NAME|NAME [sel=K] [w=W] [h=H]
//                                    (type=text: each choice is its words, [px=N], as bullets and numbering;
//                                    type=smartart: a layout's picture by its name, "基本循环", "层次结构"…;
//                                    type=clipart, type=photo: clips or photographs of those subjects, a
//                                    picture each and no words; type=chart, pattern, gradient, texture: a sample of
//                                    each; others a sample face; type=photo [rotate=90]: the photographs
//                                    turned a quarter clockwise, [gray]: in black and white;
//                                    type=clipart [arrow=K]: clip K under the
//                                    pointer, with the bar whose arrow opens its menu; type=sound,
//                                    type=movie: the organizer's sounds and movies, as entry's picture= draws them)
//   pagepreview L,T,R,B [parts=date,footer,number,header] [upright]   (the header and footer dialog's
//                                    preview: a slide, or an upright notes page, the parts it puts on it filled)
//   list … checks=1 [ticked=K,L]     (each entry with a box to tick before it, entries K and L ticked: an
//                                    album's pictures)
//   list … thumbs=1 columns=X        (each entry "NAME^TITLE" a slide's: its miniature, a title slide of
//                                    TITLE, then NAME, and TITLE again X px from the list's left edge)
//   list … icons=smartart|places     (the SmartArt categories, a file dialog's places: each one's picture
//                                    before its name)
//   icon … type=picture              (48 px or more: the photograph's thumbnail, its name's stem the subject)
//   gallery … type=smartart preview=L,T,R,B   (the pane beside it: the chosen layout, the first until one is,
//                                    large, over its name and what it is for)
//   icon L,T,R,B WORDS [type=folder|file|show|picture|drive|program] [ink=white] (on the desktop)
//   files L,T,R,B NAME|NAME [sel=K]  (a file list: each name after its file type's icon, rows "row=" high;
//                                    view=icons: large icons over their names in cells "w=" by "h=", a
//                                    picture file's thumbnail; x=, y=: its first entry's place from the
//                                    list's corner, as far as the list is scrolled; type=: every entry's
//                                    icon that type's, as icon's type= says)
//   button … split                   (a button whose ▾ past a parting line drops its other ways: 打开, 插入)
//   grid L,T,R,B [w=20] [h=20] CELL|CELL… [sel=K]   a table of small cells row by row (a symbol table)
//   slot L,T,R,B [WORDS]             (an equation's slot, no frame of its own: empty, a dashed box; filled,
//                                    the words typed in it alone)
//   scroll L,T,R,B [at=P]            a scroll bar along the rectangle's longer side, its thumb P percent of
//                                    the way down (or across)
//   rows#NAME L,T,R,B [row=23] [top=3] [gap=0]   (a pane's definition alone) a task pane's list: its white box, and
//                                    the rows a question gives it ("rows#效果 1 标题 1|2 图片 2 sel=2"), each an
//                                    "entry#K" row high from `top` down, the one selected with its arrow
//                                    ([icons=entrance|emphasis|exit|path|clipboard]: each row's icon, [eyes=on,off]:
//                                    each row's eye)
//
// A dialog window keeps what it shows from one frame that shows it to the next (the same title at the same
// place, a task pane too), unless that next frame says what went:
//   remove KIND X,Y                  the window's thing of that kind whose corner is X,Y is gone (a drop-down's
//                                    list closed by a pick, a message that went away)
//   page L,T,R,B                     the window shows another page there (a tab, a category of its list, a
//                                    folder, a help topic): what had its corner in it is gone
// Under "screen same" both take the thing away; a frame that states its window afresh restates the rest.
#include "SceneStatement.h"
#include "WinTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

using dialogs::SceneStatement;
using dialogs::belongsToWindow;
using dialogs::firstWordAndRest;
using dialogs::isPlaceless;
using dialogs::isSceneKind;
using dialogs::kSamePlaceReach;
using dialogs::parseNumberList;
using dialogs::parseSceneStatement;
using dialogs::placeText;
using dialogs::removesFromWindow;
using dialogs::spacedWords;
using dialogs::splitAt;
using dialogs::trimmedLine;


// What a frame shows, once the statements of the frames before it are applied.
struct Scene {
    std::vector<SceneStatement> slide;   // in the order they were first made
    std::vector<SceneStatement> window;  // the dialog window's own statements
    // What each other slide the learner was on in an earlier frame held when the learner left it, by its
    // number: its thumbnail shows that, where the slide pane's titles alone would lose its words.
    std::map<int, std::vector<SceneStatement>> left;
    // What each other slide the learner goes to on a later frame holds there, by its number: its thumbnail
    // shows that before the learner gets there (showSlidesBeforeTheyAreVisited).
    std::map<int, std::vector<SceneStatement>> ahead;
};

// Whether a learner can select an object of this kind on the slide, or edit its text.
bool isSelectable(const std::string& kind);

// How the selected object of the slide is selected: as a whole (a click on a shape or picture, or on a
// box's border), or with its text being edited (the caret or selected words in it).
enum class Selecting { Whole, Text };
struct Selection {
    const SceneStatement* object { nullptr };
    Selecting how { Selecting::Whole };
};
// The objects the scene has selected (several that were selected together), each as it is; none while
// nothing is. The marks drawn on the slide and the tool tabs beside the ribbon are both read off it.
std::vector<Selection> selectionOf(const Scene& scene);

// The marks of a selection an object carries (selected whole, its text edited, a table's cells selected),
// taken off it: what it draws as on a thumbnail, or as content compared between frames.
void dropSelectionMarks(SceneStatement& statement);

// Whether the statement is an object of the slide itself, one its thumbnail shows (words, shapes,
// pictures, its layout, a background of its own), rather than the program window's or a selection's mark.
bool isSlideContent(const SceneStatement& statement);
// The number of the slide the scene shows: the slide pane's current one, 1 without a pane.
int currentSlideOf(const Scene& scene);

// The frame's statements applied to the scene the frame before left (`keepWindow`: "screen same").
void applyStatements(Scene& scene, const std::vector<SceneStatement>& statements, bool keepWindow);

// What a slide holds is written where the learner goes to it; its thumbnail shows the same before then. Each
// frame's scene learns (`ahead`), for each other slide it knows by its title alone, what that slide holds on
// the next frame that shows it, where no step was on it in between (a step that went there first may have
// changed it); a slide the pane renumbers in between (slides added, taken away, moved) is known by its title.
// `scenes` are the frames' scenes in order.
void showSlidesBeforeTheyAreVisited(std::vector<Scene>& scenes);

// One problem "frame K: …" for each frame that takes the learner to a slide whose thumbnail, drawn from its
// title in the slide pane, named words the slide then does not show: the thumbnail was not drawn from its
// slide. `scenes` are the frames' scenes in order.
std::vector<std::string> checkThumbnailsAgree(const std::vector<Scene>& scenes);

}  // namespace coursegen
