#pragma once
// What a drawn screen shows where, as its painter records it (ScreenPainter.h): the things drawn and the
// words set, so that the course build can check a frame's picture and the program can name a thing on hover.
#include "WinTypes.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <string>

namespace dialogs {

// The drawn pictures' words need CJK glyphs; the build machine's setup installs this family, and the
// program's package depends on it.
inline constexpr const char* kFontFamily = "WenQuanYi Zen Hei";

// What the screen shows at a place.
struct DrawnThing {
    QRect rect;
    std::string what;
    bool backdrop { false };  // the slide or a window's face: counts only for areas that mean "anywhere on it"
    std::string name {};      // what the program's tip names it on hover; empty: no tip
};

// Words the screen shows: where their ink stands, and what they read.
struct DrawnWords {
    QRect ink;
    QString words;
    std::size_t thingsBefore { 0 };  // how many things were drawn before them: a window drawn later hides them
};

// The pixels a rectangle of the frame script or the class covers (its right and bottom edges outside).
QRect qrectOf(const CRect& r);
// The rectangle of the frame script or the class whose pixels `r` covers.
CRect crectOf(const QRect& r);

}  // namespace dialogs
