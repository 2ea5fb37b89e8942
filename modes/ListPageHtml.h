#pragma once
// The pieces the list pages (exercise list, wrong questions, favourites, exam papers and results) write in common: head and
// style, the scrolling division, the status icons, the start buttons and the row-selection script, and
// the file itself (GBK, in the content folder).
#include "DialogTemplate.h"

#include <functional>
#include <string>
#include <vector>

class CDHtmlDialog;
class CTM;
class CWnd;

namespace listpage {

// The dialog template of a list page: a child page without border or caption; the main window places it.
constexpr DialogTemplate PageTemplate(int id)
{
    return DialogTemplate { .id = id, .style = WS_CHILD, .cx = 509, .cy = 375 };
}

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
    const char* oldEngineAlt { nullptr };  // the ".jpg" variant's tooltip when it differs
};
// The start table: "从第", the position box "seq", the unit ("题" or "节"), then the buttons, written for old
// engines with ".jpg" images and for newer ones with ".png" images.
std::string StartTable(int width, const std::vector<ImageButton>& buttons, const char* unit = "题");
// The buttons alone, in their two variants (".jpg" for old engines, ".png" for newer ones).
std::string ImageButtonVariants(const std::vector<ImageButton>& buttons);
std::string RowSelectionScript(const char* tableId);
// The style element that keeps a question list's later rows out of the page's first frame, and the class
// by which anything that must see the page whole (scrolling it back) knows such an element.
inline constexpr const char* kLaterRowsId = "laterRows";
inline constexpr const char* kLaterClass = "pelorin-later";
std::string Tail();

// The buttons every list page starts with and ends with.
inline constexpr ImageButton kStartButton { "btnStart", "btnStart", "img/btn_start", "开始练习" };
inline constexpr ImageButton kHelpButton { "btnHelp", "btnHelp", "img/btn_czsm", "软件使用说明" };

// Where a list page puts its question table and its start table.
struct Layout {
    const char* tableId;
    int tableWidth;
    int requirementWidth;  // of the header row
    int lowHeight;         // of the scrolling division, see ScrollDivision
    int highHeight;
    int startWidth;        // of the start table
};
// Head, `above` (what stands over the list), the scrolling division, the table and its header row, closed
// by `headerEnd` (further header cells may stand before the row's end).
std::string PageTop(const Layout& layout, const std::string& above = "", const std::string& headerEnd = "</tr>\n");
// One question row: its number as id, the status cell, the question's cells and `moreCells`.
std::string QuestionRow(const CTM& question, const std::string& statusCell, bool titleWithNumber,
                        int requirementWidth, const std::string& moreCells = "");
// The table's end, the start table with `buttons`, the row-selection script and the tail.
std::string PageBottom(const Layout& layout, const std::vector<ImageButton>& buttons);
// Writes the page as content file `name` and navigates `page` to it, calling `beforeNavigate` first; a file
// that cannot be written is reported to the learner and false returned.
bool Publish(CDHtmlDialog& page, const std::string& name, const std::string& utf8Page,
             const std::function<void()>& beforeNavigate = {});
// The help window with content file `helpFile`, modal, at the top-left corner of `page`; it opens once the
// page event that asks for it has returned.
void ShowHelp(CWnd& page, const char* helpFile);
// The position the position box "seq" asks for; an empty box starts at the first question.
int StartPosition(const std::string& seq);

// Escapes a text for an attribute value or for text between tags.
std::string Escape(const std::string& text);
// Writes the page to the content folder of the user's data in GBK; false when the file cannot be created.
bool WriteContentFile(const std::string& name, const std::string& utf8Page);
// file URL of a page written there, the form the pages are navigated to.
std::string ContentUrl(const std::string& name);
// A shipped page of the content folder as the help windows name it: application folder, content folder, name.
std::string ContentPagePath(const std::string& name);
// Whether the main window's saved rectangle is below the full window height (a 600-row screen).
bool MainWindowIsLow();

}  // namespace listpage
