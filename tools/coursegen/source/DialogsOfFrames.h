#pragma once
// The dialogs and task panes of a question's frames drawn from their definitions (DialogDefinitions.h): each
// frame that names one gets the statements its definition gives in the state the frames so far set.
#include "DialogDefinitions.h"
#include "QuestionSource.h"

#include <string>

namespace coursegen {

using dialogs::DialogBook;
using dialogs::DialogDefinition;
using dialogs::DialogPage;
using dialogs::DefinedStatement;
using dialogs::kPaneTitleBarHeight;

// Each frame's task pane drawn from its definition, as the frame's scene statements ("pane L,T,R,B TITLE",
// its controls, its list's box and rows), and each frame's dialog drawn from its definition: the window sized, titled and filled with the definition's
// statements on the page shown, in the state the frame sets, placed at its corner; what a page turned or a
// control hidden took away from the same window on the frame before said gone ("page", "remove"). False with
// every fault at once: a definition not found, a state naming no control or page, and a frame that describes
// a dialog's or a pane's controls itself ("screen window"/"screen child" or "pane L,T,R,B" with its own
// statements), which it must leave to a definition.
bool applyDialogs(QuestionSource& source, const DialogBook& book, std::string& error);

}  // namespace coursegen
