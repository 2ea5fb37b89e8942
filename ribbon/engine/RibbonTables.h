#pragma once
// The rows a simulated ribbon is made of. A ribbon class is a set of these tables and the engine that reads
// them: one row per panel builder, one per open callback and one per tab callback, each in the order of the
// program's own menus. Rows are aggregates written with designated initializers; the named members that
// question code calls (BuildPanel_<Key>, OnOpenPanel_<Key>, OnTab_<Key>) are generated from the same rows.
#include <initializer_list>
#include <utility>
#include <span>

class CButtonST;

namespace ribbon {

using Callback = int (*)(CButtonST*);

// Marks a callback slot whose value comes from elsewhere: the panel's default in an opener row, the
// ribbon's ordinary item click in a panel row. Never called.
int keepDefault(CButtonST*);

// How the control ids of a run of items are counted from the segment's first id.
enum class IdRule : unsigned char {
    ByItem,    // id + k - 1 for the k-th item of the segment
    ByColumn,  // id + c - 1 for the item in column c
    ByRow,     // id + r - 1 for the item in row r
    Fixed,     // id for every item
};

// One run of items of a panel, in creation order. The item slots continue from the previous segment.
struct Segment {
    enum Kind : unsigned char {
        Points,  // explicit (x, y) pairs in `xy`
        Column,  // x fixed; y from `ys`, or y + yStep (k - 1) for `count` items
        Grid,    // rows of columns at x + xStep (c - 1); row ys from `ys`, or y + yStep (r - 1)
    };
    Kind kind { Column };
    std::initializer_list<short> xy {};
    short x { 2 };
    short y { 2 };
    float xStep { 0 };  // may be fractional: each item's offset is truncated toward zero
    short yStep { 0 };
    short count { 0 };  // Column: items when `ys` is empty; Grid: columns of every row without `rowLengths`
    short rows { 0 };   // Grid: rows when `ys` and `rowLengths` are empty
    std::initializer_list<short> ys {};
    std::initializer_list<short> rowLengths {};
    short number { 1 };  // picture number of the first item; Grid: number of the first row
    short id { 1002 };
    IdRule idRule { IdRule::ByItem };
    // "folder\\btn_<position>" of pictures borrowed from another panel; null: the panel's own.
    const char* picture { nullptr };
    // Every item of the run shows the same picture (the picture's number alone, no row or column).
    bool samePicture { false };
    // Grid: cells that pick a size (a table's columns and rows): the pointer on a cell lights the cells from the
    // grid's first to it, and the caption band above the grid reads the size.
    bool sizePicker { false };
    // Where the run's item slots begin, counted from the panel's first item slot (below it too: a run added
    // to a panel whose own slots were fixed takes free slots wherever the array has them); kRunOn: after the
    // previous run.
    static constexpr short kRunOn = -32768;
    short slotAt { kRunOn };
    // Grid: slots from one row's first item to the next row's; 0: the row's length (slots run on). A stride
    // shorter than a row makes the row's last items share slots with the next row's first, as two galleries
    // are laid out: the button stored last keeps such a slot.
    short rowSlots { 0 };
    // How many of the run's first items the program shows (-1: all). The rest keep their slots and ids, as
    // buttons without a picture: the program's store holds none for them, so nothing of them shows or takes a
    // click, and the menu ends with its last shown item.
    short shown { -1 };
};

// An item whose callbacks differ from the panel's defaults (k counts the panel's items from 1).
struct Opener {
    short item { 0 };
    Callback click { keepDefault };
    Callback hover { keepDefault };
    const char* tip { nullptr };  // the item's tooltip (UTF-8); null: none
};

enum class Final : unsigned char { Toggle, Show };

// A panel row's `firstItem` for a panel whose items no question reaches: its buttons live on the panel
// only, so they cannot overwrite the item slots of another panel (every slot of the run is below 0).
inline constexpr short kPanelOnly = -30000;

struct PanelRow {
    const char* key { nullptr };      // what follows BuildPanel_ in the builder's name
    const char* folder { nullptr };   // the image folder of the store; null: the ribbon's main folder
    const char* position { nullptr }; // bk_<position>.jpg, btn_<position>_..; null: the key
    short slot { 0 };                 // panel slot
    short firstItem { 0 };            // first item slot of the run; kPanelOnly: none
    short dx { 0 };
    short dy { 0 };
    // The panel's least size, where it fills a column of the menu it opens from (the Office menu's second
    // column): its column of entries then reaches across it. 0: as its items need.
    short width { 0 };
    short height { 0 };
    // 129: a child of the frame placed at an absolute point; 130: a pop-up at an offset from the frame.
    short templateId { 130 };
    short level { 0 };                // hide list 1-3; 0: from the menu position (see hideListOf)
    Callback click { keepDefault };   // default click of the items; keepDefault: the ordinary item click
    Callback hover { nullptr };       // default hover of the items
    std::initializer_list<Segment> layout {};
    std::initializer_list<Opener> openers {};
    // Items (k from 1) that are boxes showing a value in a field one line high: their picture, and so where
    // they take a click, ends with that line, whatever room the band leaves below them.
    std::initializer_list<short> boxes {};
    // Items narrower than the room the band leaves them, where the band sets words beside them (a box's
    // caption before it): {k from 1, width}.
    std::initializer_list<std::pair<short, short>> narrowed {};
    // Items lower than the room below them, where a heading stands in the gap under them (a lone cell above a
    // gallery's next section): {k from 1, height}.
    std::initializer_list<std::pair<short, short>> shortened {};
    bool moveAttached { true };       // whether the builder ends by placing the frame's attached panels
};

// Values of an open row's keep steps besides a panel slot.
inline constexpr short kOmit = -1;    // the hide step is left out
inline constexpr short kNone = -2;    // the whole list is hidden
inline constexpr short kTarget = -3;  // the target panel is kept

struct OpenRow {
    const char* key { nullptr };   // what follows OnOpenPanel_
    short target { 0 };            // slot of the panel it opens; built by the row with that slot
    short keep1 { kOmit };         // kept by the hide steps of lists 1, 2 and 3
    short keep2 { kOmit };
    short keep3 { kOmit };
    std::initializer_list<short> show {};  // slots shown before the target, in order
    Final final { Final::Toggle };
    // The key of the panel row that builds the target while its slot is empty, where several rows build
    // into that slot; null: the first row with the target's slot.
    const char* builder { nullptr };
};

struct TabRow {
    const char* key { nullptr };  // what follows OnTab_
    short slot { 0 };             // the tab's panel
    short tab { 0 };              // the tab to select; 0: none
    Final final { Final::Show };
};

}  // namespace ribbon
