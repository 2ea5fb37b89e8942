#pragma once
// Faces of the shared image store given to a button a component has already built: the button keeps the
// size and place its builder gave it and shows the store's hover and normal pictures of another stem.
// The course build draws every face named in kSharedFaces at the size of the item it stands in for.
#include <array>
#include <string>

class CButtonST;

namespace kit {

struct SharedFace {
    const char* stem;     // "folder\\stem" of the face: stem + "_in.jpg" (hover), stem + "_out.jpg"
    const char* sizedAs;  // the item picture whose size the face takes
};

inline constexpr std::array kSharedFaces {
    SharedFace {"menu_tubiao\\btn_10_04_ck", "menu_Tubiao\\btn_10_04"},
    SharedFace {"menu_tubiao\\btn_11_01_01_ck", "menu_tubiao\\btn_11_01_04"},
};

// The store's faces of `stem` on the button, its size kept; false (the button untouched) when the store
// lacks either picture or there is no button.
bool giveSharedFaces(CButtonST* button, const std::string& stem);

}  // namespace kit
