#pragma once
// The pieces the question list pages (exercise list, wrong questions, favourites) write in common: head and
// style, the scrolling division, the status icons, the start buttons and the row-selection script, and
// the file itself (GBK, in the content folder).
#include <string>
#include <vector>

class CTM;

namespace listpage {

std::string Head();
// The list's scrolling division; `low` when the main window's saved height is below the full height.
std::string ScrollDivision(int lowHeight, int highHeight);
std::string HeaderRow(int requirementWidth);
// The status icon cell of a row; status values without an icon give a non-breaking space.
std::string StatusCell(int status);
// Number, knowledge point and requirement cells of a question row; `titleWithNumber` puts the question
// number before the knowledge point's description in the span's title.
std::string QuestionCells(const CTM& question, bool titleWithNumber, int requirementWidth);
struct ImageButton {
    const char* id;
    const char* cls;
    const char* image;  // without the "_out"/"_in" ending and the extension
    const char* alt;
};
// The start table: "从第", the position box "seq", "题", then the buttons, written for old engines with
// ".jpg" images and for newer ones with ".png" images.
std::string StartTable(int width, const std::vector<ImageButton>& buttons);
std::string RowSelectionScript(const char* tableId);
std::string Tail();

// Escapes a text for an attribute value or for text between tags.
std::string Escape(const std::string& text);
// Writes the page to the content folder in GBK; false when the file cannot be created.
bool WriteContentFile(const std::string& name, const std::string& utf8Page);
// file URL of a content-folder file, the form the pages are navigated to.
std::string ContentUrl(const std::string& name);
// The same file as the help windows name it: application folder, content folder, name.
std::string ContentPagePath(const std::string& name);
// Whether the main window's saved rectangle is below the full window height (a 600-row screen).
bool MainWindowIsLow();

}  // namespace listpage
