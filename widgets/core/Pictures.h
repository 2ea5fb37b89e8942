#pragma once
// Every picture the widgets look up, with the size that makes it fit the spot the tables give it: each
// panel's background (as large as its items need) and each item's hover and normal faces. The course build
// draws them; nothing here draws.
#include <string>
#include <vector>

namespace widgets {

struct Picture {
    std::string name;   // "folder\file.jpg", as looked up
    int w { 0 };
    int h { 0 };
    std::string label;  // what the picture reads: the key and number of its item or panel
    enum class Kind { Panel, ItemOut, ItemIn } kind { Kind::Panel };
    bool button { false };  // a tool bar's own button or the Start button, not an entry of a menu
};

// Each name once, in the order the families are listed (the first size given for a name wins).
std::vector<Picture> AllPictures();

}  // namespace widgets
