#pragma once
// A ribbon item's picture as the ribbon's own pictures are drawn (its lit look for an "_in" name, its plain
// look otherwise), for a face a question gives an item of the ribbon; its main bar naming a document.
#include "GalleryCells.h"
#include "Labels.h"
#include "RibbonPictures.h"
#include "RibbonStates.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// Every picture of both ribbons' tables (the main bars, tab and title-bar buttons, every panel background and
// every item in its looks) under its store name, added to `pictures`; false with the reason in `error` where
// an item has neither label nor icon or its box leaves its line.
bool drawRibbonPictures(const LabelTable& labels, std::vector<std::pair<std::string, QImage>>& pictures,
                        std::string& error);
// The size the course draws a ribbon picture at: the tables' (ribbon::panelPictures), but a band's button sized
// to its words as the program sizes it: a small one no wider than its icon, name and arrow need, a large one
// wider, as far as its place lets it, where its name would otherwise break inside a word.
// The theme-fonts menu's entries: each theme with the heading and the body font it names.
struct ThemeFontNames {
    std::string theme, heading, body;
};
std::vector<ThemeFontNames> themeFontNames();

QSize ribbonPictureSize(const ribbon::PictureSpec& picture, const LabelTable& labels);
// A picture of either ribbon as its tables give it, by its stem or name in any look and case
// ("menu_PPT07main\\btn_01_46"), in its plain look; null for a picture of neither.
const ribbon::PictureSpec* ribbonPictureSpec(const std::string& picture);
// The picture, or a null one with the reason in `error`; `families` of those labels, for many pictures drawn.
QImage ribbonItemPicture(const ribbon::PictureSpec& picture, const LabelTable& labels, std::string& error);
QImage ribbonItemPicture(const ribbon::PictureSpec& picture, const LabelTable& labels, const GalleryFamilies& families,
                         std::string& error);
// The piece of the presentation's title bar at `piece` with its quick access buttons on it, as the bar stands
// before any step; `lit`: under the pointer, its first button lit. A tool button laid over the bar to stand for
// its undo button (with the undo's list) shows this, so the bar reads the same on every frame.
inline constexpr QPoint kQuickAccessUndo(71, 4);
QImage quickAccessPiece(const QRect& piece, bool lit, const LabelTable& labels);
// The presentation's quick access bar holding `commands` (their labels, in order), drawn as the ribbon draws
// the bar it starts with: the bar's own buttons by their own pictures (the undo button with its list arrow),
// any other command by its icon, then the arrow that customises the bar. `image` is the title bar from its left
// edge to just past that arrow; where each button and the arrow stand on it.
struct QuickAccessBar {
    QImage image;
    std::vector<QRect> buttons;
    QRect customise;
};
QuickAccessBar quickAccessBar(const std::vector<std::string>& commands, const LabelTable& labels);

// The part of the presentation ribbon's main bar in `context` that reads otherwise once its title bar names
// `title` instead of the new presentation, and where it stands on the bar: the title face a frame whose class
// lays the ribbon holds once a file was opened or saved under a name. Null where nothing reads otherwise.
HeldFace retitledMainBar(int context, const LabelTable& labels, const QString& title);

}  // namespace coursegen
