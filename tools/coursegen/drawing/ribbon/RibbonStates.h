#pragma once
// What the ribbon's boxes and check boxes hold from frame to frame. The ribbon's pictures are shared by every
// question and show the state a new presentation starts in (CourseFaces.h); a frame draws over its own
// screenshot what the steps before it changed there, as the program keeps it:
//   - a step whose pick is an entry of a box's drop-down (btn_01_10_13 under btn_01_10) leaves the entry's
//     label in the box ("黑体"; a size without its unit, "40");
//   - a step that clicks a check box or a toggle (倾斜) turns it over;
//   - a source states what no pick tells: "ribbonitem#STEM WORDS" a box's value (a time typed in),
//     "ribbonitem#STEM on" a check box ticked and "ribbonitem#STEM" one cleared (a state the question starts
//     in), STEM as "btn_04_15" on the presentation ribbon's main tabs or "menu_Table\btn_10_03".
// A frame whose class lays a live ribbon shows that ribbon's own pictures over its screenshot: the course build
// hands the live ribbon each held item's face (heldFaceOf), which it draws over the item's shared picture.
#include "FrameSurvey.h"
#include "LabelDrawing.h"
#include "RibbonChrome.h"
#include "RibbonPictures.h"
#include "Scene.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coursegen {

class LabelTable;

struct RibbonItemState {
    std::string value;             // a box's
    std::optional<bool> ticked {};  // a check box's, or whether a toggle is held down
    bool operator==(const RibbonItemState&) const = default;
};

class RibbonStates {
public:
    // The frame's own "ribbonitem" statements; false with a message for one naming no box or check box.
    bool state(const std::vector<SceneStatement>& frameStatements, std::string& error);
    // The step's pick: the first of the frame's judged pictures that fills a box or clicks a check box.
    void pick(const std::vector<JudgedPicture>& judged, const LabelTable& labels);

    // By picture stem, lower case ("menu_ppt07main\\btn_01_10"); only the items a step or statement changed.
    const std::map<std::string, RibbonItemState>& held() const { return m_held; }

private:
    std::map<std::string, RibbonItemState> m_held;
};

// The part of an item's picture that shows what it holds, drawn alone: a box's white field with its value and
// arrow, a check box's square. `at`: where it stands within the item's picture. Null for an item of no
// ribbon picture.
struct HeldFace {
    QImage image;
    QPoint at;
    // Where the face shows another choice than the item's shared picture: what the program names it (empty:
    // nothing, a cell the program's gallery does not have there).
    std::optional<std::string> name {};
};
// A toggle held down is its whole face, pressed.
HeldFace heldFaceOf(const std::string& picture, const RibbonItemState& state, const LabelTable& labels);

// The layouts the SmartArt tools' 布局 gallery shows for the selected graphic, by picture stem (lower case): the
// shared pictures show the list layouts; a graphic of another kind (a process, a cycle, a hierarchy, a
// relationship) shows its own kind's in the band's cells and the drop-down's, in the program's order, the
// drop-down's cells past them empty and named nothing. Each face leaves the item's edge, which lights under the
// pointer, showing round it. None for a list or no graphic selected.
std::vector<std::pair<std::string, HeldFace>> smartArtLayoutFaces(const Scene& scene);

// Every face a frame's ribbon holds over its shared pictures, by picture stem (lower case): what its boxes and
// check boxes hold (heldFaceOf), on a tool's band with a size group the height and width of the selected
// object that tool serves ("6.2 厘米", as its size dialog reads them), and the selected SmartArt graphic's
// layouts (smartArtLayoutFaces). A live ribbon draws these over its
// pictures, a drawn frame over its screenshot (drawRibbonStates), so both read alike.
std::vector<std::pair<std::string, HeldFace>> ribbonFacesHeld(const RibbonStates& states, const Scene& scene,
                                                              const LabelTable& labels);

// Draws each held face over the ribbon where the frame shows its item or band.
void drawRibbonStates(QPainter& painter, const std::vector<RibbonItemShown>& shown,
                      const std::vector<std::pair<std::string, HeldFace>>& faces);

// Marks each shown item whose stem (lower case) is among the scene's current choices (CurrentChoices.h) as
// the program marks the current choice, the live ribbon's mark (HeldFaces.h).
void drawChosenMarks(QPainter& painter, const std::vector<RibbonItemShown>& shown, const std::vector<std::string>& chosen,
                     const LabelTable& labels);

// The class's boxes laid over a drawn ribbon take their room there (each box and the caption set before it):
// the items beneath give way to the band's face, so one set of boxes shows; an item the room cuts only at
// its right keeps its label in what is left of it. A value box whose field holds the class's box stays: the
// learner types into it there.
void giveWayToLiveBoxes(QPainter& painter, const std::vector<RibbonItemShown>& shown, const std::vector<QRect>& rooms,
                        const LabelTable& labels);

// The class's own check boxes laid over a drawn ribbon's check boxes take their squares' place on every frame
// that shows the ribbon: an item's square gives way and the box the class lays there shows the item's state,
// framed as the screen frames the class's box, so the square stands still from the frame the class ticks it on
// to the frames before and after. `checks`: where the class lays a box on any frame (FrameSurvey).
void giveWayToClassChecks(QPainter& painter, const std::vector<RibbonItemShown>& shown, const std::vector<CRect>& checks,
                          const RibbonStates& states);

// The face of a band, on which its items stand flat at rest (RibbonChrome.h).
inline const QColor kBandFace = ribbon::kBandFace;

// A box's value in its white field, as the box shows what it holds (`all`: the item's picture), after the
// caption that names it on the band where it has one; `arrowed`: the box opens a drop-down, whose arrow the
// value keeps clear of.
void drawValueBox(QPainter& painter, const QRect& all, const QString& value, const QColor& ink,
                  const char* caption = nullptr, bool arrowed = true);
// An item of a ribbon drawn on its face: a section heading its words, a box its value, a check box its square;
// every other item its label (a gallery cell its sample, in its gallery's family), in the face its arrow
// leaves it. The ribbon's pictures and an item narrowed on a frame are drawn by it alike.
void drawItemFace(QPainter& painter, const ribbon::PictureSpec& picture, const Label* label, const QColor& ink,
                  FaceStyle style, Sample::Kind family);
// Where a one-line button's arrow is drawn: just after its words, as the program sets the ▾ of a button wider than
// its name (背景样式's stood at the far end of its place); `arrow`, its room at the button's right end, elsewhere.
QRect arrowAfterWords(const ribbon::PictureSpec& picture, const Label* label, FaceStyle style, Sample::Kind family,
                      const QRect& arrow);
// A box's white field with its value (`arrowed`: clear of the arrow of a box that opens a drop-down).
void drawValueField(QPainter& painter, const QRect& field, const QString& value, const QColor& ink, bool arrowed);
// A check box's square, ticked or empty, at the left of its face.
void drawTickSquare(QPainter& painter, const QRect& face, bool ticked);
// The square itself, where it stands.
void drawTickIn(QPainter& painter, const QRect& square, bool ticked);
// Where each stands: a box's field within the item's picture, a check box's square beside its face.
QRect valueFieldOf(const QRect& all, const char* caption = nullptr);
QRect tickSquareOf(const QRect& face);
// The small arrow of an item that opens a drop-down.
void drawDropDownArrow(QPainter& painter, const QRect& room, const QColor& ink);
// The ▶ of a menu entry that opens a sub-menu.
void drawSubmenuArrow(QPainter& painter, const QRect& room, const QColor& ink);

}  // namespace coursegen
