#pragma once
// What a question's frames say of the defined dialog each opens, as the course build hands it to the program in
// the frame script, so that the program draws the dialog from its definition and lets it answer: where the
// window stands, which definition it is, whether it goes on from the state the frame before left ("screen
// same") and the frame's own state statements ("page 高级 down=620", "check#后台打印(B) on"). Each frame's
// dialog is then the definition put in those states in frame order, as the course build puts it
// (DialogDefinitions.h), so the program's dialog on a frame is the one the frame's picture shows.
//
// In the frame script (frame n, line m):
//     LIVE_n=X,Y,KEY[,same]
//     LIVE_n_LC=count
//     LIVE_n_LINE_m=STATEMENT         (scriptLine: what GBK cannot hold escaped)
//     LAID_n=KIND L,T,R,B;…           what the class lays on any frame of the question over the frame's dialog or
//                                     pane (KIND check, radio, edit, combo or button), which the course build drew
//                                     its picture with (WindowDrawing.h): the program draws the window with them
#include "DialogDefinitions.h"
#include "LaidControls.h"

#include <optional>
#include <string>
#include <vector>

namespace dialogs {

struct DialogOpening {
    std::string key;
    CPoint corner;
    bool same { false };
    std::vector<SceneStatement> state;
};

// A statement written back as the grammar reads it: its name, its place, its words, its options.
std::string statementText(const SceneStatement& statement);

// A statement's line as the frame script (GBK) holds it: a character GBK has no code for written "\u27a2;", a
// backslash "\\"; and back. Words that do not read back stay as they stand.
std::string scriptLine(const std::string& utf8);
std::string fromScriptLine(const std::string& line);

// The LAID_n line of what the class lays over `window` (the frame's coordinates), and back: a button read back has
// no face yet, the program takes it from the frame's picture.
std::string laidText(const ClassLaid& laid, const CRect& window);
ClassLaid laidOfText(const std::string& text);

// "X,Y,KEY[,same]", and back; false for a head that does not read whole.
std::string openingHead(const DialogOpening& opening);
bool parseOpeningHead(const std::string& head, DialogOpening& opening);

// Each frame's dialog in the state its frame sets, the frames' openings in order (none where a frame opens
// no dialog); none where a frame names a definition the book does not hold. A frame "same" as the frame
// before goes on from that frame's state when it shows the same definition. A statement that names nothing
// of its dialog is passed over, as the frame's picture was refused for it.
std::vector<std::optional<DialogState>> statesOfFrames(const DialogBook& book,
                                                       const std::vector<std::optional<DialogOpening>>& openings);

}  // namespace dialogs
