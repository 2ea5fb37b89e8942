#pragma once
// Icons the course draws itself, alike wherever they stand: a sound's loudspeaker, and the icons of files,
// folders, drives and the program that file lists, task panes and slides show.
#include <QPainter>
#include <QRect>

#include <string>

namespace coursegen {

// A sound's loudspeaker, two waves in front of it: on a slide, in the clip organizer, before a band's sound box.
void drawSoundIcon(QPainter& painter, const QRect& r);

// A picture for an icon of a file ("file", "picture", "show"), a folder, a drive or the program, drawn in the
// box.
void iconPicture(QPainter& painter, const QRect& r, const std::string& type);

}  // namespace coursegen
