#pragma once
// One statement of the grammar the course's scenes and the simulated program's dialogs are written in
//
//     KIND[#NAME] [PLACE] [key=value | flag]… [WORDS] [key=value | flag]…
//
// PLACE is "x,y" or "l,t,r,b"; WORDS are the texts the thing shows, several separated by "|" (a list's
// entries, a tab row's tabs). The kinds and what they draw are listed where the course build reads its
// scenes (tools/coursegen/source/Scene.h); a dialog's definition (DialogDefinitions.h) is written in the
// kinds that belong to a window. Read from files on the disk: text that does not read gives a message,
// never a crash.
#include "WinTypes.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dialogs {

struct SceneStatement {
    std::string kind;
    std::string name;                    // KIND or KIND#NAME
    std::optional<CRect> rect;           // l,t,r,b
    std::optional<CPoint> point;         // x,y
    std::map<std::string, std::string> options;  // key=value; a bare flag maps to "1"
    std::vector<std::string> words;

    bool flag(const std::string& key) const { return options.count(key) != 0; }
    int number(const std::string& key, int fallback) const;
    std::string option(const std::string& key, const std::string& fallback = {}) const;
    // Where the statement stands: its rectangle, or its point as an empty rectangle there.
    CRect place() const;

    bool operator==(const SceneStatement&) const = default;
};

// Whether the word starts a scene statement.
bool isSceneKind(const std::string& word);
// Whether statements of this kind belong to the dialog window rather than to the slide.
bool belongsToWindow(const std::string& kind);
// Whether the statement takes something away from the dialog window ("remove KIND X,Y", "page L,T,R,B").
bool removesFromWindow(const SceneStatement& statement);
// Whether the statement sets the state of a dialog's defined control or the page it shows, with no place of
// its own: its dialog's definition places it (DialogDefinitions.h); a scene passes over it.
bool isPlaceless(const SceneStatement& statement);
// How far apart two corners may lie and still be one place of a window.
inline constexpr int kSamePlaceReach = 4;

// Parses one statement (its first word is a scene kind); false with a message for one that does not read.
bool parseSceneStatement(const std::string& line, SceneStatement& statement, std::string& error);
// The words of a source line or value that spaces part, as statements and lists are read.
std::vector<std::string> spacedWords(const std::string& text);
// The parts of a value that `separator` parts ("a|b|c", "on,off"), empty ones kept: a part's place counts.
std::vector<std::string> splitAt(const std::string& text, char separator);
// A place as the scene's statements and the frame script write it: "L,T,R,B".
std::string placeText(const CRect& place);

// A source line without its blanks at either end; its first word and the rest; a list "a,b,…" of exactly
// `count` whole numbers.
std::string trimmedLine(const std::string& text);
std::pair<std::string, std::string> firstWordAndRest(const std::string& line);
bool parseNumberList(const std::string& text, std::vector<int>& values, std::size_t count);

}  // namespace dialogs
