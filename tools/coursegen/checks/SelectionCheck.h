#pragma once
// Whether each frame marks what is selected on its slide as the program does (SelectionMarks.h): the object
// a frame selects, whole or with its text being edited, is one the slide holds and has a box for its handles;
// the caret and selected words stand in the object whose text is being edited, so the frame shows that
// object's marks and tools; and no frame, guide or handles stand round an object that nothing selects.
#include "QuestionSource.h"
#include "Scene.h"

#include <QRect>

#include <string>
#include <vector>

namespace coursegen {

// One problem "frame K: …" for each such fault of the source's frames, every case at once (a fault the frames
// after it keep, on the first of them alone); `scenes` holds one scene a frame (scenesOf).
std::vector<std::string> checkSelections(const QuestionSource& source, const std::vector<Scene>& scenes);

// Whether `place` lies where words are edited beside the slide, without a slide object's tools: the notes
// pane, a task pane, a worksheet.
bool besideTheSlide(const Scene& scene, const QRect& place);

}  // namespace coursegen
