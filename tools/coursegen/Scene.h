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
//   layout title-body|title|title-only|blank      title WORDS      body PARA|PARA
//   slides N [current=K] [TITLE|TITLE…]             the slide pane's thumbnails
//   textbox L,T,R,B PARA|PARA        line X,Y WORDS [px=N] [bold]     a line of slide text, no box
//   table L,T,R,B rows=R cols=C [CELL|CELL…]      chart L,T,R,B type=column|bar|line|pie|area|…
//   shape L,T,R,B type=rect|ellipse|roundrect|triangle|arrow|star|… [WORDS]
//   picture L,T,R,B [SUBJECT]        clipart L,T,R,B [SUBJECT]        wordart L,T,R,B WORDS
//   smartart L,T,R,B type=list|process|cycle|hierarchy|… SHAPE|SHAPE    equation L,T,R,B WORDS
//   dashed L,T,R,B                   highlight L,T,R,B (selected text)    ruler [top=Y] [first=X] [left=X]
//   handles L,T,R,B                  (a selected part of an object: an axis, a legend, a placeholder)
//   chart … [axis=X] puts the value axis at X
//   shape … [fill=COLOUR|none] [line=COLOUR] [weight=N]   smartart … [fill=COLOUR] [line=COLOUR] [weight=N]
//   wordart … [fill=COLOUR] [line=COLOUR]             [alpha=N]: the colours N percent opaque; a COLOUR is a
//   name ("purple") or "#rrggbb"
//   pane L,T,R,B TITLE               entry L,T,R,B WORDS [selected] [arrow]   (a task pane's list)
//   entry … picture=clip|photo       (an entry showing a clip or a photo of that subject, not its words)
//   entry … eye=on|off              (the button at its end that shows or hides its object)
//   slides … width=0                 (the slide pane closed)
//   view normal|sorter|master|notes|outline|page   (page: a master's or a handout's page, the canvas alone)
//   notes L,T,R,B WORDS [dim]        (the normal view's notes pane; dim: the pane's prompt)
//   theme NAME                       (the slides' background in that theme's colours; the status bar names it)
//   title|body|line|textbox … [ink=COLOUR] [px=N]   (the words' colour and size)
//   selected KIND[#NAME] | none      (sizing handles on that one object; the others let go)
//   remove KIND[#NAME]               clear (every slide object)
// Dialog window (with its window):
//   text X,Y WORDS                   caption X,Y WORDS   (beside the live control whose corner is X,Y)
//   button L,T,R,B WORDS             field L,T,R,B [WORDS] [drop]     list L,T,R,B ENTRY|ENTRY [sel=K]
//   radio X,Y WORDS [on]             check X,Y WORDS [on]              group L,T,R,B WORDS
//   tabs X,Y TAB|TAB [sel=K]         gallery L,T,R,B type=… NAME|NAME [sel=K]
//   icon L,T,R,B WORDS [type=folder|file|show|picture|drive]          files L,T,R,B NAME|NAME
//   slot L,T,R,B [WORDS]             (an equation's slot: a dotted box, the words typed in it)
#include "WinTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

struct SceneStatement {
    std::string kind;
    std::string name;                    // KIND or KIND#NAME
    std::optional<CRect> rect;           // l,t,r,b
    std::optional<CPoint> point;         // x,y
    std::map<std::string, std::string> options;  // key=value; a bare flag maps to "1"
    std::vector<std::string> words;

    bool flag(const std::string& key) const { return options.count(key) != 0; }
    int number(const std::string& key, int fallback) const;
    std::string option(const std::string& key, const std::string& fallback = {}) const;
    // Where the statement stands: its rectangle, or its point as an empty rectangle there.
    CRect place() const;
};

// Whether the word starts a scene statement.
bool isSceneKind(const std::string& word);
// Whether statements of this kind belong to the dialog window rather than to the slide.
bool belongsToWindow(const std::string& kind);

// Parses one statement (its first word is a scene kind); false with a message for one that does not read.
bool parseSceneStatement(const std::string& line, SceneStatement& statement, std::string& error);

// What a frame shows, once the statements of the frames before it are applied.
struct Scene {
    std::vector<SceneStatement> slide;   // in the order they were first made
    std::vector<SceneStatement> window;  // the dialog window's own statements
};

// The frame's statements applied to the scene the frame before left (`keepWindow`: "screen same").
void applyStatements(Scene& scene, const std::vector<SceneStatement>& statements, bool keepWindow);

}  // namespace coursegen
