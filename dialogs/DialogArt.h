#pragma once
// The pictures a dialog's things show that the dialog's drawing does not make itself: a command's icon from the
// office icon set, the sample of a gallery's choice, a photograph, a clip of the organizer, a slide's
// miniature, a file's icon, a colour box and the faces a tool bar and a menu give their words. The course
// build draws them with its own drawing of the slide, the ribbon and the icon set; the program shows them as
// the course build drew them. Every dialog is drawn through one of these (WindowDrawing.h).
#include <QColor>
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

class ScreenPainter;
struct SceneStatement;

// The kinds of sample a gallery's cell may show of its choice, where its type asks for one kind: the sample
// the choice's name gives is of some kind, or of none.
enum class SampleKind { None, Texture, BackgroundStyle, Theme, Numbering, SmartArt, Other };

// The colours a choice with no sample of its own is shown in (a template the program does not ship): a face,
// its band and its letters.
struct ChoiceColours {
    QColor light;
    QColor accent;
    QColor dark;
};

class DialogArt {
public:
    virtual ~DialogArt() = default;

    // A small picture for the words: a sign every program draws alike, the icon set's picture of the command,
    // else a tinted square with the words' first letter.
    virtual void glyph(QPainter& painter, const QRect& rect, const std::string& words) const = 0;

    // The kind of the sample the name gives when `wanted` is asked for (any kind: SampleKind::None), and that
    // sample drawn in the rectangle.
    virtual SampleKind sampleKind(const std::string& name, SampleKind wanted) const = 0;
    virtual void sample(QPainter& painter, const QRect& rect, const std::string& name, SampleKind wanted) const = 0;
    virtual ChoiceColours choiceColours(const std::string& name) const = 0;
    // Why a gallery of that type could not tell its choices apart by their pictures; empty when it can.
    virtual std::string choicesFault(const std::vector<std::string>& names, const std::string& type) const = 0;

    // A photograph of the subject in the rectangle.
    virtual void photo(QPainter& painter, const QRect& rect, const std::string& subject) const = 0;
    // A clip as the clip organizer shows it ("clipart", "sound", "movie"), recorded with the painter.
    virtual void organizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind,
                               const std::string& name) const = 0;
    // A title slide of that title drawn small in the box, at the slide's proportions; where it stands.
    virtual QRect slideMiniature(QPainter& painter, const QRect& box, const std::string& title) const = 0;
    // The icon of a file of that type ("file", "picture", "show"), a folder, a drive or the program.
    virtual void fileIcon(QPainter& painter, const QRect& rect, const std::string& type) const = 0;

    // A colour box: the colour it holds (fading to `fadesTo` where that is valid) beside the ▾ of its palette.
    virtual void colourBox(QPainter& painter, const QRect& rect, const QColor& holds, const QColor& fadesTo) const = 0;
    // The colour a colour box holds by the words it is given ("红色", "蓝"); white for none.
    virtual QColor colourOf(const std::string& words) const = 0;
    // A tool-bar button that opens a drop-down: its command's picture (`glyph`) beside its words, its ▾.
    virtual void dropButton(QPainter& painter, const QRect& rect, const std::string& words, bool glyph) const = 0;
    // Whether the words name a place of a hyperlink dialog's 链接到 column, and such a place's face, lit where
    // the dialog shows its page.
    virtual bool isLinkPlace(const std::string& words) const = 0;
    virtual void placeFace(QPainter& painter, const QRect& rect, const std::string& words, bool lit) const = 0;
    // A context menu no class lays, drawn as the live menus are ("menu L,T,R,B ENTRY|ENTRY… [sel=K]").
    virtual void contextMenu(ScreenPainter& screen, const SceneStatement& menu) const = 0;
};

// A number of the words' own (FNV-1a over their bytes): what picks the hue, figure or variant a drawing gives a
// name that says none, the same for the same words wherever they are drawn.
std::uint32_t hashOf(const std::string& words);

}  // namespace dialogs
