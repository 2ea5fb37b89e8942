#pragma once
// The words a learner types into a shape stand, on the frames after, where the box the class laid for them
// set them: the class's box is the one place they are measured from.
#include "FrameSurvey.h"
#include "QuestionSource.h"

#include <vector>

namespace coursegen {

// Gives each shape the learner types into, and each thing standing in it ("in=KIND#NAME"), the box the class
// laid on it for the words ("room="), from the frame of the typing on; word art made of the words takes the
// line they stand on as its box.
void placeTypedWords(QuestionSource& source, const std::vector<FrameSurvey>& surveys);

}  // namespace coursegen
